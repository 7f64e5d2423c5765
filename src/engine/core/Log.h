#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace Tarvo::Log {

enum class Level { Debug, Warning };
using Sink = std::function<void(Level, std::string_view)>;

/// Replaces the sink until the engine shuts down. The usual one writes warnings to stderr, and debug lines too when
/// TARVO_DEBUG is set in the environment.
void SetSink(Sink sink);
void Write(Level level, std::string_view line);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Tarvo::Log
