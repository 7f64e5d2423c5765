#pragma once

#include <string_view>

namespace Tarvo {

/// What draw lists are drawn with, on every platform.
inline constexpr std::string_view kGraphicsApi = "OpenGL ES 3.0";

}  // namespace Tarvo
