/*
 * Dyes a coat by repeating each step for every body part, through the methods that work on one
 * slot. The constructor gives the parts canvases filled with the natural skin, `load` chooses the
 * skin that strokes bring out, `stroke` rubs it in, and `show` replaces the result by a whole
 * skin.
 */
#include "Layer/DyeCoat.h"

#include "Layer/DressedPet.h"

#include <fmt/core.h>

namespace velmira {
namespace {

// Each name is used twice: for petA, "face" means the slot petA_face and, in skin01, the file
// petA/skin01/face.png.
constexpr std::string_view kPartNames[] = {
    "arm_down",  "arm_up",    "arml",    "armr",    "body",     "earl",       "earr",      "earl_down",
    "earl_up",   "earr_down", "earr_up", "eyebrow", "eyebrow2", "eyelidopen", "face",      "foot_up",
    "eyebrowr",  "eyebrowl",  "footl",   "footr",   "leg_down", "leg_up",     "legl_down", "legl_up",
    "legr_down", "legr_up",   "mouth",   "nose",    "xb",       "tail",       "mustache",
};

} // namespace

DyeCoat::DyeCoat(SkeletonNode* skeleton, std::string_view pet, Node& stage)
    : skeleton_(skeleton), pet_(pet), stage_(stage) {
    for (const std::string_view name : kPartNames) {
        parts_.push_back({name, fmt::format("{}_{}", pet, name)});
        initScribbleNode(parts_.back().slot, pictureOf(parts_.back(), kNaturalSkin), Scribble::Paint, true);
    }
}

void DyeCoat::load(std::string_view skin) {
    for (const Part& part : parts_) {
        // Not filling keeps the paint already on the canvas, so a new dye goes over the old one.
        initScribbleNode(part.slot, pictureOf(part, skin), Scribble::Paint, false);
        nodeBegan(part.slot);
    }
}

void DyeCoat::stroke(Vec2 from, Vec2 to) {
    // No part is singled out by position; each canvas gets the whole stroke.
    for (const Part& part : parts_)
        nodeMove(part.slot, from, to);
}

void DyeCoat::show(std::string_view skin) {
    for (const Part& part : parts_)
        nodeEnd(part.slot, pictureOf(part, skin));
}

void DyeCoat::initScribbleNode(std::string_view slot, const std::string& picture, Scribble::BrushType type,
                               bool fill) {
    canvases_.bind(skeleton_, slot, picture, type, fill, stage_);
}

void DyeCoat::nodeBegan(std::string_view slot) {
    canvases_.useSolidBrush(slot, Scribble::Paint);
}

void DyeCoat::nodeMove(std::string_view slot, Vec2 from, Vec2 to) {
    canvases_.stroke(slot, from, to);
}

void DyeCoat::nodeEnd(std::string_view slot, const std::string& picture) {
    canvases_.showWhole(slot, picture);
}

std::string DyeCoat::pictureOf(const Part& part, std::string_view skin) const {
    return fmt::format("{}/{}/{}.png", pet_, skin, part.name);
}

} // namespace velmira
