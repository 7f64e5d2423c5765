/*
 * Turns a value into a fraction for the fill and the label: with Min 0 and Max 50, 20 gives 0.4
 * and "40 %". Equal bounds give 0, which avoids a division by zero.
 */
#include "samples/survival/HealthBar.h"

#include <fmt/format.h>

namespace SurvivalSample {

void HealthBar::SetValue(int value) {
    if (value == mCurrentValue) return;
    if (Min == Max) {
        mCurrentValue = 0;
        mCurrentPercent = 0;
    } else {
        mCurrentValue = value;
        mCurrentPercent = static_cast<float>(value) / static_cast<float>(Max - Min);
    }
    if (TxtHealth) TxtHealth->SetText(fmt::format("{} %", RoundToInt(mCurrentPercent * 100)));
    if (ImgHealthBar) ImgHealthBar->fill = mCurrentPercent;
}

}  // namespace SurvivalSample
