#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/routines/RoutineHost.h"

namespace Tarvo {

class Collider;
class Object;
struct ComponentType;
struct Contact;

/// The callbacks that are only delivered to components that override them, as bits.
enum class Hook : std::uint8_t {
    Frame = 1,
    PhysicsStep = 2,
    LateFrame = 4,
    Moved = 8,
    ContactEdge = 16,  ///< Begin or end.
    ContactStay = 32,
    TriggerEdge = 64,
    TriggerStay = 128,
};

/// Behaviour attached to an Object with Object::Add. Components are copied with their object by their copy
/// constructor, so they point at each other with Refs and wrap running state in Transient.
class Component : public RoutineHost {
public:
    /// Not yet known in the constructor.
    Object& Owner() const { return *owner_; }

    /// A disabled component gets no start, frame or step callbacks. Its routines and contacts go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    /// Created, enabled and on an object that is active in the scene.
    bool IsLive() const { return life_.live; }

    /// Destroys this component, not its object, at the end of the frame.
    void Remove();

    bool Overrides(Hook hook) const;

    /// Once, when the object is first active. Every field that the scene sets is set by then.
    virtual void OnCreate() {}
    /// Whenever IsLive changes.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first frame or step.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After every OnFrame, routine, tween and animation of the frame.
    virtual void OnLateFrame() {}
    /// Only if OnCreate has run.
    virtual void OnDestroy() {}

    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    virtual void OnTriggerBegin(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerEnd(Collider&) {}

    /// For components that mirror the pose elsewhere: the world pose has changed since it was last read. Only take a
    /// note here; the scene is in mid-change.
    virtual void OnMoved() {}
    /// The object, or one above it, has a new parent.
    virtual void OnReparented() {}
    virtual void OnLayerChanged() {}

protected:
    Component() = default;
    Component(const Component& original) : RoutineHost(original), enabled_(original.enabled_) {}

private:
    friend class Object;
    friend class World;

    bool CanStartRoutines() const final;
    void Refresh();
    void Retire();

    struct Life {
        bool created = false, live = false, started = false, retired = false;
        bool ticking = false;  ///< Live and started.
    };

    Object* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::uint64_t serial_ = 0;  ///< Order of creation.
    bool enabled_ = true;
    Life life_;
};

}  // namespace Tarvo
