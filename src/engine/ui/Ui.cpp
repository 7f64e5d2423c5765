/*
 * Answers questions about the interface as a whole by asking the UiSystem service and its widget
 * tree. The two listings walk the widgets in drawing order and judge each by its centre alone.
 */
#include "engine/ui/Ui.h"

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"

namespace Tarvo::Ui {

bool IsPointerOver() {
    return Service<UiSystem>().IsPointerOver();
}

void SetClickFeedback(std::function<void()> feedback) {
    Service<UiSystem>().clickFeedback = std::move(feedback);
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const auto& [widget, inherited] : Service<UiSystem>().widgets.Shown()) {
        const auto* label = dynamic_cast<const Label*>(widget);
        // The two alphas multiply, so either one at 0 hides the text.
        if (!label || label->color.a * label->style.color.a <= 0) continue;
        // A label that is half scrolled away still counts while its object's position is inside
        // the clip.
        if (inherited.clip.Contains(Vec2(label->Owner().Position()))) texts.push_back(label->Text());
    }
    for (const Ref<WorldLabel>& label : Service<UiSystem>().worldLabels) texts.push_back(label->Text());
    std::erase(texts, "");
    return texts;
}

std::vector<ButtonInfo> VisibleButtons() {
    WidgetTree& widgets = Service<UiSystem>().widgets;
    const ClipRect screen{{0, 0}, Screen::Size()};
    std::vector<ButtonInfo> buttons;
    // The loop needs its own copy, because CatcherAt calls Shown, which clears and refills the
    // tree's vector.
    for (const ShownWidget& shown : std::vector(widgets.Shown())) {
        const auto* button = dynamic_cast<const Button*>(shown.widget);
        if (!button) continue;
        const Vec2 center(button->Owner().Position());
        const Widget* catcher = widgets.CatcherAt(center);
        // The catcher may be another widget than the button, so the test compares the Button that
        // GetAbove finds from the catcher's object.
        const bool reached = catcher && catcher->Owner().GetAbove<Button>().Get() == button;
        buttons.push_back({button->Owner().name, center, button->interactable, reached && screen.Contains(center)});
    }
    return buttons;
}

}  // namespace Tarvo::Ui
