#pragma once

#include <string_view>

/// The GLSL that draws a QuadList. Every kind of quad is a signed distance to an edge, smoothed over one pixel.
namespace Tarvo::QuadShaders {

extern const std::string_view kVertex;
extern const std::string_view kFragment;

}  // namespace Tarvo::QuadShaders
