/*
 * Packs drawings onto pages, renders each page and writes a JSON description of where every region
 * went. Regions and cells are collected by add and addBlank, and then build is called once. It
 * hands each group's cells to fillPage, which starts a page and returns what did not fit, until
 * none are left. A region refers to its cell by index, so several regions can share one cell, and
 * a place set on the cell holds for them all. Pages get their picture names in build, before
 * describe writes them out.
 */
#include "rigs/Atlas.h"

#include "art/Bitmap.h"
#include "art/Pictures.h"
#include "base/JsonWriter.h"

#include <fmt/core.h>

namespace pack {
namespace {

/// Each cell's edges are repeated this far, so that filtering never picks up a neighbour.
constexpr int kBleed = 2;
constexpr int kWidthStep = 16;

/// Drops boxes into a strip, each as near the top as it will go.
class Skyline {
public:
    // Each column holds the first row that is still free, zero at the start.
    explicit Skyline(int width) : depths_(static_cast<size_t>(width)) {}

    // Tries the box at each left edge, where its top is the deepest column under it. On a tie the
    // leftmost place wins. A box that is too wide or would end too low gets no place and leaves
    // the strip unchanged.
    std::optional<Frame> place(int width, int height) {
        std::optional<Frame> best;
        for (auto left = depths_.begin(); depths_.end() - left >= width; ++left) {
            // Starting one column earlier meets the same depth here and leaves out the last
            // column, so its top is at least as high. Only a change of depth is worth trying.
            if (left != depths_.begin() && left[0] == left[-1])
                continue;
            const int top = *std::max_element(left, left + width);
            if (top + height <= Bitmap::kLargestSide && (!best || top < best->y))
                best = Frame{static_cast<double>(left - depths_.begin()), static_cast<double>(top), width,
                             height};
        }
        // Gaps under the box count as used from now on. In a strip of 10 columns a 4x3 box lands
        // at 0,0 and sets columns 0 to 3 to 3; a 6x2 box then goes to 4,0.
        if (best)
            std::fill_n(depths_.begin() + static_cast<int>(best->x), width,
                        static_cast<int>(best->y) + height);
        return best;
    }

private:
    std::vector<int> depths_;
};

struct Layout {
    std::vector<std::optional<Frame>> places;
    Frame bounds;

    /// Less is better: first all that can be placed, then little area, then a shape not far from square.
    auto cost() const {
        // Pairs compare their first member first, so a layout that leaves out fewer cells wins at
        // any size. At equal area the edge term favours squares: 64x64 costs 4096 + 2048 = 6144,
        // and 32x128 costs 4096 + 2560 = 6656.
        return std::pair(std::ranges::count(places, std::optional<Frame>()),
                         bounds.width * bounds.height + 16 * (bounds.width + bounds.height));
    }
};

} // namespace

void Atlas::add(const std::string& name, const Drawing& drawing, const Frame& frame, double detail,
                size_t group) {
    const Frame size = Frame::covering(0, 0, frame.width * detail, frame.height * detail);
    // The repeated edges take kBleed on both sides. A cell that fitted no page would come back
    // from fillPage each time, and build would never end.
    if (size.empty() || std::max(size.width, size.height) + 2 * kBleed > Bitmap::kLargestSide)
        throw std::runtime_error(
            fmt::format("{} does not fit a page at {}x{}", name, size.width, size.height));
    // The size is compared too, so the same drawing at another detail gets a cell of its own. The
    // group is not compared: a shared cell stays in the group that added it first.
    const auto equal = std::ranges::find_if(cells_, [&](const Cell& cell) {
        return cell.frame == frame && cell.width == size.width && cell.height == size.height &&
               cell.drawing == drawing;
    });
    // This has to come before the cell is added: with no equal cell the index is the old size of
    // cells_, just where the new cell will go, and adding it may invalidate the iterator.
    regions_.push_back({name, equal - cells_.begin(), size.width, size.height});
    if (equal == cells_.end())
        cells_.push_back({drawing, frame, size.width, size.height, group});
}

// Has a size but no cell, so describe writes neither page nor position for it.
void Atlas::addBlank(const std::string& name, const Frame& frame) {
    regions_.push_back({name, std::nullopt, frame.width, frame.height});
}

Outputs Atlas::build(const std::string& skeleton) {
    // The pointers stay good because no cells are added from here on. The map visits groups in
    // rising order, which also orders the pages.
    std::map<size_t, std::vector<Cell*>> groups;
    for (Cell& cell : cells_)
        groups[cell.group].push_back(&cell);
    for (auto& [group, cells] : groups) {
        // Tall cells first keep the skyline level and waste less space below later ones. Equal
        // heights keep the order in which they were added.
        std::ranges::stable_sort(cells, std::greater(), &Cell::height);
        while (!cells.empty())
            cells = fillPage(cells);
    }
    // With no cells, as when all regions are blank, there is still one page, of 1x1.
    if (pages_.empty())
        pages_.emplace_back();

    Outputs files;
    for (size_t page = 0; page < pages_.size(); ++page) {
        pages_[page].picture = fmt::format("atlas/{}/{}.png", skeleton, page);
        std::ranges::move(render(page), std::back_inserter(files));
    }
    files.push_back({fmt::format("skeleton/{}/skeleton.atlas", skeleton), describe()});
    return files;
}

std::vector<Atlas::Cell*> Atlas::fillPage(const std::vector<Cell*>& cells) {
    std::optional<Layout> best;
    // The cells are laid out afresh at every width, and only the cheapest layout is kept. On equal
    // cost the narrower strip stays.
    for (int width = kWidthStep; width <= Bitmap::kLargestSide; width += kWidthStep) {
        Skyline skyline(width);
        Layout layout;
        for (const Cell* cell : cells) {
            layout.places.push_back(skyline.place(cell->width + 2 * kBleed, cell->height + 2 * kBleed));
            layout.bounds = layout.bounds.joined(layout.places.back().value_or(Frame()));
        }
        if (!best || layout.cost() < best->cost())
            best = layout;
    }

    std::vector<Cell*> others;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (const std::optional<Frame>& place = best->places[i]) {
            // The new page is added only after this loop, so the present count is its index.
            cells[i]->page = pages_.size();
            // The place includes the bleed, while a cell's position is that of the drawing itself:
            // a box at 0,0 puts the cell at 2,2.
            cells[i]->x = static_cast<int>(place->x) + kBleed;
            cells[i]->y = static_cast<int>(place->y) + kBleed;
        } else {
            others.push_back(cells[i]);
        }
    }
    // The page is as large as the boxes reach, which can be narrower than the strip that was
    // tried.
    pages_.push_back({"", best->bounds.width, best->bounds.height});
    return others;
}

Outputs Atlas::render(size_t page) const {
    Bitmap bitmap(pages_[page].width, pages_[page].height);
    for (const Cell& cell : cells_) {
        if (cell.page != page)
            continue;
        // Each cell is drawn by itself first, which scales its frame to the cell's size and gives
        // paste clean edges to repeat.
        Bitmap part(cell.width, cell.height);
        part.draw(cell.drawing, cell.frame);
        bitmap.paste(part, cell.x, cell.y, kBleed);
    }
    return pictureFiles(pages_[page].picture, bitmap);
}

std::string Atlas::describe() const {
    return JsonWriter::document([this](JsonWriter& out) {
        const auto writeSize = [&](const auto& sized) {
            out.key("width").value(sized.width);
            out.key("height").value(sized.height);
        };
        out.key("pages").objects(pages_, [&](const Page& page) {
            out.key("picture").value(page.picture);
            writeSize(page);
        });
        out.key("regions").objects(regions_, [&](const Region& region) {
            out.key("name").value(region.name);
            if (region.cell) {
                const Cell& cell = cells_[*region.cell];
                out.key("page").value(static_cast<double>(cell.page));
                out.key("x").value(cell.x);
                out.key("y").value(cell.y);
            }
            writeSize(region);
        });
    });
}

} // namespace pack
