/*
 * Takes a component through its life and delivers the callbacks that go with each change. Refresh
 * compares what the switches ask for with what life_ records and acts on the difference. Retire is
 * the one-way end, after which Refresh does nothing.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace Tarvo {

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (owner_ && life_.created) Refresh();
}

void Component::Remove() {
    World::Current().Doom(*this);
}

bool Component::CanStartRoutines() const {
    return owner_ && owner_->IsActiveInScene() && !life_.retired;
}

// Every callback here may flip the switches again, so each step looks at them afresh.
void Component::Refresh() {
    if (life_.retired) return;
    if (!life_.created && owner_->IsActiveInScene()) {
        life_.created = true;
        OnCreate();
    }

    const bool live = life_.created && enabled_ && owner_->IsActiveInScene();
    if (live == life_.live) return;
    // Recorded before the callbacks, so that a nested Refresh compares against the new state.
    life_.live = live;
    life_.ticking = live && life_.started;
    if (!live) {
        OnDisable();
        return;
    }
    if (!life_.started) World::Current().QueueStart(*this);
    OnEnable();
}

void Component::Retire() {
    // The flag goes up first, so a callback below can neither retire the component twice nor
    // revive it through Refresh.
    if (std::exchange(life_.retired, true)) return;
    StopAllRoutines();
    life_.ticking = false;
    if (std::exchange(life_.live, false)) OnDisable();
    if (life_.created) OnDestroy();
}

}  // namespace Tarvo
