#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Tarvo {

/// Nothing unless the whole text is a decimal number from `low` to `high`.
template <class T>
std::optional<T> ParseNumber(std::string_view text, T low, T high) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc() && stop == end && value >= low && value <= high) return value;
    return std::nullopt;
}

}  // namespace Tarvo
