// A MoveSprite that can be picked up only where its picture is opaque.
#pragma once

#include "controls/MoveSprite.h"

namespace engine {
class Image;
}

namespace velmira {

class ButtonSprite3 final : public MoveSprite {
public:
    static ButtonSprite3* create(std::string_view file) { return makeForFrame<ButtonSprite3>(file); }
    explicit ButtonSprite3(std::string_view file);

    /// False everywhere when the picture did not load.
    bool checkBoneAlpha(const Touch& touch) const;

private:
    bool isHitBy(const Touch& touch) const override;

    RefPtr<Image> alphaImage_;
};

} // namespace velmira
