#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

/// The widgets as a whole.
namespace Tarvo::Ui {

/// Whether the pointer is over a button, an interactive widget or a modal panel. The answer holds for the whole frame,
/// even if a click has hidden the button since.
bool IsPointerOver();

/// Called at every click of any button, before its own `onClick`, until the engine shuts down.
void SetClickFeedback(std::function<void()> feedback);

/// The texts of the labels that are shown and not empty: the screen's in drawing order, then the world's.
std::vector<std::string> VisibleTexts();

struct ButtonInfo {
    std::string name;  ///< Its object's.
    Vec2 center;
    bool enabled = false;
    bool reachable = false;  ///< The centre is on the screen, and neither clipped nor covered by another catcher.
};

std::vector<ButtonInfo> VisibleButtons();

}  // namespace Tarvo::Ui
