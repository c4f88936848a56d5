// The hub of the game: four pets' homes and four party places, the daily reward and the settings bar.
#pragma once

#include "framework/ParentScene.h"

namespace velmira {

class ButtonLayer;

class AppMap final : public ParentScene {
public:
    static AppMap* create() { return createAndInit<AppMap>(); }
    static Scene* createScene() { return Scene::createWith(create()); }

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    /// Goes home, unless the resume overlay lies over the map.
    void onKeyReleasedCallBack(Key key) override;
    void backAction() override;

private:
    void addScenery();
    void addSettingsBar();
    void addModel(Vec2 designPoint, int place);
    void addMoreGames();

    /// Welcomes the child on the first visit of a launch.
    void removeBanner();
    void showRateUs();
    void checkShowDaily();

    void onMap(const Node& placeButton);
    void playSoundNext();
    /// Opens the locked place once it has been paid for.
    void refreshMapUI();

    ButtonLayer* settingsBar_ = nullptr;
    /// The place tapped last, from 1.
    int place_ = 0;
};

} // namespace velmira
