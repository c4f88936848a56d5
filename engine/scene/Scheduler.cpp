/*
 * Runs work handed over from other threads, and advances tasks phase by phase. A mutex guards the
 * posted work alone, so the task lists must stay on one thread. Ended tasks are skipped while
 * advancing and dropped afterwards.
 */
#include "scene/Scheduler.h"

#include "core/Singleton.h"
#include "scene/Node.h"
#include "scene/Task.h"

namespace engine {

Scheduler& Scheduler::get() {
    return immortal<Scheduler>();
}

void Scheduler::post(std::function<void()> work) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
}

void Scheduler::runPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(postedMutex_);
        // The work runs after the lock is released, so it may call `post` itself; what it posts
        // waits for the next call.
        due.swap(posted_);
    }
    for (const auto& work : due)
        work();
}

void Scheduler::add(const RefPtr<Task>& task) {
    tasksByPhase_[static_cast<int>(task->phase())].push_back(task);
}

void Scheduler::advance(float seconds) {
    // Counted before any task runs, so a task added by a callback waits, even in a later phase.
    // Indexing stays valid when such an addition reallocates the list.
    const std::array counts{tasksByPhase_[0].size(), tasksByPhase_[1].size(), tasksByPhase_[2].size()};
    for (std::size_t phase = 0; phase < counts.size(); ++phase) {
        for (std::size_t i = 0; i < counts[phase]; ++i) {
            Task* task = tasksByPhase_[phase][i];
            // Holds the node for the whole call, in case its own callback lets go of it.
            const RefPtr<Node> owner = task->owner();
            if (owner && owner->isRunning() && !owner->isPaused())
                task->advance(*owner, seconds);
        }
    }
    dropEndedTasks();
}

void Scheduler::dropEndedTasks() {
    for (auto& tasks : tasksByPhase_) {
        // A callback's captures may end or start other tasks as they go, so they go after the list is whole.
        for (const auto& task : tasks)
            if (!task->owner())
                keepForFrame(task);
        std::erase_if(tasks, [](const auto& task) { return !task->owner(); });
    }
}

} // namespace engine
