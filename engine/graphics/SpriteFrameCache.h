// Shares the frame that shows the whole of a picture file.
#pragma once

#include "core/Ref.h"

#include <string_view>

namespace engine {

class SpriteFrame;

class SpriteFrameCache final {
public:
    static SpriteFrameCache& get();

    /// Null, and reported as bad, when the file is missing or damaged.
    SpriteFrame* load(std::string_view file);

    /// Drops the frames that nothing else holds.
    void purgeUnused();
    void clear();

private:
    RefMap<SpriteFrame> frames_;
};

/// Purges the sprite frames and then the textures, which frees every picture that no node uses.
void purgeUnusedPictures();

} // namespace engine
