#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace Tarvo {

/// Something that play cannot go on from. Programs print its one line and exit with a non-zero status.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Tarvo
