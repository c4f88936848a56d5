// The base of the painters whose strokes a second picture confines, and whose target may be a plain colour.
#pragma once

#include "Scribble/Scribble.h"

namespace velmira {

class ConfinedScribble : public Scribble {
public:
    using Scribble::Scribble;

    /// The picture lies with its upper left corner on that of the confining one.
    void setTarget(Sprite* target) override;
    void setTarget(ColorF color);
    /// The confining sprite, by which stamps are placed.
    Sprite* getTarget() const override;

protected:
    /// False when the sprite is ignored, since it is null or shows the present one's texture.
    bool confineTo(const std::string& role, Sprite* sprite);

private:
    RefPtr<Sprite> confines_;
};

} // namespace velmira
