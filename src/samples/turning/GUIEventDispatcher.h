#pragma once

#include <map>
#include <variant>
#include <vector>

#include "engine/scene/Component.h"

namespace TurningSample {

using namespace Tarvo;

enum class GUIEventID {
    StartLevel,
    EnterTurning,
    ExitTurning,
    EnterColorPainting,
    ExitColorPainting,
    EnterDecalPainting,
    ExitDecalPainting,
    StartEvaluating,  ///< With the accuracy as a float, 0 to 1.
    LetTryAgain,
    CanRestartOrGoNext,
    UpdateMoney,  ///< With the money as a number.
};

using EventParam = std::variant<std::monostate, int, float>;

/// A method of a component. Unlike a std::function it can be compared, and knows when its component is gone.
struct EventHandler {
    template <auto method, class T>
    static EventHandler Of(T& component) {
        return {&component, [](Component& self, const EventParam& param) { (static_cast<T&>(self).*method)(param); }};
    }

    bool operator==(const EventHandler&) const = default;

    Ref<Component> target;
    void (*run)(Component&, const EventParam&) = nullptr;
};

/// Carries the workshop's events to its panels. It outlives scenes.
class GUIEventDispatcher {
public:
    static GUIEventDispatcher& Instance();

    /// Handlers run in the order in which they were registered, and as often.
    void RegisterEvent(GUIEventID id, const EventHandler& handler);
    /// Removes its last registration.
    void RemoveEvent(GUIEventID id, const EventHandler& handler);
    /// What a handler registers or removes counts from the next event on.
    void NotifyEvent(GUIEventID id, const EventParam& param = {});
    void ClearEvent() { allCallbacks_.clear(); }

private:
    std::map<GUIEventID, std::vector<EventHandler>> allCallbacks_;
};

}  // namespace TurningSample
