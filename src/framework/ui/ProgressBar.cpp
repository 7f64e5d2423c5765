/*
 * Shows the level, the next level and the progress between them. The static calls work on the
 * single instance: UpdateLevelValue sets the goal, against which UpdateProgress then measures.
 */
#include "framework/ui/ProgressBar.h"

#include <fmt/format.h>

#include "framework/GameManager.h"

namespace Tarvo {

void ProgressBar::UpdateLevelValue(int max) {
    ProgressBar& bar = Instance();
    bar.maxProgression = max;
    bar.ShowLevels();
    if (bar.slider) bar.slider->max = static_cast<float>(max);
}

void ProgressBar::UpdateProgress(int value) {
    const ProgressBar& bar = Instance();
    // Anything beyond the goal counts as the goal: 1200 of 1000 shows "1000/1000" and brings up
    // the button. Negative values pass unchanged.
    value = std::min(value, bar.maxProgression);
    if (bar.btnUpgrade) bar.btnUpgrade->SetActive(value == bar.maxProgression);
    if (bar.valueText) bar.valueText->SetText(fmt::format("{}/{}", value, bar.maxProgression));
    if (bar.slider) bar.slider->value = static_cast<float>(value);
}

void ProgressBar::ShowLevels() const {
    const int level = GameManager::CurrentLevel();
    _currentLevelText->SetText(std::to_string(level));
    // At the largest int the sum stays put instead of wrapping round.
    _nextLeveltext->SetText(std::to_string(SaturatingAdd(level, 1)));
}

}  // namespace Tarvo
