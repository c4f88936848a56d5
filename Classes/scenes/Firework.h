// The firework show: twelve rounds of rockets that burst at a tap, and hearts for the number of bursts.
#pragma once

#include "framework/ParentScene.h"

namespace engine {
class Slider;
}

namespace velmira {

class FireworkPauseMenu;

/// The first round waits for its tap, which starts an interlude; the others follow by the clock.
class Firework final : public ParentScene {
public:
    /// Plus the rocket's number in its round, from 1.
    static constexpr int kRocketTags = 500;
    /// Plus the pet's place in the row, from 0.
    static constexpr int kPetTags = 550;

    static Firework* create() { return createAndInit<Firework>(); }
    static Scene* createScene() { return Scene::createWith(create()); }

    static int heartsFor(int bursts);

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onKeyReleasedCallBack(Key) override { backHome(); }
    /// Opens the hearts reward and pays it.
    void confirmAction() override;

    /// The round launched last; 0 before the first.
    int currentRound() const { return currentRound_; }

private:
    void addPets();
    void addProgressBar();

    void fireworkPlay();
    void launchRocket(int number, int count, float wait);
    void onRocketArrived(int round);
    void onFirework(Node& rocket);
    void addBurst(int id, Vec2 position);
    void startProgress();
    void updateSlider();

    void startInterlude();
    void endInterlude();
    void playDisplay(int tag);
    void showHappy();

    void setShowPaused(bool paused);
    bool isWaitingForFirstTap() const;
    bool canReplayRound() const;
    void enterBackFire();
    void resumeFire();
    void clearRound();
    void replayRound();
    void relaunch();

    Slider* slider_ = nullptr;
    FireworkPauseMenu* pauseMenu_ = nullptr;
    int nextRound_ = 1;
    int currentRound_ = 0;
    int fireNum_ = 0;
    bool isInterlude_ = false;
};

} // namespace velmira
