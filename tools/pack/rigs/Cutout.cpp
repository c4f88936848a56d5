/*
 * Draws one attachment as each skin shows it and finds the one frame that holds these drawings.
 * The drawings are made on construction, but without a given frame the ink is measured only on the
 * first call of frame, which keeps the result. Until then hashFrame stands in for the frame by
 * adding what it would be measured from.
 */
#include "rigs/Cutout.h"

#include "art/Bitmap.h"
#include "base/SourceError.h"
#include "base/Text.h"

namespace pack {
namespace {

std::optional<Frame> ownFrame(const Element& part) {
    const pugi::xml_attribute attribute = part.node.attribute("data-frame");
    if (!attribute)
        return std::nullopt;
    std::vector<double> numbers;
    for (const std::string& word : split(attribute.value(), " ,"))
        numbers.push_back(toNumber(word).value_or(NAN));
    // A word that is no number became NAN. The sum catches one in x or y, and the negated
    // comparison catches one in the width or height as well as sizes of zero or less.
    if (numbers.size() != 4 || std::isnan(numbers[0] + numbers[1]) || !(numbers[2] > 0 && numbers[3] > 0))
        fail(part.where(), "data-frame must be \"x y width height\"");
    return Frame::covering(numbers[0], numbers[1], numbers[2], numbers[3]);
}

} // namespace

Cutout::Cutout(const Rig& rig, const Rig::Slot& slot, const Rig::Attachment& attachment, Art& art)
    : where_(slot.where), offset_(slot.offset), drawings_(rig.skins.size()), given_(slot.frame) {
    // Without a part the drawings stay empty, one for each skin, so drawing can still be asked for
    // any skin.
    if (!attachment.part)
        return;
    // The slot's frame goes before the one on the element.
    if (!given_)
        given_ = ownFrame(*attachment.part);
    for (size_t skin = 0; skin < rig.skins.size(); ++skin) {
        drawings_[skin] = draw(rig, *attachment.part, skin, {}, art);
        // A skin that only changes the palette adds no shape. The first skin and those that
        // replace this part are measured.
        if (!given_ && (skin == 0 || rig.skins[skin].replacements.contains(attachment.part->node)))
            shapes_.push_back(drawings_[skin]);
    }
}

bool Cutout::differsBySkin() const {
    return std::ranges::any_of(drawings_,
                               [this](const Drawing& other) { return other != drawings_.front(); });
}

Frame Cutout::frame() const {
    if (given_)
        return *given_;
    // Jobs on several threads may share a cutout. The lock covers the test and the measuring, so
    // the first caller measures and the others wait for its result.
    const std::scoped_lock lock(mutex_);
    if (!measured_) {
        Frame ink;
        for (const Drawing& shape : shapes_)
            ink = ink.joined(Bitmap::inkBounds(shape));
        if (ink.empty())
            fail(where_, "the part draws nothing, so it needs a frame");
        // A clear border keeps the edges smooth when the part turns.
        measured_ = ink.grown(1);
    }
    return *measured_;
}

Frame Cutout::placement() const {
    const Frame own = frame();
    return {own.x + offset_.x, own.y + offset_.y, own.width, own.height};
}

void Cutout::hashFrame(Hash& hash) const {
    if (given_)
        hash.add(given_->text());
    for (const Drawing& shape : shapes_)
        hash.add(shape.markup);
}

Drawing Cutout::draw(const Rig& rig, const Element& part, size_t skin, const Palette& palette, Art& art) {
    const Rig::Skin& worn = rig.skins[skin];
    // The skin's palette applies to a replacement just as to the original part, and the further
    // palette follows it.
    const Element& shown = worn.replacements.contains(part.node) ? worn.replacements.at(part.node) : part;
    return Drawing::ofPart(art, shown, worn.palette.then(palette), rig.parts);
}

} // namespace pack
