// The node tags and z-orders that more than one class knows.
#pragma once

namespace velmira::tag {

// The buttons of the two button bars.
inline constexpr int kBack = 100;
inline constexpr int kSettingsPanel = 101;
inline constexpr int kNext = 102;
inline constexpr int kHome = 105;
inline constexpr int kMap = 106;
inline constexpr int kMusic = 108;
inline constexpr int kMoreGames = 109;
inline constexpr int kPhoto = 112;
inline constexpr int kSettings = 113;
inline constexpr int kRate = 115;
inline constexpr int kConfirm = 119;
inline constexpr int kApplyAll = 121;
inline constexpr int kRandom = 122;

// The items of the two option bars. An item's tag is kOptionItem plus its option's number.
inline constexpr int kOptionItem = 50;
inline constexpr int kSelectionFrame = 200;
inline constexpr int kPriceBadge = 500;

inline constexpr int kBackdrop = 90;
/// The particle effect of a scene or bar; the next one replaces it.
inline constexpr int kParticles = 800;
inline constexpr int kPopup = 2000;
inline constexpr int kTouchBlocker = 3500;
inline constexpr int kResumeOverlay = 20000;

} // namespace velmira::tag

namespace velmira::zorder {

inline constexpr int kBackground = -1;
inline constexpr int kCoinBar = 20;
inline constexpr int kRubGrid = 20;
inline constexpr int kButtonBar = 2000;
inline constexpr int kPopup = 2000;
inline constexpr int kTouchBlocker = 3500;
/// Above everything else that a scene holds.
inline constexpr int kTopmost = 32767;
inline constexpr int kResumeOverlay = 65534;

} // namespace velmira::zorder
