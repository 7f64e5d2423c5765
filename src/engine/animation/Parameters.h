#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tarvo {

/// A test of one animator parameter. Make it with the functions in When.
struct Condition {
    enum class Test { Equals, Above, Below, Fired };

    std::string parameter;
    Test test = Test::Equals;
    float value = 0;
    bool negated = false;

    Condition operator!() const { return {parameter, test, value, !negated}; }
};

namespace When {
inline Condition Equals(std::string parameter, int value) {
    return {std::move(parameter), Condition::Test::Equals, static_cast<float>(value)};
}
inline Condition Off(std::string parameter) {
    return Equals(std::move(parameter), 0);
}
inline Condition On(std::string parameter) {
    return !Off(std::move(parameter));
}
inline Condition Above(std::string parameter, float value) {
    return {std::move(parameter), Condition::Test::Above, value};
}
inline Condition Below(std::string parameter, float value) {
    return {std::move(parameter), Condition::Test::Below, value};
}
/// The transition that it lets through resets the trigger.
inline Condition Fired(std::string trigger) {
    return {std::move(trigger), Condition::Test::Fired};
}
}  // namespace When

/// Named numbers, which stand for bools and triggers too. One that has not been set is 0.
class Parameters {
public:
    float Get(std::string_view name) const;
    void Set(std::string_view name, float value);

    /// Whether all hold. If so, the triggers among them are used up.
    bool Pass(const std::vector<Condition>& conditions);

private:
    struct Entry {
        std::string name;
        float value;
    };

    bool Holds(const Condition& condition) const;

    std::vector<Entry> entries_;
};

}  // namespace Tarvo
