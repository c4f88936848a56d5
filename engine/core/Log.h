// The log: lines for developers, never shown to the player. Any thread may write.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine::log {

enum class Level {
    Debug,
    Info,
    Warning,
    Error,
    BadFile,   ///< A file is missing or damaged; see Files::reportBad.
    Assertion, ///< The code was used wrongly. The program goes on.
};

using Sink = std::function<void(Level, std::string_view tag, std::string_view text)>;

void write(Level level, std::string_view tag, std::string_view text);

/// Sends every line to `sink`; an empty one restores `print`. A sink must not log.
void setSink(Sink sink);

/// The default sink: writes to standard error, Debug lines only when VELMIRA_DEBUG is set in the environment.
void print(Level level, std::string_view tag, std::string_view text);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, {}, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, {}, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, {}, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, {}, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs `message` as an assertion unless `condition` holds, and returns the condition.
bool check(bool condition, std::string_view message);

/// Prints the message and ends the process with a failure status.
[[noreturn]] void fatal(std::string_view message);

} // namespace engine::log
