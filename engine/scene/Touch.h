// One finger from the moment it goes down until it lifts, in points of the scene.
#pragma once

#include "core/Geometry.h"
#include "core/Ref.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Touch final : public Ref {
public:
    Touch(int id, Vec2 location) : id_(id), start_(location), previous_(location), location_(location) {}

    int id() const { return id_; }
    Vec2 location() const { return location_; }
    Vec2 previousLocation() const { return previous_; }
    Vec2 startLocation() const { return start_; }
    Vec2 delta() const { return location_ - previous_; }

    void moveTo(Vec2 location) { previous_ = std::exchange(location_, location); }

private:
    int id_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

} // namespace engine
