/*
 * Turns a rig file into jobs: one for the skeleton or armature, and one for each loose picture.
 * The source is merged with its includes and its names are substituted before the figure is built
 * from it. All jobs share that figure, which stays alive as long as one of them holds it. Drawings
 * are made and hashed up front, while measuring and painting wait until a job runs.
 */
#include "rigs/Rigs.h"

#include "art/Bitmap.h"
#include "art/Pictures.h"
#include "base/Json.h"
#include "base/SourceError.h"
#include "rigs/Armature.h"
#include "rigs/Figure.h"
#include "rigs/Skeleton.h"

#include <memory>

namespace pack {
namespace {

// Bounds the nesting of includes, which is also how a file that includes itself is found out.
constexpr int kDeepestInclude = 8;

using SharedFigure = std::shared_ptr<const Figure>;

// Includes are laid over each other in their order and the file itself goes on last. Their names
// are always taken from the folder, also inside an included file.
Json loadWithIncludes(const fs::path& file, const fs::path& folder, int depth = 0) {
    const Json own = Json::load(file);
    std::optional<Json> merged;
    // The first one is taken as it is, since there is nothing yet to merge it into.
    const auto layOver = [&](const Json& next) { merged ? merged->merge(next) : void(merged = next); };
    for (const Json& include : own.items("include")) {
        if (depth == kDeepestInclude || !fs::exists(folder / include.text()))
            fail(include.where(), "\"{}\" is missing or includes itself", include.text());
        layOver(loadWithIncludes(folder / include.text(), folder, depth + 1));
    }
    layOver(own);
    return *merged;
}

Job figureJob(const Json& source, const SharedFigure& figure) {
    // Markup is hashed along with the source, because a part can change on its sheet while the rig
    // file stays the same.
    Hash inputs = Hash().add(source.dump());
    for (const std::deque<Cutout>& cutouts : figure->cutouts) {
        for (const Cutout& cutout : cutouts) {
            cutout.hashFrame(inputs);
            for (size_t skin = 0; skin < figure->rig.skins.size(); ++skin)
                inputs.add(cutout.drawing(skin).markup);
        }
    }
    // If the source has both, the armature wins and no skeleton files are made.
    if (const Json* armature = source.find("armature"))
        return {inputs, [figure, file = armature->text()] { return armatureFiles(file, *figure); }};
    return {inputs, [figure, name = source["skeleton"].text()] { return skeletonFiles(name, *figure); }};
}

std::vector<Drawing> layersOf(const Rig::Picture& picture, const Rig& rig, Art& art) {
    std::vector<Drawing> layers;
    const auto add = [&](const Element& part, Point offset) {
        layers.push_back(
            Cutout::draw(rig, part, picture.skin, picture.palette, art)
                .transformed(fmt::format("{} translate({} {})", picture.transform, offset.x, offset.y)));
    };
    if (picture.figure) {
        // The layers follow the order of the slots, so later slots are painted over earlier ones.
        // Only a slot's first attachment is shown.
        for (const Rig::Slot& slot : rig.slots) {
            const std::optional<Element>& part = slot.attachments.front().part;
            if (part && !slot.blank && !slot.hidden && slot.colour.alpha > 0)
                add(*part, slot.offset);
        }
    } else if (picture.part) {
        add(*picture.part, {});
    }
    return layers;
}

/// The square round all that the layers paint.
Frame iconFrame(const std::vector<Drawing>& layers) {
    Frame ink;
    for (const Drawing& layer : layers)
        ink = ink.joined(Bitmap::inkBounds(layer));
    if (ink.empty())
        throw std::runtime_error("an icon's part draws nothing");
    // The shorter side is padded equally at both ends: ink of 10x4 at 0,0 gives a side of 10 and
    // starts at 0,-3, before the border is added.
    const int side = std::max(ink.width, ink.height);
    return Frame{ink.x - (side - ink.width) / 2.0, ink.y - (side - ink.height) / 2.0, side, side}.grown(1);
}

Job loosePictureJob(const Rig::Picture& picture, const SharedFigure& figure, Art& art) {
    const std::vector<Drawing> layers = layersOf(picture, figure->rig, art);
    // A setting that changes the picture has to find its way into this hash, either here or
    // through the markup of the layers.
    Hash inputs =
        Hash().add(fmt::format("{} {} {} {}", picture.file, picture.withTwin, picture.iconSide.value_or(0),
                               picture.silhouette ? picture.silhouette->hex() : ""));
    for (const Drawing& layer : layers)
        inputs.add(layer.markup);
    // The slot's frame is hashed by what decides it; asking for the frame itself would render the
    // shapes even if the job need not run.
    if (picture.frame)
        inputs.add(picture.frame->text());
    else
        figure->cutouts[*picture.slot].front().hashFrame(inputs);

    // The picture and layers are copied into the job, which therefore no longer needs the art.
    return {inputs, [=] {
                // An icon goes by its ink even if a frame is given.
                const Frame frame = picture.iconSide ? iconFrame(layers)
                                    : picture.frame  ? *picture.frame
                                                     : figure->cutouts[*picture.slot].front().frame();
                Bitmap bitmap(picture.iconSide.value_or(frame.width),
                              picture.iconSide.value_or(frame.height));
                for (const Drawing& layer : layers)
                    bitmap.draw(layer, frame);
                if (picture.silhouette)
                    bitmap.flood(*picture.silhouette);
                return pictureFiles(picture.file, bitmap, picture.withTwin);
            }};
}

} // namespace

Jobs rigJobs(const fs::path& file, const fs::path& folder, Art& art) {
    // A file that names neither is there only to be included, and makes no jobs. This looks at the
    // file alone, before its includes are merged in.
    if (const Json own = Json::load(file); !own.find("skeleton") && !own.find("armature"))
        return {};
    Json source = loadWithIncludes(file, folder);
    source.allowOnly({"skeleton", "armature", "include", "names", "sheet", "origin", "bones", "slots",
                      "skins", "pictures", "animations"});
    // The names are copied first, because each substitution changes the source they come from.
    // With side set to left, "{side}" becomes "left" before anything is read from the source.
    for (const Json& name : Json::List(source.members("names")))
        source.substitute("{" + name.key() + "}", name.text());

    const auto figure = std::make_shared<const Figure>(source, art);
    Jobs jobs{figureJob(source, figure)};
    for (const Rig::Picture& picture : figure->rig.pictures)
        jobs.push_back(loosePictureJob(picture, figure, art));
    return jobs;
}

} // namespace pack
