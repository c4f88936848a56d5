/*
 * Writes one figure as an armature in JSON and collects the rendered pictures as further output
 * files. A bone is written with the displays of the slot it carries, and movements fold slot
 * timelines into those of the bones. This needs at most one slot on a bone, which is checked while
 * the bones are written, before the movements. One slot index serves the rig's slots, the figure's
 * cutouts and the written "z".
 */
#include "rigs/Armature.h"

#include "art/Bitmap.h"
#include "art/Pictures.h"
#include "base/JsonWriter.h"
#include "base/SourceError.h"
#include "rigs/Figure.h"

namespace pack {
namespace {

/// Writes an armature, where a bone takes over the slot that it carries, and renders its displays on the way.
struct ArmatureWriter {
    JsonWriter& out;
    Outputs& pictures;
    const fs::path& file;
    const Figure& figure;
    // Taken from `figure`, which must therefore be declared above it.
    const Rig& rig = figure.rig;

    void write() {
        out.key("name").value(file.stem().string());
        out.key("bones").objects(rig.bones, [&](const Rig::Bone& bone) {
            figure.writeBone(out, bone);
            // Runs inside the bone's object, so the slot's members join the bone's.
            if (const std::optional<size_t> slot = slotOn(bone))
                writeDisplays(*slot);
        });
        out.key("movements").objects(figure.animations, [&](const Animation& movement) {
            writeMovement(movement);
        });
    }

    std::optional<size_t> slotOn(const Rig::Bone& bone) const {
        std::optional<size_t> found;
        for (size_t index = 0; index < rig.slots.size(); ++index) {
            const Rig::Slot& slot = rig.slots[index];
            // Compares addresses, so `bone` must be the element of rig.bones itself, not a copy.
            if (&rig.bones[slot.bone] != &bone)
                continue;
            if (found || slot.mesh || !slot.box.empty())
                fail(slot.where, "an armature's bone carries one slot of plain pictures");
            found = index;
        }
        return found;
    }

    void writeDisplays(size_t index) {
        const Rig::Slot& slot = rig.slots[index];
        out.key("z").value(static_cast<double>(index));
        out.key("display").value(slot.hidden ? -1 : 0);
        out.key("color").value(slot.colour.fractions());
        int number = 0;
        out.key("displays").objects(figure.cutouts[index], [&](const Cutout& cutout) {
            // Numbers follow the cutouts: a slot named arm gives arm_0.png, then arm_1.png.
            const fs::path picture = file.parent_path() / fmt::format("{}_{}.png", slot.name, number++);
            Bitmap bitmap(cutout.frame().width, cutout.frame().height);
            // A blank slot still gets a picture of the same size, with nothing drawn on it, so the
            // display numbers stay in step.
            if (!slot.blank)
                bitmap.draw(cutout.drawing(0), cutout.frame());
            std::ranges::move(pictureFiles(picture.string(), bitmap), std::back_inserter(pictures));

            const Point centre = rig.inBone(slot.bone, cutout.placement().at(0.5, 0.5));
            out.key("picture").value(picture.string());
            out.key("x").value(centre.x);
            out.key("y").value(centre.y);
        });
    }

    void writeMovement(const Animation& movement) {
        std::map<size_t, Animation::Timelines> bones = movement.bones;
        // insert skips a channel that is already there, but bones use rotate, translate and scale,
        // and slots color and attachment, so none is lost.
        for (const auto& [slot, timelines] : movement.slots)
            bones[rig.slots[slot].bone].insert(timelines.begin(), timelines.end());

        out.key("name").value(movement.name);
        out.key("duration").value(movement.duration);
        out.key("loop").flag(movement.loop);
        out.key("bones").object([&] {
            for (const auto& bone : bones)
                out.key(rig.bones[bone.first].name).object([&] { writeTimelines(bone.second); });
        });
    }

    void writeTimelines(const Animation::Timelines& timelines) {
        Animation::writeCurves(out, timelines);
        if (!timelines.contains(Animation::kAttachment))
            return;
        // The attachment's index in the slot serves as the display index, and -1 stands for none.
        out.key("display").objects(timelines.at(Animation::kAttachment), [&](const Animation::Key& key) {
            out.key("time").value(key.time);
            out.key("index").value(key.attachment ? static_cast<double>(*key.attachment) : -1);
        });
    }
};

} // namespace

Outputs armatureFiles(const std::string& file, const Figure& figure) {
    Outputs files;
    // Fills `files` with the pictures on the way, so the JSON comes last in the list.
    const std::string text = JsonWriter::document([&](JsonWriter& out) {
        out.key("armatures").list([&] {
            // `file` becomes a temporary path that lives until the end of this expression, so the
            // writer must not be kept beyond it.
            out.object([&] { ArmatureWriter{out, files, file, figure}.write(); });
        });
    });
    files.push_back({"data/" + file, text});
    return files;
}

} // namespace pack
