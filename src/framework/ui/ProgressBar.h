#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/Singleton.h"

namespace Tarvo {

/// The way from the current level to the next.
class ProgressBar final : public Singleton<ProgressBar> {
public:
    int maxProgression = 1000;
    Ref<Label> _currentLevelText, _nextLeveltext;
    /// Optional, all three. The button shows once the goal is reached.
    Ref<Slider> slider;
    Ref<Label> valueText;
    Ref<Object> btnUpgrade;

    /// Sets the goal, and shows the stored level anew.
    static void UpdateLevelValue(int max);
    static void UpdateProgress(int value);

    void OnStart() override { ShowLevels(); }

private:
    void ShowLevels() const;
};

}  // namespace Tarvo
