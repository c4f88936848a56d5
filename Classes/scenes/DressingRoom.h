// What the make-over and dress-up share: the selected pet's dressing room, its photo frames and its music.
#pragma once

#include "framework/ParentScene.h"

#include <array>

namespace velmira {

class DressingRoom : public ParentScene {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onKeyReleasedCallBack(Key) override { backHome(); }

protected:
    // Design points.
    static constexpr Vec2 kPetPoint{480, 80};
    static constexpr std::array<Vec2, 4> kFramePoints{{{116, 437}, {300, 553}, {682, 542}, {730, 405}}};
    /// Between the back and the front of a frame.
    static constexpr int kPhotoZ = 1;
    static constexpr int kPetZ = 10;

    /// Lets every area of the table `block<name>` pay its coin again in this visit.
    void openCoinAreas(std::string name);
    /// Notes in the table petmodel the number of a part ("hair", "headwear", ...), for all later scenes.
    void storePart(std::string_view part, int number) const;

    std::string pet_;

private:
    void addFrames(std::string_view folder);
};

} // namespace velmira
