#pragma once

#include "engine/ui/Label.h"
#include "samples/turning/EvaluatingPanel.h"
#include "samples/turning/GUIEventDispatcher.h"

namespace TurningSample {

/// Shows and hides the parts of the HUD as the events of the work stages come by.
class CanvasController final : public Component {
public:
    Ref<Object> turningToolsGroup, colorPaintingToolsGroup, decalPaintingToolsGroup;
    Ref<Object> nextStateButton, resetStateButton;  ///< Each with a Button.
    Ref<Object> resultText;
    Ref<EvaluatingPanel> evaluatingPanel;
    Ref<Object> tryAgain;
    Ref<Label> moneyText;

    void EnableStateButtons(bool flag);
    static void SetActiveTarget(Object& target, bool flag) { target.SetActive(flag); }
    static void SetText(Label& label, std::string_view str) { label.SetText(str); }

    void OnCreate() override;
    /// Drops the handlers of every component, so that the next scene registers afresh.
    void OnDestroy() override;

private:
    template <auto method>
    void On(GUIEventID id) {
        GUIEventDispatcher::Instance().RegisterEvent(id, EventHandler::Of<method>(*this));
    }

    template <Ref<Object> CanvasController::*part, bool flag>
    void SetShown(const EventParam&) {
        SetActiveTarget(*(this->*part), flag);
    }

    template <bool flag>
    void SetButtons(const EventParam&) {
        EnableStateButtons(flag);
    }

    void OnStartLevel(const EventParam&);
    void OnStartEvaluating(const EventParam& accuracy);
    void OnUpdateMoney(const EventParam& money);
};

}  // namespace TurningSample
