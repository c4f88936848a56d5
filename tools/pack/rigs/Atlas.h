#pragma once

#include "art/Drawing.h"
#include "art/Frame.h"
#include "base/Job.h"

namespace pack {

/// Collects a skeleton's regions and lays them out on the smallest pages it can find.
class Atlas final {
public:
    /// Only regions of one group share a page, unless an equal drawing is already on another.
    void add(const std::string& name, const Drawing& drawing, const Frame& frame, double detail,
             size_t group);
    void addBlank(const std::string& name, const Frame& frame);

    /// The skeleton's atlas file and its page pictures.
    Outputs build(const std::string& skeleton);

private:
    struct Cell {
        Drawing drawing;
        Frame frame;
        int width = 0;
        int height = 0;
        size_t group = 0;
        size_t page = 0;
        int x = 0;
        int y = 0;
    };

    struct Region {
        std::string name;
        std::optional<size_t> cell;
        int width = 0;
        int height = 0;
    };

    struct Page {
        std::string picture;
        int width = 1;
        int height = 1;
    };

    /// Puts as many of the cells as fit on a new page, and answers the others.
    std::vector<Cell*> fillPage(const std::vector<Cell*>& cells);
    Outputs render(size_t page) const;
    std::string describe() const;

    std::vector<Cell> cells_;
    std::vector<Region> regions_;
    std::vector<Page> pages_;
};

} // namespace pack
