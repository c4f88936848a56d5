// The selected pet at home, between the bath that leads to grooming and the wardrobe that leads to dress-up.
#pragma once

#include "framework/ParentScene.h"

namespace engine {
class Button;
}

namespace velmira {

class Room final : public ParentScene {
public:
    static Room* create() { return createAndInit<Room>(); }
    static Scene* createScene() { return Scene::createWith(create()); }

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onKeyReleasedCallBack(Key) override { backHome(); }
    void mapAction() override { leaveForMap(); }

private:
    Button* addButton(std::string_view normal, std::string_view pressed, int tag);
    void addPet();
    /// Points at both buttons, on a pet's first visit of a launch.
    void addHints(Button& spa, Button& dress);
    void onBtn(int tag);
    /// The greeting, and what the pet says on its way to the bath.
    void tipSoundsTime();
    void tipBathSoundsTime();

    std::string pet_;
};

} // namespace velmira
