// Three category boxes above each other at the right edge of a scene, which make room for the one that opens.
#pragma once

#include "Prelude.h"

#include <array>
#include <functional>
#include <string_view>

namespace velmira {

class IconBoxLayer;
class ParentScene;

/// The boxes are the scene's children. While they make room or come back, the scene takes no touches.
class BoxColumn final {
public:
    static constexpr int kSize = 3;
    static constexpr float kSpacing = 150;

    /// `name` is the prefix of the boxes' tables and pictures. Their indices run upwards from `firstIndex`,
    /// and each is tagged `tagBase` plus its index. The callbacks are those of IconBoxLayer.
    BoxColumn(ParentScene& scene, std::string_view name, int firstIndex, int tagBase,
              const std::function<void(int index, bool opening)>& onBox,
              const std::function<void(int number)>& onItem);

    /// Slides the other boxes off the screen, and this one down to `sink` below the lowest place.
    void makeRoomFor(int index, float sink = 0);
    void comeBack();

    void placeOffScreen();
    void slideOut(float seconds);
    void slideIn(float wait, float seconds);
    void setVisible(bool visible);

private:
    ParentScene& scene_;
    /// From the bottom up.
    std::array<IconBoxLayer*, kSize> boxes_{};
};

} // namespace velmira
