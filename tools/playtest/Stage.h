// Looks at the scene graph the way a player looks at the screen.
#pragma once

#include "core/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace playtest {

class Words;

namespace stage {

/// Without its namespace.
std::string classOf(const engine::Node& node);
/// The class of the running transition, or of the layer that the running scene wraps.
std::string sceneClass();

/// The visible nodes, the top-most first.
std::vector<engine::Node*> visibleNodes();
/// Takes `tag N`, `node CLASS`, or several joined by `in`, and finds the visible nodes that fit, the top-most
/// first.
std::vector<engine::Node*> select(Words& words);
/// Takes a POINT.
engine::Vec2 point(Words& words);
engine::Vec2 middleOf(const engine::Node& node);
/// The middles of those that a finger can reach.
std::vector<engine::Vec2> middlesOnScreen(const std::vector<engine::Node*>& nodes);

/// One indented line to each visible node.
std::string describe();

} // namespace stage
} // namespace playtest
