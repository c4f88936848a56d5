/*
 * Writes a figure as a JSON skeleton and collects the pictures it needs in one pass. While the
 * skins are written, each picture is given to the atlas under the same region name that the JSON
 * refers to, so the two cannot drift apart. The atlas can therefore be built only once the whole
 * document has been written. Inside the rig, bones, slots, skins and attachments refer to each
 * other by index; the output refers to them by name.
 */
#include "rigs/Skeleton.h"

#include "base/JsonWriter.h"
#include "rigs/Atlas.h"
#include "rigs/Figure.h"
#include "rigs/Mesh.h"

#include <fmt/core.h>

namespace pack {
namespace {

/// Writes a skeleton file, adding each attachment's region to the atlas on the way.
struct SkeletonWriter {
    JsonWriter& out;
    Atlas& atlas;
    const Figure& figure;
    // Initialised from `figure`, so it must stay declared after it; skeletonFiles passes just the
    // three members above.
    const Rig& rig = figure.rig;

    void write() {
        out.key("bones").objects(rig.bones, [&](const Rig::Bone& bone) { figure.writeBone(out, bone); });
        out.key("slots").objects(rig.slots, [&](const Rig::Slot& slot) { writeSlot(slot); });
        out.key("skins").object([&] {
            for (size_t skin = 0; skin < rig.skins.size(); ++skin)
                out.key(rig.skins[skin].name).object([&] { writeSkin(skin); });
        });
        out.key("animations").object([&] {
            for (const Animation& animation : figure.animations)
                out.key(animation.name).object([&] { writeAnimation(animation); });
        });
    }

    void writeSlot(const Rig::Slot& slot) {
        out.key("name").value(slot.name);
        out.key("bone").value(rig.bones[slot.bone].name);
        // A slot that is not hidden needs at least one attachment, as the first is the one it
        // starts with.
        if (!slot.hidden)
            out.key("attachment").value(slot.attachments.front().name);
        if (slot.colour != Colour())
            out.key("color").value(slot.colour.fractions());
        if (slot.additive)
            out.key("additive").flag(true);
    }

    // Skin 0 holds every attachment, and the later skins hold just those whose drawing changes.
    // With two cutouts of which the second differs by skin, skin 0 gets both and skin 1 gets the
    // second alone. Blank slots have no drawing to vary, so they appear in skin 0 only.
    void writeSkin(size_t skin) {
        for (size_t index = 0; index < rig.slots.size(); ++index) {
            const Rig::Slot& slot = rig.slots[index];
            const std::deque<Cutout>& cutouts = figure.cutouts[index];
            const auto belongs = [&](const Cutout& cutout) {
                return skin == 0 || (!slot.blank && cutout.differsBySkin());
            };
            // Without this, a slot with nothing of its own in this skin would leave an empty
            // object behind.
            if (std::ranges::none_of(cutouts, belongs))
                continue;
            out.key(slot.name).object([&] {
                // Cutouts and attachments run in parallel: the same index gives the picture and
                // its name.
                for (size_t i = 0; i < cutouts.size(); ++i) {
                    const std::string& name = slot.attachments[i].name;
                    if (belongs(cutouts[i]))
                        out.key(name).object([&] { writeAttachment(slot, name, cutouts[i], skin); });
                }
            });
        }
    }

    void writeAttachment(const Rig::Slot& slot, const std::string& name, const Cutout& cutout, size_t skin) {
        // A box has no picture, so it returns before anything reaches the atlas.
        if (!slot.box.empty())
            return writeBox(slot);

        const std::string region = fmt::format("{}/{}/{}", rig.skins[skin].name, slot.name, name);
        // The last argument of `add` is 0 for a cutout that all skins share and skin + 1 for one
        // that varies, so that the first skin of a varying cutout passes 1 and is not taken for a
        // shared one.
        if (slot.blank)
            atlas.addBlank(region, cutout.frame());
        else
            atlas.add(region, cutout.drawing(skin), cutout.frame(), slot.detail,
                      cutout.differsBySkin() ? skin + 1 : 0);

        const Frame placement = cutout.placement();
        out.key("region").value(region);
        out.key("width").value(placement.width);
        out.key("height").value(placement.height);
        // Region, width and height serve both kinds; a mesh leaves the rest, its type included, to
        // writeMesh.
        if (slot.mesh)
            return writeMesh(out, rig, slot, placement);
        // The position is the middle of the placement, converted from the figure's space to that
        // of the slot's bone.
        const Point centre = rig.inBone(slot.bone, placement.at(0.5, 0.5));
        out.key("type").value("region");
        out.key("x").value(centre.x);
        out.key("y").value(centre.y);
    }

    void writeBox(const Rig::Slot& slot) {
        std::vector<double> vertices;
        // The box is a flat list of x and y in turn, so its length must be even: four numbers make
        // two corners.
        for (size_t i = 0; i < slot.box.size(); i += 2) {
            const Point corner = rig.inBone(slot.bone, {slot.box[i], slot.box[i + 1]});
            vertices.insert(vertices.end(), {corner.x, corner.y});
        }
        out.key("type").value("boundingbox");
        out.key("vertices").value(vertices);
    }

    void writeAnimation(const Animation& animation) {
        out.key("duration").value(animation.duration);
        out.key("bones").object([&] {
            for (const auto& bone : animation.bones)
                out.key(rig.bones[bone.first].name).object([&] { Animation::writeCurves(out, bone.second); });
        });
        out.key("slots").object([&] {
            for (const auto& slot : animation.slots)
                writeSlotTimelines(rig.slots[slot.first], slot.second);
        });
    }

    void writeSlotTimelines(const Rig::Slot& slot, const Animation::Timelines& timelines) {
        out.key(slot.name).object([&] {
            Animation::writeCurves(out, timelines);
            // Leaves just this lambda, so the slot's object is still closed. The check must
            // precede `at`, which throws for a timeline that is missing.
            if (!timelines.contains(Animation::kAttachment))
                return;
            out.key("attachment")
                .objects(timelines.at(Animation::kAttachment), [&](const Animation::Key& key) {
                    out.key("time").value(key.time);
                    // A key without an attachment index is written with an explicit null name
                    // instead of being left out.
                    if (key.attachment)
                        out.key("name").value(slot.attachments[*key.attachment].name);
                    else
                        out.key("name").null();
                });
        });
    }
};

} // namespace

Outputs skeletonFiles(const std::string& name, const Figure& figure) {
    Atlas atlas;
    const std::string skeleton = JsonWriter::document([&](JsonWriter& out) {
        SkeletonWriter{out, atlas, figure}.write();
    });
    // Must follow the writing above, which is what fills the atlas.
    Outputs files = atlas.build(name);
    files.push_back({fmt::format("skeleton/{}/skeleton.json", name), skeleton});
    return files;
}

} // namespace pack
