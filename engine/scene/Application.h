// What the engine tells the game about the life of the process.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    /// Once, when there is a GL surface. False ends the program.
    virtual bool onLaunch() = 0;
    /// The host has hidden the game, or shows it again.
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

} // namespace engine
