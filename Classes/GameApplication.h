// The game as the engine sees it: what happens at launch, on being hidden and on being shown again.
#pragma once

#include "Prelude.h"
#include "scene/Application.h"

namespace velmira {

class GameApplication final : public Application {
public:
    /// Installs the database and the settings, fits the screen and opens the home scene. Stops the program
    /// if the database cannot be installed.
    bool onLaunch() override;
    void onBackground() override;
    /// Resumes under the loading curtain, which opens at once.
    void onForeground() override;

    void addLock() {}
};

} // namespace velmira
