// The game's two fonts.
#pragma once

#include <string_view>

namespace velmira::font {

/// For coins and prices.
inline constexpr std::string_view kNumbers = "roboto-slab.bold.ttf";
inline constexpr std::string_view kMessages = "ARIAL_ROUNDED_MT_EXTRABOLD_2.TTF";

} // namespace velmira::font
