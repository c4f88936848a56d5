/*
 * Sets up the room of the pet chosen in the UserManager. Subclasses get two helpers, one that
 * reopens the coin areas and one that writes a part's number to that pet's row. Right after the
 * parent's init pet_ is read, because the background, the frames and storePart depend on it.
 */
#include "scenes/DressingRoom.h"

#include "Layer/DressedPet.h"
#include "framework/BlockLayer.h"
#include "framework/ButtonLayer2.h"
#include "framework/DataManager.h"
#include "framework/UserManager.h"
#include "scene/Sprite.h"

#include <fmt/core.h>

namespace velmira {

bool DressingRoom::init() {
    if (!ParentScene::init())
        return false;
    pet_ = UserManager::getInstance()->getSelPetName();
    initLoadBg(fmt::format("{}/dress_bg.jpg", roomFolderOf(pet_)));
    addFrames(roomFolderOf(pet_));
    buttonBar_->showRightNextBtn(true);
    return true;
}

void DressingRoom::onEnter() {
    ParentScene::onEnter();
    playMusic(sound::kMakeAndDressMusic);
}

void DressingRoom::onExit() {
    ParentScene::onExit();
    stopObserving();
}

void DressingRoom::openCoinAreas(std::string name) {
    rubGrid_->setFuncName(std::move(name));
    rubGrid_->clearData();
}

void DressingRoom::storePart(std::string_view part, int number) const {
    DataManager::getInstance()->update(
        fmt::format("update petmodel set '{}' = {} where name = '{}'", part, number, pet_));
}

void DressingRoom::addFrames(std::string_view folder) {
    for (int number = 1; const Vec2 point : kFramePoints) {
        // The back half goes to z 0 and the front half to z 2, which leaves z 1 for a photo; frame
        // 1 uses photo1.png and photo1_t.png.
        for (const auto& [suffix, z] : {std::pair{"", kPhotoZ - 1}, {"_t", kPhotoZ + 1}}) {
            Sprite* half = Sprite::create(fmt::format("{}/photo{}{}.png", folder, number, suffix));
            KxVisibleRect::setPosition(half, point);
            addChild(half, z);
        }
        ++number;
    }
}

} // namespace velmira
