// Dress-up: three boxes of things to wear, a button for a random outfit, and snapshots for the wall.
#pragma once

#include "scenes/BoxColumn.h"
#include "scenes/DressingRoom.h"

#include <optional>

namespace engine {
class SkeletonNode;
}

namespace velmira {

class Clothes;

/// A visit starts without an outfit, in the dye and hair of the make-over if it comes from there. Every
/// choice goes to the table petmodel at once.
class PetDress final : public DressingRoom {
public:
    // A box's tag, and a snapshot's, is this plus its number, which starts at 1.
    static constexpr int kBoxTag = 180;
    static constexpr int kPhotoTag = 220;

    static PetDress* create() { return createAndInit<PetDress>(); }
    static Scene* createScene() { return Scene::createWith(create()); }

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void backAction() override;
    void nextAction() override;
    /// Hangs a snapshot of the pet in the next frame.
    void saveAction() override;
    /// Pays nothing, and may pick what has not been bought.
    void randomAction() override;

    /// Makes room for the bar of a box that opens, or puts all boxes back.
    void onBoxIcon(int index, bool opening);

private:
    void addPet();
    void showMakeOver();
    void onItem(int number);
    void wear(const Clothes& category, int number);

    std::optional<BoxColumn> boxes_;
    int currentBox_ = 0;
    /// Counted from 0.
    int nextFrame_ = 0;
    SkeletonNode* skeleton_ = nullptr;
    /// One for each box.
    RefVector<Clothes> categories_;
    /// Holds the pet alone, for the snapshots.
    Layer* modelLayer_ = nullptr;
};

} // namespace velmira
