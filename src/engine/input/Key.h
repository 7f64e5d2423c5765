#pragma once

#include <optional>
#include <string_view>

namespace Tarvo {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Left, Right, Up, Down, Space, Return, Escape, Tab, Shift, Control, Alt,
    RightButton, MiddleButton,  ///< The mouse's other buttons behave like keys.
    Count
};
// clang-format on

/// "r", "7", "space", "left", "middlebutton" and so on, in any case.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace Tarvo
