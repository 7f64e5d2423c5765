#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Vector.h"

/// The buttons as a player sees them, by their objects' names.
namespace Tarvo::Playtest {

bool IsButtonShown(std::string_view name);
/// The centre of the first button of that name that is enabled and that a finger can reach.
std::optional<Vec2> ButtonToPress(std::string_view name);

inline bool IsResultScreenOpen() {
    return IsButtonShown("Continue");
}

}  // namespace Tarvo::Playtest
