// The rub grid, which turns rubbing into coins. It covers a named area with cells, and pays once when enough
// of them have been touched:
//
//     grid->setFuncName("petA");  grid->clearData();              // when the scene starts
//     grid->removeBlock();        grid->initBlock("comb");        // when the tool changes
//     grid->checkBlock(point);                                    // at every step of a drag
//     grid->countBlock("comb", grid->toLocal(point));
#pragma once

#include "Prelude.h"
#include "scene/Layer.h"

#include <set>
#include <span>

namespace velmira {

class Block;

class BlockLayerDelegate {};

class BlockLayer final : public Layer {
public:
    static BlockLayer* create() { return createAndInit<BlockLayer>(); }

    PROPERTY(BlockLayerDelegate*, BlockLayerDelegate, delegate_);
    /// Where paid hearts fly to, in the scene.
    PROPERTY(Vec2, GoldPoint, goldPoint_);

    /// The areas are the rows of the table `block<name>`.
    const std::string& getFuncName() const { return funcName_; }
    void setFuncName(std::string name);
    /// Lets every area of the table pay again.
    void clearData();

    /// Lays the cells of an area. Cells that were not removed first stay, marks and all, in place of as many
    /// new ones.
    void initBlock(const std::string& name);
    void addBlock(const Block& row);
    void removeBlock() { cells_.clear(); }

    /// Marks the cells that hold the point of the scene.
    void checkBlock(Vec2 point);
    /// Calls `addCoin` if the share of marked cells is above the area's threshold. Here and
    /// below the point is where the heart starts, in the grid's own space.
    void countBlock(const std::string& name, Vec2 point);

    /// Pays one coin for the area, unless it has paid already.
    void addCoin(const std::string& name, Vec2 point);
    /// Pays one coin, which flies as a heart to the coin bar.
    void addCoinOk(Vec2 point);
    /// Pays at once, without a heart.
    void addCoinOkAll(int count);

    /// Whether the area has paid.
    bool isBrushOk(const std::string& name) const { return paidFlag(name) == 1; }
    bool isBrushOk2(const std::string& name) const { return paidFlag(name) > 0; }

private:
    struct Cell {
        Rect box;
        bool marked = false;
    };

    std::span<Cell> currentCells();
    int paidFlag(const std::string& name) const;

    std::string funcName_;
    std::vector<Cell> cells_;
    std::size_t cellCount_ = 0;
    float threshold_ = 0;
    /// Areas that have paid during this visit, even if the database could not record it. Rubbing on asks the
    /// database nothing.
    std::set<std::string> paid_;
};

} // namespace velmira
