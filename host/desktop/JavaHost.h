// Runs host.jar, whose services register themselves with the game's library, and serves their requests.
#pragma once

#include <filesystem>
#include <memory>

namespace desktop {

class JavaMachine;

class JavaHost final {
public:
    struct Folders {
        std::filesystem::path content;
        std::filesystem::path data;
        std::filesystem::path storage; ///< Where the photo album goes.
    };

    /// What the services ask of the program, always on the game's thread.
    class Delegate {
    public:
        virtual void alert(const std::string& message) = 0;
        virtual void openUrl(const std::string& address) = 0;
        virtual void setMultiTouch(bool /*enabled*/) {}
        virtual bool grantsPermissions() { return true; }

    protected:
        virtual ~Delegate() = default;
    };

    /// Null, after a line in the log, when Java cannot be started: the game then plays on its fallbacks.
    static std::unique_ptr<JavaHost> start(const Folders& folders, Delegate& delegate);
    explicit JavaHost(const Folders& folders);
    ~JavaHost();

    /// Waits until the services have given every answer that they owe, which makes a run repeatable.
    void settle();

private:
    std::unique_ptr<JavaMachine> machine_;
};

} // namespace desktop
