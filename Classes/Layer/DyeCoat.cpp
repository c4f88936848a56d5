#include "Layer/DyeCoat.h"

#include "Layer/DressedPet.h"

#include <fmt/core.h>

namespace velmira {
namespace {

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
        bind(parts_.back(), kNaturalSkin, true);
    }
}

void DyeCoat::load(std::string_view skin) {
    for (const Part& part : parts_) {
        bind(part, skin, false);
        canvases_.useSolidBrush(part.slot, Scribble::Paint);
    }
}

void DyeCoat::stroke(Vec2 from, Vec2 to) {
    for (const Part& part : parts_)
        canvases_.stroke(part.slot, from, to);
}

void DyeCoat::show(std::string_view skin) {
    for (const Part& part : parts_)
        canvases_.showWhole(part.slot, pictureOf(part, skin));
}

void DyeCoat::bind(const Part& part, std::string_view skin, bool fill) {
    canvases_.bind(skeleton_, part.slot, pictureOf(part, skin), Scribble::Paint, fill, stage_);
}

std::string DyeCoat::pictureOf(const Part& part, std::string_view skin) const {
    return fmt::format("{}/{}/{}.png", pet_, skin, part.name);
}

} // namespace velmira
