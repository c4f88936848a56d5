/*
 * Sends log lines to one process-wide sink, or to standard error while none is set. Failed checks
 * take the same path through write, but fatal goes straight to standard error without the sink or
 * its lock.
 */
#include "core/Log.h"

#include "core/Singleton.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine::log {
namespace {

struct Output {
    std::mutex mutex;
    Sink sink;
};

std::string_view nameOf(Level level) {
    // Indexed by the enum's value, so the order here must match that of Level.
    constexpr std::string_view kNames[] = {"debug", "info", "warning", "error", "bad file", "assertion"};
    return kNames[static_cast<int>(level)];
}

} // namespace

void write(Level level, std::string_view tag, std::string_view text) {
    auto& output = immortal<Output>();
    // The lock stays held while the sink runs, so calls from several threads reach it one at a
    // time. The mutex is not recursive, which is why a sink must not log.
    const std::lock_guard lock(output.mutex);
    if (output.sink)
        output.sink(level, tag, text);
    else
        print(level, tag, text);
}

void setSink(Sink sink) {
    auto& output = immortal<Output>();
    const std::lock_guard lock(output.mutex);
    output.sink = std::move(sink);
}

void print(Level level, std::string_view tag, std::string_view text) {
    // Read once, on the first call; a later change to the environment has no effect.
    static const bool debugging = std::getenv("VELMIRA_DEBUG") != nullptr;
    if (level == Level::Debug && !debugging)
        return;
    const std::string line = tag.empty() ? fmt::format("{}: {}\n", nameOf(level), text)
                                         : fmt::format("{} [{}]: {}\n", nameOf(level), tag, text);
    std::fputs(line.c_str(), stderr);
}

bool check(bool condition, std::string_view message) {
    if (!condition)
        write(Level::Assertion, {}, message);
    return condition;
}

void fatal(std::string_view message) {
    std::fputs(fmt::format("fatal: {}\n", message).c_str(), stderr);
    // _Exit need not flush open streams, so that is done first.
    std::fflush(nullptr);
    // Other threads are still at work, so static destructors must not run.
    std::_Exit(EXIT_FAILURE);
}

} // namespace engine::log
