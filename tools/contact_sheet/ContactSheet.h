// Lays posed figures out in captioned cells, all at one scale, and renders them to a picture.
#pragma once

#include "scene/Node.h"

#include <string>

namespace engine {
class Image;
}

class ContactSheet final {
public:
    ContactSheet(int columns, float cellSide) : columns_(columns), cellSide_(cellSide) {}

    /// The next figure begins a new row.
    void endRow();
    void add(std::string caption, engine::Node* figure);
    bool isEmpty() const { return cells_.empty(); }

    engine::RefPtr<engine::Image> render() const;

private:
    struct Cell {
        int place = 0;
        std::string caption;
        engine::RefPtr<engine::Node> figure;
    };

    engine::Rect commonFrame() const;

    int columns_ = 1;
    float cellSide_ = 0;
    int nextPlace_ = 0;
    std::vector<Cell> cells_;
};
