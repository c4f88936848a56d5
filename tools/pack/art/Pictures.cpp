/*
 * Turns the elements of a sheet whose ids end in .png or .jpg into jobs that render them.
 * pictureJobs() picks the elements, and pictureJob() checks and cuts each one straight away, so
 * mistakes in the sheet show before any rendering. The cut needs the shared Art, so it is done
 * here and not in the job, which may run on any thread and only draws and encodes.
 */
#include "art/Pictures.h"

#include "art/Art.h"
#include "art/Bitmap.h"
#include "art/Drawing.h"
#include "base/SourceError.h"
#include "base/Text.h"

namespace pack {
namespace {

int sideOf(const Element& picture, const char* attribute) {
    // A missing side counts as 0 and so fails the range test.
    const double side = toNumber(picture.node.attribute(attribute).value()).value_or(0);
    if (side < 1 || side > Bitmap::kLargestSide || side != std::floor(side))
        fail(picture.where(), "a picture's {} must be a whole number from 1 to {}", attribute,
             Bitmap::kLargestSide);
    return static_cast<int>(side);
}

Job pictureJob(const std::string& name, const Element& picture, Art& art) {
    if (picture.node.name() != std::string_view("svg"))
        fail(picture.where(), "\"{}\" is named like a picture but is no <svg>", name);
    const Frame frame{0, 0, sideOf(picture, "width"), sideOf(picture, "height")};
    const bool withTwin = picture.node.attribute("data-hd").value() != std::string_view("no");
    const Drawing drawing = Drawing::ofPicture(art, picture);
    // The hash covers the size and data-hd too, since the cut copies those attributes into the
    // markup. The job captures copies because it outlives the arguments.
    return {Hash().add(name).add(drawing.markup), [=] {
                Bitmap bitmap(frame.width, frame.height);
                bitmap.draw(drawing, frame);
                return pictureFiles(name, bitmap, withTwin);
            }};
}

} // namespace

Jobs pictureJobs(const fs::path& file, Art& art) {
    const Sheet& sheet = art.sheet(file);
    Jobs jobs;
    for (const auto& [id, node] : sheet.elements()) {
        if (id.ends_with(".png") || id.ends_with(".jpg"))
            jobs.push_back(pictureJob(id, {&sheet, node}, art));
    }
    return jobs;
}

Outputs pictureFiles(const std::string& name, const Bitmap& bitmap, bool withTwin) {
    const auto encode = [&](const Bitmap& pixels) {
        return name.ends_with(".jpg") ? pixels.jpeg() : pixels.png();
    };
    // Halving leaves one pixel to the point: a picture 100 points wide is 100 pixels wide in sd/
    // and 200 in hd/.
    Outputs files{{"sd/" + name, encode(bitmap.halved())}};
    if (withTwin)
        files.push_back({"hd/" + name, encode(bitmap)});
    return files;
}

} // namespace pack
