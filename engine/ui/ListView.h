// A scroll view that lines its items up: from the top down, or from left to right.
#pragma once

#include "ui/ScrollView.h"

namespace engine {

class ListView final : public ScrollView {
public:
    static ListView* create();

    /// Appends an item, which takes the room of its content size at this moment.
    void pushItem(Node* item);
    void removeAllItems();
    /// Replaces all the items and stays scrolled as far as it was.
    void setItems(RefVector<Node> items);
    const RefVector<Node>& items() const { return items_; }

    void setContentSize(Size size) override;
    void setDirection(Direction direction) override;

private:
    void lineUp();

    RefVector<Node> items_;
};

} // namespace engine
