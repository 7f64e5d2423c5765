#pragma once

#include <memory>
#include <type_traits>

#include "engine/scene/Component.h"

namespace Tarvo {

/// What the scene needs to know about a component class. Worked out by the compiler, so components register nothing.
struct ComponentType {
    std::unique_ptr<Component> (*copy)(const Component&);
    unsigned hooks;
};

// A member pointer names the class that declares the function. One that cannot be taken has been redeclared private.
#define TARVO_HOOK_IF_OVERRIDDEN(hook, method)                                                 \
    (requires { requires std::is_same_v<decltype(&T::method), decltype(&Component::method)>; } \
         ? 0U                                                                                  \
         : static_cast<unsigned>(Hook::hook))

template <class T>
inline constexpr ComponentType kComponentType{
    [](const Component& original) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(original));
    },
    TARVO_HOOK_IF_OVERRIDDEN(Frame, OnFrame) | TARVO_HOOK_IF_OVERRIDDEN(PhysicsStep, OnPhysicsStep) |
        TARVO_HOOK_IF_OVERRIDDEN(LateFrame, OnLateFrame) | TARVO_HOOK_IF_OVERRIDDEN(Moved, OnMoved) |
        TARVO_HOOK_IF_OVERRIDDEN(ContactEdge, OnContactBegin) | TARVO_HOOK_IF_OVERRIDDEN(ContactEdge, OnContactEnd) |
        TARVO_HOOK_IF_OVERRIDDEN(ContactStay, OnContactStay) | TARVO_HOOK_IF_OVERRIDDEN(TriggerEdge, OnTriggerBegin) |
        TARVO_HOOK_IF_OVERRIDDEN(TriggerEdge, OnTriggerEnd) | TARVO_HOOK_IF_OVERRIDDEN(TriggerStay, OnTriggerStay)};

#undef TARVO_HOOK_IF_OVERRIDDEN

inline bool Component::Overrides(Hook hook) const {
    return (type_->hooks & static_cast<unsigned>(hook)) != 0;
}

}  // namespace Tarvo
