// Advances the nodes' actions, updates and timers, and carries work from other threads to the engine thread.
#pragma once

#include "core/Ref.h"

#include <array>
#include <functional>
#include <mutex>

namespace engine {

class Task;

/// Timers are set through Node; the rest of the game only needs `post`.
class Scheduler final {
public:
    static Scheduler& get();

    /// From any thread: runs `work` on the engine thread at the start of the next frame.
    void post(std::function<void()> work);
    void runPosted();

    void add(const RefPtr<Task>& task);
    /// Advances the tasks of running nodes. A task added meanwhile starts with the next frame.
    void advance(float seconds);
    void dropEndedTasks();

private:
    std::array<RefVector<Task>, 3> tasksByPhase_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

} // namespace engine
