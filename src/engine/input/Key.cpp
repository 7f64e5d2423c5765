/*
 * Finds a Key by its name through arithmetic on the enum's order, so letters, digits and the names
 * from Left onward must each stay in one unbroken run.
 */
#include "engine/input/Key.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace Tarvo {

std::optional<Key> KeyNamed(std::string_view name) {
    static constexpr std::array<std::string_view, 13> kFromLeft{
        "left", "right", "up",      "down", "space",       "return",      "escape",
        "tab",  "shift", "control", "alt",  "rightbutton", "middlebutton"};
    // Catches a key added without a name, but not a wrong order: "up" is at index 2 and so becomes
    // Left + 2, which is Up.
    static_assert(static_cast<int>(Key::Left) + kFromLeft.size() == static_cast<int>(Key::Count));
    const auto after = [](Key first, auto places) { return static_cast<Key>(static_cast<int>(first) + places); };

    std::string lower(name);
    // std::tolower is undefined for negative values, which a plain char may hold.
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return after(Key::A, lower[0] - 'a');
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9') return after(Key::Digit0, lower[0] - '0');
    const auto* found = std::ranges::find(kFromLeft, lower);
    if (found == kFromLeft.end()) return std::nullopt;
    return after(Key::Left, found - kFromLeft.begin());
}

}  // namespace Tarvo
