// Renders a packed skeleton or armature in its skins, outfits and animations, for an artist to look at.
#include "ContactSheet.h"

#include "animation/ArmatureNode.h"
#include "animation/SkeletonNode.h"
#include "core/Files.h"
#include "core/Log.h"
#include "graphics/Image.h"
#include "graphics/OffscreenSurface.h"
#include "graphics/TextureCache.h"

#include <CLI/CLI.hpp>

using namespace engine;

namespace {

// Stands in a swap's picture name where the number goes.
constexpr std::string_view kNumberMark = "{n}";
// Numbers are tried from 0 to this one, gaps included.
constexpr int kHighestNumber = 99;

struct Options {
    std::string rig;
    std::string output;
    std::string content = VELMIRA_CONTENT_DIR;
    std::string skin;
    std::vector<std::string> rows;
    std::vector<std::string> swaps;
    int moments = 7;
    float cell = 260;
    bool hd = false;

    // With no rows named, everything is wanted.
    bool wants(std::string_view row) const { return rows.empty() || std::ranges::count(rows, row) > 0; }
    /// Spread evenly from the first instant to the last.
    float momentOf(int index, float duration) const {
        // With 7 moments, an animation of 3 seconds is shown at 0, 0.5, 1 and so on to 3. A single
        // moment would divide by zero, so the divisor is held to at least 1 and the first instant
        // is shown.
        return duration * static_cast<float>(index) / static_cast<float>(std::max(moments - 1, 1));
    }
};

/// Puts the pictures of "SLOT=PICTURE" into their slots, and says whether any numbered one was found.
bool swapPictures(SkeletonNode& figure, const std::vector<std::string>& swaps, std::optional<int> number) {
    bool foundNumbered = false;
    for (const std::string& swap : swaps) {
        const std::size_t equals = swap.find('=');
        Slot* slot = figure.findSlot(swap.substr(0, equals));
        // Without an equals sign substr() gives the whole text as the slot's name, so the sign is
        // checked here too. The slot must already show a picture, because the new one is laid over
        // its region.
        if (equals == std::string::npos || !slot || !slot->region())
            log::fatal(fmt::format("--swap {}: no such slot shows a picture", swap));
        std::string picture = swap.substr(equals + 1);
        // A numbered swap is passed over when no number is given or no picture of that number
        // exists. With 7, "hat{n}.png" becomes "hat7.png"; replace() changes the name in place, so
        // the load below gets the finished one. A swap without the mark is applied on every call
        // but does not count as found.
        if (const std::size_t mark = picture.find(kNumberMark); mark != std::string::npos) {
            if (!number ||
                !Files::get().exists(picture.replace(mark, kNumberMark.size(), std::to_string(*number))))
                continue;
            foundNumbered = true;
        }
        Texture* texture = TextureCache::get().load(picture);
        if (!texture)
            log::fatal(fmt::format("--swap {}: the picture does not load", swap));
        slot->region()->cover(makeRef<AtlasPage>(picture, texture));
    }
    return foundNumbered;
}

// Adds a cell for each skin, then one for each number that has a picture, then a row for each
// animation. If the data does not load nothing is added, and writeSheet() reports the empty sheet.
void addSkeleton(ContactSheet& sheet, const Options& options) {
    const auto data =
        SkeletonData::load(options.rig + "/skeleton.json", Atlas::load(options.rig + "/skeleton.atlas"));
    if (!data)
        return;
    // Each cell needs a figure of its own: the sheet holds the nodes and draws them only at the
    // end, so a shared one would show its last pose everywhere. The swaps come after the skin, so
    // that they cover the region the slot shows once it is dressed.
    const auto dressed = [&](const std::string& skin) {
        SkeletonNode* figure = SkeletonNode::createWithData(data);
        if (!skin.empty())
            figure->setSkin(skin);
        swapPictures(*figure, options.swaps, std::nullopt);
        return figure;
    };

    // The default skin gets a cell only when it is the only skin.
    for (const auto& skin : data->skins)
        if (options.wants("skins") && (skin.name != kDefaultSkin || data->skins.size() == 1))
            sheet.add(skin.name, dressed(skin.name));
    sheet.endRow();

    // dressed() leaves the numbered swaps out; the second call puts them in and says whether this
    // number has any. A figure without one would look like its neighbours and is not added.
    for (int number = 0; number <= kHighestNumber && options.wants("swaps"); ++number)
        if (SkeletonNode* figure = dressed(options.skin); swapPictures(*figure, options.swaps, number))
            sheet.add(fmt::format("n = {}", number), figure);
    sheet.endRow();

    for (const auto& animation : data->animations) {
        for (int i = 0; i < options.moments && options.wants(animation.name); ++i) {
            const float time = options.momentOf(i, animation.duration);
            SkeletonNode* figure = dressed(options.skin);
            figure->setAnimation(0, animation.name, false);
            // One step from the start brings the new figure to its moment.
            figure->update(time);
            sheet.add(fmt::format("{} {:.2f}", animation.name, time), figure);
        }
        sheet.endRow();
    }
}

// Each movement of each armature in the file gets its own row. The skin and the swaps are not used
// here, and of the row names only those of movements have an effect.
void addArmature(ContactSheet& sheet, const Options& options) {
    for (const auto& data : ArmatureData::load(options.rig)) {
        for (const auto& movement : data->movements) {
            for (int i = 0; i < options.moments && options.wants(movement.name); ++i) {
                const float time = options.momentOf(i, movement.duration);
                auto* figure = makeForFrame<ArmatureNode>(*data);
                figure->play(movement.name);
                figure->update(time);
                sheet.add(fmt::format("{} {:.2f}", movement.name, time), figure);
            }
            sheet.endRow();
        }
    }
}

bool writeSheet(const Options& options) {
    Files::get().setPackageRoot(options.content);
    // With --hd the list is hd/, sd/, data/ and skeleton/, so a picture that has no large version
    // can still come from sd/. Without it sd/ merely stands there twice. The paths are set before
    // anything loads, because names such as petA are relative to them.
    Files::get().setSearchPaths({options.hd ? "hd/" : "sd/", "sd/", "data/", "skeleton/"});
    // There are as many columns as moments, so an animation fills exactly one row, while skins and
    // numbers run on into further rows.
    ContactSheet sheet(options.moments, options.cell);
    if (options.rig.ends_with(".ExportJson"))
        addArmature(sheet, options);
    else
        addSkeleton(sheet, options);
    // render() reads the last cell, so an empty sheet must not get that far.
    if (sheet.isEmpty()) {
        log::error("{}: there is nothing to show", options.rig);
        return false;
    }
    return sheet.render()->save(options.output);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Renders a packed skeleton or armature in its skins, outfits and animations.");
    app.add_option("rig", options.rig, "A skeleton's folder, such as petA, or an .ExportJson file")
        ->required();
    app.add_option("output", options.output, "The PNG file to write")->required();
    app.add_option("--content", options.content, "The packed content")->capture_default_str();
    // Takes one argument each time it is given, so that it does not swallow the rig and the output
    // after it. The comma divides that argument: "skins,walk" is two rows.
    app.add_option("--only", options.rows, "The rows to show: skins, swaps or animations' names")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--skin", options.skin, "The skin to show swaps and animations in");
    // For several swaps the option is repeated; a comma does not divide them.
    app.add_option("--swap", options.swaps,
                   "SLOT=PICTURE; with {n} in it, a cell for each number that exists")
        ->allow_extra_args(false);
    app.add_option("--moments", options.moments, "Moments of each animation, and so cells in a row")
        ->check(CLI::Range(1, 30))
        ->capture_default_str();
    app.add_option("--cell", options.cell, "A figure's longer side, in pixels")
        ->check(CLI::Range(32, 2000))
        ->capture_default_str();
    app.add_flag("--hd", options.hd, "Use the pictures of hd/");
    // Leaves main() from here when the arguments are wrong or only help was asked for.
    CLI11_PARSE(app, argc, argv);

    // Has to exist before writeSheet() loads textures and renders, and to last until it is done.
    // Its small size does not limit the sheet, which is drawn into a texture of its own.
    const OffscreenSurface surface(16, 16);
    return writeSheet(options) ? EXIT_SUCCESS : EXIT_FAILURE;
}
