// The pet in the bathroom, and what each kind of tool does to it: foam, water, dirt, tangles and long fur.
#pragma once

#include "Prelude.h"

#include <string_view>

namespace engine {
class Image;
class Node;
class Sprite;
} // namespace engine

namespace velmira {

class BubbleLayer;
class SpineModelLayer;

/// A drag is `begin`, any number of `step`s and `letGo`; `finish` follows when the tool's work is done.
class Groomer final {
public:
    enum class Kind { Shampoo, ShowerHead, HairDrier, Towel, Comb, Scissors, Unknown };

    struct Step {
        Vec2 finger;
        Vec2 previousFinger;
        Vec2 workOffset;
        Vec2 effectOffset;

        Vec2 workPoint() const { return finger + workOffset; }
        Vec2 effectPoint() const { return finger + effectOffset; }
    };

    /// The kind that a row of the tool table names.
    static Kind kindNamed(std::string_view name);

    /// Adds the pet, as grubby as it starts, to the scene, which must outlive the groomer's use.
    Groomer(Node& scene, std::string pet);

    void begin(Kind kind, Sprite& tool, Vec2 finger);
    /// Foam rises only where `outline`, which may be null, shows the pet.
    void step(Kind kind, Sprite& tool, const Step& step, Image* outline);
    void letGo(Sprite& tool);
    void finish(Kind kind);

private:
    /// A picture that is painted onto a slot of the pet, or rubbed off it.
    struct Overlay {
        std::string slot;
        std::string picture;
    };
    using Overlays = std::vector<Overlay>;

    void nameOverlays();
    void addPet();
    void armEraser(const Overlays& overlays);
    void stroke(const Overlays& overlays, Vec2 from, Vec2 to);
    void startEffect(std::string_view file, Vec2 finger);
    void combOut(Vec2 finger);
    void snip(Sprite& tool, Vec2 effectPoint);

    Node& scene_;
    std::string pet_;
    Overlays water_;
    Overlays dirt_;
    Overlays longFur_;
    Overlays tangles_;

    // The scene owns these.
    SpineModelLayer* model_ = nullptr;
    BubbleLayer* foam_ = nullptr;
    /// Unseen; it says where the outline lies.
    Sprite* mask_ = nullptr;
    Node* effect_ = nullptr;
    Node* snippingScissors_ = nullptr;
};

} // namespace velmira
