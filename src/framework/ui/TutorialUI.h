#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/Singleton.h"
#include "framework/ui/GestureHand.h"

namespace Tarvo {

/// The overlay of the menu: what to do, and how to start.
class TutorialUI final : public Singleton<TutorialUI> {
public:
    Ref<Label> hint;
    Ref<GestureHand> hand;
    Ref<Slider> slider;
    Ref<Object> button;

    static void ClickStart();
    void UpdateSlider(float value) const { slider->value = value; }
    /// A text without the hand.
    void ShowTutorial(std::string_view text) const;
    /// One of the stock hints, with its gesture.
    void ShowTutorial(int index) const;
};

}  // namespace Tarvo
