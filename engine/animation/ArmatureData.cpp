/*
 * Turns the JSON of a rig into armatures whose bones and movements refer to each other by index.
 * Within an armature the bones are read first, because the movements look up their names and
 * display counts. A file counts as a whole: if any part is unsound, nothing of it is returned.
 */
#include "animation/ArmatureData.h"

#include "animation/RigJson.h"

namespace engine {
namespace {

constexpr int kFarthestZ = 1 << 20;

ArmatureData::Bone readBone(const RigJson& json, const std::vector<ArmatureData::Bone>& earlier) {
    ArmatureData::Bone bone;
    bone.name = json["name"].text();
    if (const RigJson parent = json["parent"]; parent.exists())
        bone.parent = parent.placeOf(parent.text(), earlier);
    bone.pose = json.pose();
    if (json["z"].exists())
        bone.z = json["z"].index(kFarthestZ, -kFarthestZ);
    for (const RigJson& display : json["displays"].elements())
        bone.displays.push_back({display["picture"].text(), display.pose().position});
    // Has to follow the displays, whose number limits the index.
    if (json["display"].exists())
        bone.display = json["display"].index(bone.displays.size(), kNoDisplay);
    bone.color = json["color"].color();
    return bone;
}

ArmatureData::Movement readMovement(const RigJson& json, const std::vector<ArmatureData::Bone>& bones) {
    ArmatureData::Movement movement{
        json["name"].text(), json["duration"].number(), json["loop"].flagOr(true), {}};
    // Zero is allowed: without a loop, such a movement is over after its first update.
    json.require(movement.duration >= 0, "has a negative duration");
    for (const RigJson& timelines : json["bones"].members()) {
        const int bone = json.placeOf(timelines.name(), bones);
        // Each key is checked against the displays of its own bone, since the counts differ from
        // bone to bone.
        const auto displayOf = [&](const RigJson& key) {
            return key["index"].index(bones[bone].displays.size(), kNoDisplay);
        };
        movement.bones.push_back({bone, timelines.poseTimelines(), timelines["color"].colorTimeline(),
                                  timelines["display"].timeline(displayOf)});
    }
    return movement;
}

RefPtr<ArmatureData> readArmature(const RigJson& json) {
    auto armature = makeRef<ArmatureData>();
    armature->name = json["name"].text();
    for (const RigJson& bone : json["bones"].elements())
        armature->bones.push_back(readBone(bone, armature->bones));
    for (const RigJson& movement : json["movements"].elements())
        armature->movements.push_back(readMovement(movement, armature->bones));
    return armature;
}

} // namespace

RefVector<ArmatureData> ArmatureData::load(std::string_view file) {
    RefVector<ArmatureData> armatures;
    const bool sound = RigJson::read(file, [&](const RigJson& root) {
        for (const RigJson& json : root["armatures"].elements())
            armatures.push_back(readArmature(json));
        root["armatures"].require(!armatures.empty(), "is empty");
    });
    // Armatures read before the error are already in the list, so it is dropped. An empty result
    // therefore means failure, as ArmatureCache expects.
    return sound ? armatures : RefVector<ArmatureData>();
}

} // namespace engine
