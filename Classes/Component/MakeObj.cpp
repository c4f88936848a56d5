/*
 * Draws one sprite per table row, as a child whose tag comes from the row's id. `onDisplay` and
 * `changeSkin` both query the table and end in `addObj`, which removes the row's old child before
 * adding the new one. `name_` serves as table name and picture folder, so it must be set before
 * either is called.
 */
#include "Component/MakeObj.h"

#include "controls/MoveScaleSprite.h"
#include "core/Files.h"
#include "framework/DataManager.h"
#include "scene/Sprite.h"

#include <fmt/core.h>

namespace velmira {
namespace {

constexpr Size kCardSize{396, 245};
constexpr int kStickerZ = 30;

// Row 3 gets tag 30, by which it is later replaced or hidden.
int tagOfRow(int id) {
    return id * 10;
}

} // namespace

void MakeObj::onDisplay() {
    for (const auto& row :
         DataManager::getInstance()->queryObj(fmt::format("select * from {} where selNum > 0", name_)))
        addObj(row);
}

void MakeObj::addObj(const ObjVo* row) {
    removeChildByTag(tagOfRow(row->getIid()));
    Sprite* layer = Sprite::create(pictureOf(*row));
    layer->setPosition({static_cast<float>(row->getX()), static_cast<float>(row->getY())});
    addChild(layer, row->getLevel(), tagOfRow(row->getIid()));
}

void MakeObj::changeSkin(int id, int number) {
    const auto rows =
        DataManager::getInstance()->queryObj(fmt::format("select * from {} where id = {}", name_, id));
    if (rows.empty())
        return;
    // Comes before `addObj`, because `pictureOf` builds the path from this number.
    rows.front()->setSelNum(number);
    addObj(rows.front());
}

void MakeObj::hideObj(int id, bool visible) {
    if (Node* layer = childByTag(tagOfRow(id)))
        layer->setVisible(visible);
}

void MakeObj::addSticker(int number) {
    MoveScaleSprite* sticker = MoveScaleSprite::create(fmt::format("card/{}/{}.png", name_, number));
    sticker->setPosition(toLocal(makeObjPoint_));
    // A point of (500, 300) puts the card's corner at (302, 177.5).
    sticker->setActiveRect({makeObjPoint_ - kCardSize.centre(), kCardSize});
    sticker->setIsClipe(true);
    addChild(sticker, kStickerZ);
}

std::string MakeObj::pictureOf(const ObjVo& row) const {
    std::string file = fmt::format("{}/{}/{}.png", name_, row.getName(), row.getSelNum());
    if (Files::get().exists(file))
        return file;
    return fmt::format("{0}/{1}/{2}/{2}_d.png", name_, row.getName(), row.getSelNum());
}

} // namespace velmira
