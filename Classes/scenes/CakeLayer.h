// Decorating the cake, which is then carried to the pets' table (CakeEat).
#pragma once

#include "scenes/DecoratingScene.h"

namespace velmira {

class MakeObj;

class CakeLayer final : public DecoratingScene {
public:
    static constexpr int kCakeTag = 150;

    static CakeLayer* create() { return createAndInit<CakeLayer>(); }
    static Scene* createScene() { return Scene::createWith(create()); }
    CakeLayer();

    bool init() override;
    void onExit() override;

    /// Ignored while the boxes are moving.
    void nextAction() override;
    /// Leaves a picture of the cake, without its plate, in the UserManager and opens the table.
    void confirmAction() override;

private:
    void addCake();

    void onItemBar(int number) override;
    void onBoxIcon(int index, bool opening) override;
    bool isPageComplete() const override;
    void moveAction() { busy_ = false; }

    MakeObj* cake_ = nullptr;
    bool busy_ = false;
};

} // namespace velmira
