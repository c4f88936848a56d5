#pragma once

#include "rigs/Animation.h"
#include "rigs/Cutout.h"

#include <deque>

namespace pack {

/// A rig with its parts cut out and its animations read: all that the packed files are written from.
struct Figure {
    Figure(const Json& source, Art& art);

    /// Writes a bone's name, parent and place, which both formats have alike.
    void writeBone(JsonWriter& out, const Rig::Bone& bone) const;

    Rig rig;
    /// By slot, then by attachment.
    std::deque<std::deque<Cutout>> cutouts;
    std::vector<Animation> animations;
};

} // namespace pack
