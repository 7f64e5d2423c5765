/*
 * Drives the bar, the percentage and the reward from one rising value, a step per frame.
 */
#include "samples/turning/EvaluatingPanel.h"

#include <fmt/format.h>

#include "engine/core/Time.h"

namespace TurningSample {

Routine EvaluatingPanel::ScheduleAccuracyBarImageFillAmout(float accuracy) {
    constexpr float kOvershoot = 0.00001f;
    float shown = 0;
    while (shown < accuracy) {
        // The cap trims the last step: an accuracy of 0.9 ends at 90% and $450 after about 3
        // seconds.
        shown = std::min(shown + kFillPerSecond * Time::Delta(), accuracy + kOvershoot);
        accuracyBarImage->fill = shown;
        accuracyText->SetText(fmt::format("Accuracy: {}%", RoundToInt(shown * 100)));
        rewardMoneyText->SetText(fmt::format("+ ${}", RoundToInt(shown * kFullReward)));
        co_await NextFrame();
    }
}

}  // namespace TurningSample
