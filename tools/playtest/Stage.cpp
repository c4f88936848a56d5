/*
 * Finds nodes in the running scene for the script's words and turns words into points. A
 * description such as `node A in tag 5` becomes a test, which select() applies to the visible
 * nodes with the topmost first, so that a point aimed at a description lands on the node in front.
 * Words are consumed from left to right as they are recognised, so the order of the take calls is
 * the grammar.
 */
#include "Stage.h"

#include "Words.h"
#include "core/Screen.h"
#include "framework/KxVisibleRect.h"
#include "scene/Director.h"
#include "scene/Transition.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>

#include <cxxabi.h>

namespace playtest::stage {
namespace {

using namespace velmira;
using Test = std::function<bool(const Node&)>;

void collectInDrawingOrder(Node* node, std::vector<Node*>& nodes) {
    // An invisible node hides everything below it. Null is allowed, for when no scene is running.
    if (!node || !node->isVisible())
        return;
    // Children with a negative z lie behind their parent and so come before it; the others follow
    // it.
    for (Node* child : node->children())
        if (child->localZ() < 0)
            collectInDrawingOrder(child, nodes);
    // A transition's scenes are reached through its own accessors, and only the one on top is
    // searched.
    if (const auto* transition = dynamic_cast<Transition*>(node))
        collectInDrawingOrder(transition->isIncomingOnTop() ? transition->incoming() : transition->outgoing(),
                              nodes);
    nodes.push_back(node);
    for (Node* child : node->children())
        if (child->localZ() >= 0)
            collectInDrawingOrder(child, nodes);
}

Test takeSimpleTest(Words& words) {
    if (words.take("tag"))
        return [tag = words.integer()](const Node& node) { return node.tag() == tag; };
    if (words.take("node"))
        return [name = words.word()](const Node& node) { return classOf(node) == name; };
    throw Failure("'tag N' or 'node CLASS' is missing");
}

Test takeTest(Words& words) {
    Test own = takeSimpleTest(words);
    if (!words.take("in"))
        return own;
    // The recursion groups to the right: in `node A in tag 5 in node B`, A needs an ancestor with
    // tag 5 that itself lies within a B.
    return [own, outer = takeTest(words)](const Node& node) {
        // Starts at null when the node itself does not fit, which skips the search.
        for (const Node* ancestor = own(node) ? node.parent() : nullptr; ancestor;
             ancestor = ancestor->parent())
            if (outer(*ancestor))
                return true;
        return false;
    };
}

Vec2 takePair(Words& words) {
    const float x = words.number();
    return {x, words.number()};
}

Vec2 takeDesignPoint(Words& words) {
    const Vec2 design = takePair(words);
    // Either edge may be left out, but the vertical one has to come first.
    const Edge vertical = words.take("top") ? Edge::Top : words.take("bottom") ? Edge::Bottom : Edge::None;
    const Edge horizontal = words.take("left") ? Edge::Left : words.take("right") ? Edge::Right : Edge::None;
    return KxVisibleRect::getPosition(design, vertical | horizontal);
}

Vec2 takeBasePoint(Words& words) {
    if (words.take("design"))
        return takeDesignPoint(words);
    // Looks ahead on a copy, so that select() still finds the `tag` or `node` it needs.
    if (Words ahead = words; !ahead.take("tag") && !ahead.take("node"))
        return takePair(words);
    const auto nodes = select(words);
    if (nodes.empty())
        throw Failure("no such node is visible in " + sceneClass());
    return middleOf(*nodes.front());
}

void describe(const Node& node, int depth, std::string& text) {
    if (!node.isVisible())
        return;
    const Rect box = node.toWorldTransform().boundsOf(node.localBounds());
    // The empty text is padded to twice the depth, which indents the line: 6 spaces at depth 3.
    text += fmt::format("{:{}}{}{} z {} at {:.0f} {:.0f}, {:.0f}x{:.0f}\n", "", depth * 2, classOf(node),
                        node.tag() == kNoTag ? "" : fmt::format(" tag {}", node.tag()), node.localZ(),
                        box.centre().x, box.centre().y, box.size.width, box.size.height);
    for (const Node* child : node.children())
        describe(*child, depth + 1, text);
}

} // namespace

std::string classOf(const Node& node) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled.get();
    // "a::b::C" gives "C". Without a colon, npos plus 1 is 0 and the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

std::string sceneClass() {
    const Director& director = Director::get();
    // A scene that is about to come already counts as the current one, whereas visibleNodes()
    // looks at the running one.
    const Scene* scene = director.nextScene() ? director.nextScene() : director.runningScene();
    if (!scene)
        return "nothing";
    // A plain Scene says nothing about itself, so its first child gives the name; a derived scene
    // gives its own.
    const bool wrapsLayer = typeid(*scene) == typeid(Scene) && !scene->children().empty();
    return wrapsLayer ? classOf(*scene->children().front()) : classOf(*scene);
}

std::vector<Node*> visibleNodes() {
    std::vector<Node*> nodes;
    collectInDrawingOrder(Director::get().runningScene(), nodes);
    // Stable, so nodes of equal z stay in drawing order. A, B and C with 0, 1 and 0 become A, C, B
    // and, once reversed, B, C, A.
    std::ranges::stable_sort(nodes, {}, &Node::globalZ);
    std::ranges::reverse(nodes);
    return nodes;
}

std::vector<Node*> select(Words& words) {
    // Taken before the nodes are looked at, so a malformed description throws even when nothing is
    // visible.
    const Test fits = takeTest(words);
    auto nodes = visibleNodes();
    std::erase_if(nodes, [&](const Node* node) { return !fits(*node); });
    return nodes;
}

Vec2 point(Words& words) {
    const Vec2 base = takeBasePoint(words);
    // The offset is added to any kind of base: `tag 5 + 10 20` is 10 and 20 points from the middle
    // of that node.
    return words.take("+") ? base + takePair(words) : base;
}

Vec2 middleOf(const Node& node) {
    return node.toWorld(node.contentSize().centre());
}

std::vector<Vec2> middlesOnScreen(const std::vector<Node*>& nodes) {
    const Rect screen(Vec2{}, Screen::get().visibleSize());
    std::vector<Vec2> middles;
    // Keeps the order of the nodes but not their number, so an index here does not match one
    // there.
    for (const Node* node : nodes)
        if (screen.contains(middleOf(*node)))
            middles.push_back(middleOf(*node));
    return middles;
}

std::string describe() {
    std::string text;
    if (const Scene* scene = Director::get().runningScene())
        describe(*scene, 0, text);
    return text;
}

} // namespace playtest::stage
