// A message from the host that slides in over the game, stays a moment and takes no touch.
#pragma once

#include <string>

namespace desktop {

/// Replaces the one that is showing.
void showAlertBanner(const std::string& message);

} // namespace desktop
