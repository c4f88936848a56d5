// The firework show at its busiest, and the gift room.

#include "Bench.h"
#include "framework/DataManager.h"
#include "scene/ParticleSystem.h"
#include "scenes/Firework.h"

#include <array>

namespace bench {
namespace {

/// Keeps five bursts in the air. One that has burnt out gives way to the next of the show's fifteen.
class FiveBursts final {
public:
    explicit FiveBursts(Node& show) : show_(show) {}

    void replenish() {
        for (std::size_t place = 0; place < shells_.size(); ++place) {
            if (shells_[place] && !shells_[place]->isDone())
                continue;
            const FireworkPSQ* row = rows_[lit_++ % rows_.size()];
            const Vec2 point{kWidth * (place + 1.5f) / 7, 400};
            shells_[place] = light(row->getPsq1(), point);
            light(row->getPsq2(), point);
            light(row->getPsq3(), point);
        }
    }

private:
    ParticleSystem* light(const std::string& file, Vec2 point) {
        ParticleSystem* sparks = ParticleSystem::create("particle/" + file);
        sparks->setPosition(point);
        sparks->setRemovesWhenDone(true);
        show_.addChild(sparks, 2);
        return sparks;
    }

    Node& show_;
    RefVector<FireworkPSQ> rows_ = DataManager::getInstance()->queryFireworkPSQ("select * from fireworkpsq");
    std::array<RefPtr<ParticleSystem>, 5> shells_;
    std::size_t lit_ = 0;
};

const Benchmark firework("Scene/Firework", {kPictureFloor, 6}, [](State& state) {
    Node* show = open(SceneId::Firework);
    const Vec2 firstRocket = show->childByTag(Firework::kRocketTags + 1)->position();
    touch(TouchPhase::Began, firstRocket);
    touch(TouchPhase::Ended, firstRocket);
    runSeconds(35); // Into round 5, with the pets dancing and five rockets up.
    FiveBursts bursts(*show);
    timeFrames(state, [&bursts] { bursts.replenish(); });
});

const Benchmark gift("Scene/Gift", {kPictureFloor, 6}, [](State& state) {
    open(SceneId::Gift);
    timeFrames(state);
});

const Benchmark buildFirework("SceneBuild/Firework", {kPictureFloor, 200},
                              [](State& state) { timeSceneBuild(state, SceneId::Firework); });

const Benchmark buildGift("SceneBuild/Gift", {kPictureFloor, 200},
                          [](State& state) { timeSceneBuild(state, SceneId::Gift); });

} // namespace
} // namespace bench
