/*
 * Gives complete Environment values, naming only the fields that differ, so assigning one also
 * resets the other fields to their defaults.
 */
#include "art/Skies.h"

namespace Tarvo::Art {
namespace {

// Keeps the order of the list, so the lowest colour is written first.
Gradient BottomToTop(std::initializer_list<std::uint32_t> colors) {
    Gradient gradient;
    for (const std::uint32_t rgb : colors) gradient.colors.push_back(Color::Hex(rgb));
    return gradient;
}

}  // namespace

Environment DaySky() {
    // The defaults of Environment are the day look.
    return {};
}

Environment SunsetSky() {
    // Designated initialisers have to follow the order in which Environment declares its fields.
    return {.sky = BottomToTop({0xFFF1D6, 0xFFE9C8, 0xFFDDB3, 0xFF9966}),
            .sunDirection = {-0.62f, -0.62f, 0.48f},
            .sunLight = {0.72f, 0.55f, 0.34f},
            .ambientAbove = {0.55f, 0.54f, 0.66f}};
}

Environment CandySky() {
    return {.sky = BottomToTop({0xFFC6E3, 0xDDB0F0, 0xAB8DFA, 0x7D6BFF}), .ambientBelow = {0.52f, 0.40f, 0.54f}};
}

}  // namespace Tarvo::Art
