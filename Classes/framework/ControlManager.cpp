/*
 * Turns requests for a scene into a replacement on the Director. Each one passes through build,
 * which finds the factory and makes the scene; load, cutTo and goMap2 differ in the transition
 * they put around it. goScene first translates a map place into a scene and, for the rooms, a pet.
 */
#include "framework/ControlManager.h"

#include "core/Settings.h"
#include "core/Singleton.h"
#include "framework/Keys.h"
#include "framework/LoadingTransition.h"
#include "framework/UserManager.h"
#include "scene/Director.h"
#include "scene/FadeTransition.h"

#include <algorithm>

namespace velmira {
namespace {

constexpr float kFadeSeconds = 0.5f;
// Places 9 to 17 raise the visit count although kPlaces has no scene for them; from 18 on a
// request is ignored altogether.
constexpr int kLastCountedPlace = 17;

struct Place {
    int number;
    SceneId scene;
    const char* pet = nullptr;
};

// The pets do not follow the order of the places: place 2 is petC and place 4 is petB.
constexpr Place kPlaces[] = {
    {1, SceneId::Room, "petA"}, {2, SceneId::Room, "petC"}, {3, SceneId::Room, "petD"},
    {4, SceneId::Room, "petB"}, {5, SceneId::House},        {6, SceneId::Cake},
    {7, SceneId::Gift},         {8, SceneId::Firework},
};

void countVisit() {
    Settings& settings = Settings::get();
    settings.setInt(key::kDoSceneNum, settings.getInt(key::kDoSceneNum) + 1);
    settings.flush();
}

} // namespace

ControlManager* ControlManager::getInstance() {
    return &immortal<ControlManager>();
}

void ControlManager::goScene(int place) {
    // A dropped request must not change the pet under the scene that is on its way in.
    if (Director::get().isChangingScene() || place > kLastCountedPlace)
        return;
    countVisit();

    const auto found = std::ranges::find(kPlaces, place, &Place::number);
    if (found == std::end(kPlaces))
        return;
    // Places without a pet leave the earlier selection as it was.
    if (found->pet)
        UserManager::getInstance()->setSelPetName(found->pet);
    load(found->scene);
}

void ControlManager::returnToMap() {
    // build checks this too, but only after the flow had been marked as heading for the map.
    if (Director::get().isChangingScene())
        return;
    UserManager::getInstance()->setGoScene(kGoSceneMap);
    goMap();
}

void ControlManager::goMap2() {
    if (Scene* scene = build(SceneId::Map))
        Director::get().replaceScene(FadeTransition::create(kFadeSeconds, scene));
}

void ControlManager::cutTo(SceneId id) {
    if (Scene* scene = build(id))
        Director::get().replaceScene(scene);
}

Scene* ControlManager::build(SceneId id) const {
    const auto factory = factories_.find(id);
    // Both checks come before the factory runs, so a dropped request creates no scene.
    if (factory == factories_.end() || Director::get().isChangingScene())
        return nullptr;
    return factory->second();
}

void ControlManager::load(SceneId id) {
    if (Scene* scene = build(id))
        Director::get().replaceScene(LoadingTransition::create(LoadingTransition::kSeconds, scene));
}

} // namespace velmira
