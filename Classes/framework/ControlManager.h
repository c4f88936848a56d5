// Performs every change of scene. It knows the scenes only by the factories that GameApplication gives it.
#pragma once

#include "Prelude.h"

#include <functional>

namespace engine {
class Scene;
}

namespace velmira {

enum class SceneId {
    Home,
    Map,
    Room,
    Grooming,
    MakeOver,
    DressUp,
    House,
    Cake,
    CakeEat,
    Gift,
    Firework,
    Story,
    SpineTest,
    BrushTest,
};

/// A request is dropped while another change is under way, and when its scene has no factory.
class ControlManager final {
public:
    using Factory = std::function<Scene*()>;

    static ControlManager* getInstance();

    void setFactory(SceneId id, Factory factory) { factories_[id] = std::move(factory); }

    // Through the loading transition.
    void goHome() { load(SceneId::Home); }
    void goMap() { load(SceneId::Map); }
    void goRoom() { load(SceneId::Room); }
    void goPetvelmira() { load(SceneId::Grooming); }
    void goPetMake() { load(SceneId::MakeOver); }
    void goPetDress() { load(SceneId::DressUp); }
    void goHouse() { load(SceneId::House); }
    void goCake() { load(SceneId::Cake); }
    void goCakeEat() { load(SceneId::CakeEat); }
    void goGift() { load(SceneId::Gift); }
    void goFirework() { load(SceneId::Firework); }
    void goStory() { load(SceneId::Story); }

    /// Counts a visit to a place of the map and opens it: 1 to 4 are the pets' rooms, 5 to 8 the parties.
    void goScene(int place);
    /// Notes that the flow heads for the map, and goes there.
    void returnToMap();

    /// The map, through a short fade.
    void goMap2();

    // Without a transition.
    void goFirstHome() { cutTo(SceneId::Home); }
    void goSpineTest() { cutTo(SceneId::SpineTest); }
    void goBrushTest() { cutTo(SceneId::BrushTest); }
    void cutTo(SceneId id);

    // These lead nowhere.
    void goLoading() {}
    void goBack() {}
    void goNext() {}

private:
    /// Null when the request is dropped.
    Scene* build(SceneId id) const;
    void load(SceneId id);

    std::map<SceneId, Factory> factories_;
};

} // namespace velmira
