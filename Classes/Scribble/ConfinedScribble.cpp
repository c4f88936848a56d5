/*
 * Holds the confining sprite, and tells the shader through one flag whether the target is a
 * picture or a plain colour.
 */
#include "Scribble/ConfinedScribble.h"

#include "scene/Sprite.h"

namespace velmira {
namespace {

constexpr std::string_view kTargetIsColor = "v_taret_type_color";

} // namespace

void ConfinedScribble::setTarget(Sprite* target) {
    Scribble::setTarget(target);
    program().set(kTargetIsColor, 0);
}

void ConfinedScribble::setTarget(ColorF color) {
    program().set("v_color_target", color);
    program().set(kTargetIsColor, 1);
}

Sprite* ConfinedScribble::getTarget() const {
    return confines_;
}

bool ConfinedScribble::confineTo(const std::string& role, Sprite* sprite) {
    // A refused sprite, null included, has to return here, before it is dereferenced below.
    if (!replacePicture(confines_, sprite))
        return false;
    setPicture(role, *sprite);
    return true;
}

} // namespace velmira
