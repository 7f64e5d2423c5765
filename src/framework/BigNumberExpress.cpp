/*
 * Shortens a number by the first unit it reaches, trying the largest first; anything below 1000,
 * negative numbers included, is written out in full.
 */
#include "framework/BigNumberExpress.h"

#include <fmt/format.h>

namespace Tarvo::BigNumberExpress {

std::string NumberToExpression(std::int64_t n) {
    constexpr std::pair<std::int64_t, char> kUnits[] = {{1'000'000'000, 'b'}, {1'000'000, 'm'}, {1000, 'k'}};
    for (const auto& [unit, letter] : kUnits) {
        if (n >= unit) return fmt::format("{:.2f}{}", static_cast<float>(n) / static_cast<float>(unit), letter);
    }
    return std::to_string(n);
}

}  // namespace Tarvo::BigNumberExpress
