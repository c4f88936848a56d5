/*
 * Reads a rig, cuts out each attachment of each slot, and then reads the animations, which need
 * the finished rig.
 */
#include "rigs/Figure.h"

#include "base/Json.h"
#include "base/JsonWriter.h"

namespace pack {

Figure::Figure(const Json& source, Art& art) : rig(Rig::read(source, art)) {
    for (const Rig::Slot& slot : rig.slots) {
        // A deque grows without moving its items, and a cutout cannot be moved because of its
        // mutex.
        cutouts.emplace_back();
        for (const Rig::Attachment& attachment : slot.attachments)
            cutouts.back().emplace_back(rig, slot, attachment, art);
    }
    for (const Json& animation : source.members("animations"))
        animations.push_back(Animation::read(animation, rig));
}

void Figure::writeBone(JsonWriter& out, const Rig::Bone& bone) const {
    out.key("name").value(bone.name);
    if (!bone.parent)
        return;
    // With the parent's pivot at 10,50 and this one at 14,30 the place is 4,20, as y turns
    // upwards.
    const Point place = rig.inBone(*bone.parent, bone.pivot);
    out.key("parent").value(rig.bones[*bone.parent].name);
    out.key("x").value(place.x);
    out.key("y").value(place.y);
}

} // namespace pack
