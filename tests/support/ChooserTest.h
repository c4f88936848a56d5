// The game's fixture, with a child's way round the category boxes.
#pragma once

#include "controls/IconBoxLayer.h"
#include "framework/Tags.h"
#include "support/GameTest.h"

namespace support {

class ChooserTest : public GameTest {
protected:
    /// Opens the scene and waits for its buttons.
    template <class T>
    T* visit(velmira::SceneId id) {
        T* scene = open<T>(id);
        runSeconds(1.6f);
        return scene;
    }

    static void tapBox(int index) { tapTag(velmira::IconBoxLayer::kButtonTag + index); }

    /// Returns when the list has rolled to its first three options.
    static void openBox(int index) {
        tapBox(index);
        runSeconds(3.1f);
    }

    /// Returns when the scene takes touches again.
    static void closeBox(int index) {
        tapBox(index);
        runSeconds(2.2f);
    }

    static void tapOption(int number) { tapTag(velmira::tag::kOptionItem + number); }

    static void useBox(int index, int number) {
        openBox(index);
        tapOption(number);
        closeBox(index);
    }

    static void turnPage() {
        tapTag(velmira::tag::kNext);
        runSeconds(1.1f);
    }

    /// Whether a node with that tag is visible, with its middle on a screen 960 wide.
    static bool isOnScreen(int tag) {
        const engine::Node* node = findTag(tag);
        return node && engine::Rect(0, 0, 960, 640).contains(node->toWorld(node->localBounds().centre()));
    }
};

} // namespace support
