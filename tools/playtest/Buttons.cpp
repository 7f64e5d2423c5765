/*
 * Looks buttons up by name among those that the UI reports as visible.
 */
#include "playtest/Buttons.h"

#include "engine/ui/Ui.h"

namespace Tarvo::Playtest {

bool IsButtonShown(std::string_view name) {
    return std::ranges::any_of(Ui::VisibleButtons(), [name](const auto& button) { return button.name == name; });
}

// A disabled or unreachable button is passed over, so a later one of the same name can still be
// given.
std::optional<Vec2> ButtonToPress(std::string_view name) {
    for (const Ui::ButtonInfo& button : Ui::VisibleButtons()) {
        if (button.name == name && button.enabled && button.reachable) return button.center;
    }
    return std::nullopt;
}

}  // namespace Tarvo::Playtest
