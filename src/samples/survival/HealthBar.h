#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace SurvivalSample {
using namespace Tarvo;

/// A filled bar with its percentage, for health and for food.
class HealthBar final : public Component {
public:
    Ref<Image> ImgHealthBar;
    Ref<Label> TxtHealth;
    int Min = 0, Max = 0;

    int CurrentValue() const { return mCurrentValue; }
    float CurrentPercent() const { return mCurrentPercent; }

    /// Nothing changes when `value` is the value shown already, which at first is 0.
    void SetValue(int value);

private:
    int mCurrentValue = 0;
    float mCurrentPercent = 0;  ///< A fraction, 0 to 1 for values inside the range.
};

}  // namespace SurvivalSample
