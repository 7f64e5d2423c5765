/*
 * Keeps named floats in a list searched by name, and tests transition conditions against them. A
 * name never set reads as 0, so a condition made by When::Off holds before its flag is first set.
 */
#include "engine/animation/Parameters.h"

#include <algorithm>

namespace Tarvo {

float Parameters::Get(std::string_view name) const {
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    return found != entries_.end() ? found->value : 0;
}

void Parameters::Set(std::string_view name, float value) {
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    if (found != entries_.end()) {
        found->value = value;
    } else {
        entries_.push_back({std::string(name), value});
    }
}

bool Parameters::Pass(const std::vector<Condition>& conditions) {
    // Everything is checked before a trigger is reset, so a failed test leaves its triggers set
    // for later. An empty list passes.
    if (std::ranges::any_of(conditions, [this](const Condition& c) { return Holds(c) == c.negated; })) return false;
    for (const Condition& condition : conditions) {
        if (condition.test == Condition::Test::Fired) Set(condition.parameter, 0);
    }
    return true;
}

// Ignores negated; Pass applies it by comparing it with this result.
bool Parameters::Holds(const Condition& condition) const {
    const float value = Get(condition.parameter);
    switch (condition.test) {
        case Condition::Test::Equals: return value == condition.value;
        case Condition::Test::Above: return value > condition.value;
        case Condition::Test::Below: return value < condition.value;
        case Condition::Test::Fired: return value != 0;
    }
    return false;
}

}  // namespace Tarvo
