// The fixture for tests that dress and paint the small rigs of tests/fixtures/rigs in the running game.
#pragma once

#include "support/GameTest.h"
#include "support/Pictures.h"

namespace engine {
class SkeletonNode;
}

namespace support {

/// The scene is empty and black. Besides the rigs' own pictures, the package has "quadrants.png" (40x40, see
/// `quadrants`), "wide.png" (80x40, green) and "dot.png" (a 6x6 brush).
class RigTest : public GameTest {
protected:
    void SetUp() override;

    void package(const std::string& name, const engine::Image& image) const;
    /// Turns the figure's bone "mover" counter-clockwise and holds it there.
    static void turnMover(engine::SkeletonNode& figure, float degrees);

    engine::Scene* scene_ = nullptr;
};

} // namespace support
