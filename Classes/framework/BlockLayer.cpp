/*
 * Lays square cells over an area read from the database, marks those that a rub passes, and pays
 * once their share is high enough. `initBlock` lays the cells, `checkBlock` marks them, and
 * `countBlock` compares and leads through `addCoin` to the flying heart. A payment is noted both
 * in `paid_` and in the table's `ok` column, and `clearData` resets the two together.
 */
#include "framework/BlockLayer.h"

#include "framework/Coins.h"
#include "framework/DataManager.h"
#include "framework/Notifications.h"
#include "scene/Actions.h"
#include "scene/ParticleSystem.h"
#include "scene/Sprite.h"

#include <fmt/core.h>

#include <algorithm>

namespace velmira {
namespace {

constexpr int kCellSize = 50;
/// A narrower strip at an area's edge gets no cell.
constexpr int kNarrowestStrip = 20;
constexpr int kHeartZ = 2200;
constexpr float kHeartFlightSeconds = 0.6f;

int cellsAlong(int length) {
    // A length of 120 gives 2 full cells and a rest of 20, so 3; a length of 119 gives 2.
    return length / kCellSize + (length % kCellSize >= kNarrowestStrip ? 1 : 0);
}

} // namespace

void BlockLayer::setFuncName(std::string name) {
    funcName_ = std::move(name);
    // The set holds bare area names, which would be mistaken for areas of the new table.
    paid_.clear();
}

void BlockLayer::clearData() {
    DataManager::getInstance()->update(fmt::format("update block{} set ok = 0", funcName_));
    paid_.clear();
}

void BlockLayer::initBlock(const std::string& name) {
    cellCount_ = 0;
    const std::string query = fmt::format("select * from block{} where name = '{}'", funcName_, name);
    for (const auto& row : DataManager::getInstance()->queryBlock(query))
        addBlock(*row);
}

void BlockLayer::addBlock(const Block& row) {
    // When an area has several rows, the last one's threshold holds for all their cells.
    threshold_ = row.getPercent();
    for (int line = 0; line < cellsAlong(row.getH()); ++line) {
        for (int column = 0; column < cellsAlong(row.getW()); ++column) {
            const Vec2 corner{static_cast<float>(row.getX() + column * kCellSize),
                              static_cast<float>(row.getY() + line * kCellSize)};
            // With 4 cells kept and 6 to lay, the first 4 rounds add nothing and the last 2
            // append.
            if (++cellCount_ > cells_.size())
                cells_.push_back({Rect{corner, Size{kCellSize, kCellSize}}});
        }
    }
}

void BlockLayer::checkBlock(Vec2 point) {
    const Vec2 local = toLocal(point);
    for (Cell& cell : currentCells())
        cell.marked = cell.marked || cell.box.contains(local);
}

void BlockLayer::countBlock(const std::string& name, Vec2 point) {
    const auto marked = static_cast<float>(std::ranges::count_if(currentCells(), &Cell::marked));
    // The first test avoids a division by zero when no cell was laid. The share must exceed the
    // threshold: at 0.5 with 10 cells, 5 marks pay nothing and 6 pay.
    if (cellCount_ > 0 && marked / static_cast<float>(cellCount_) > threshold_)
        addCoin(name, point);
}

void BlockLayer::addCoin(const std::string& name, Vec2 point) {
    if (paidFlag(name) != 0)
        return;
    paid_.insert(name);
    DataManager::getInstance()->update(
        fmt::format("update block{} set ok = 1 where name = '{}'", funcName_, name));
    addCoinOk(point);
}

void BlockLayer::addCoinOk(Vec2 point) {
    coins::addQuietly(1);

    Sprite* heart = Sprite::create("common/heart.png");
    heart->setPosition(point);
    addChild(heart, kHeartZ);
    ParticleSystem* trail = ParticleSystem::create("coin2.plist");
    // The point is in the heart's own space, so the trail sits in its middle and travels with it.
    trail->setPosition(heart->contentSize().centre());
    heart->addChild(trail);
    heart->runAction(sequence(moveTo(kHeartFlightSeconds, toLocal(goldPoint_)), removeSelf(),
                              call([] { notification::post(notification::kRefreshCoinBar); })));
}

void BlockLayer::addCoinOkAll(int count) {
    coins::add(count);
}

std::span<BlockLayer::Cell> BlockLayer::currentCells() {
    // Kept cells can outnumber the area's own: of 8 kept with 6 laid, the first 6 count. After
    // `removeBlock` the count is still the old one, and the minimum then gives an empty span.
    return std::span(cells_).first(std::min(cellCount_, cells_.size()));
}

int BlockLayer::paidFlag(const std::string& name) const {
    if (paid_.contains(name))
        return 1;
    return DataManager::getInstance()->number(
        fmt::format("select ok from block{} where name = '{}'", funcName_, name));
}

} // namespace velmira
