#pragma once

#include "engine/core/Error.h"
#include "engine/input/Input.h"

/// The fingers on the screen by number, oldest first.
namespace Tarvo::TouchUtility {

inline constexpr bool Enabled = true;

inline int TouchCount() {
    return Count(Input::Touches());
}

inline Touch GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) Fail("There is no touch {}: {} fingers are down", index, TouchCount());
    return Input::Touches()[index];
}

}  // namespace Tarvo::TouchUtility
