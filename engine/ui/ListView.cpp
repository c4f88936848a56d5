/*
 * Keeps its items in a list beside the child tree and places them end to end along the scroll
 * direction. Changes of items, size or direction all end in `lineUp`. That sums the extents, sets
 * the inner size and only then places the items, because their positions depend on the inner
 * height.
 */
#include "ui/ListView.h"

namespace engine {

ListView* ListView::create() {
    return createAndInit<ListView>();
}

void ListView::pushItem(Node* item) {
    items_.emplace_back(item);
    addChild(item);
    lineUp();
}

void ListView::removeAllItems() {
    setItems({});
}

void ListView::setItems(RefVector<Node> items) {
    // The new list is in place before the old items leave. An item that is in both is removed here
    // and added again below.
    for (const auto& item : std::exchange(items_, std::move(items)))
        item->removeFromParent();
    for (const auto& item : items_)
        addChild(item);
    lineUp();
}

void ListView::setContentSize(Size size) {
    ScrollView::setContentSize(size);
    lineUp();
}

void ListView::setDirection(Direction direction) {
    ScrollView::setDirection(direction);
    lineUp();
}

void ListView::lineUp() {
    const bool horizontal = direction() == Direction::Horizontal;
    const auto extentOf = [&](const Node& item) {
        return horizontal ? item.contentSize().width : item.contentSize().height;
    };
    float length = 0;
    for (const auto& item : items_)
        length += extentOf(*item);
    // The zero across the direction is raised to the window's size by `ScrollView::setInnerSize`.
    setInnerSize(horizontal ? Size{length, 0} : Size{0, length});

    float used = 0;
    for (const auto& item : items_) {
        const Size size = item->contentSize();
        // Y points up, so a vertical list counts down from the top: in an inner height of 300,
        // items 100 and 50 high get their lower edges at 200 and 150.
        const Vec2 corner{horizontal ? used : 0, innerSize().height - size.height - (horizontal ? 0 : used)};
        item->setPosition(corner + (item->ignoresAnchor() ? Vec2{} : size.pointAt(item->anchor())));
        used += extentOf(*item);
    }
}

} // namespace engine
