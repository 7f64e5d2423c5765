/*
 * Owns every object and drives the life of components: they are enlisted, refreshed, started,
 * called each step or frame, and finally retired and swept. Serial numbers give the order for
 * refreshing and starting. Listener lists and roots hold plain pointers into what the objects own,
 * so destruction is queued by Doom and carried out in DestroyDoomed, which clears those pointers
 * before it frees anything.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Tarvo {

Object& World::Create(std::string name, Object* parent) {
    Object& object = Adopt(std::unique_ptr<Object>(new Object(std::move(name))), parent);
    // Only new objects get this here. Adopt leaves it alone, which is what keeps a copied tree
    // dormant until UpdateActivity.
    object.activeInScene_ = !parent || parent->activeInScene_;
    return object;
}

Object& World::Adopt(std::unique_ptr<Object> object, Object* parent) {
    object->LinkTo(parent);
    return *objects_.emplace_back(std::move(object));
}

void World::Enlist(Component& component) {
    // Replaces the serial a copy took over from its original, which CopyDormant has used for
    // sorting by then.
    component.serial_ = ++componentsMade_;
    if (component.Overrides(Hook::PhysicsStep)) stepListeners_.push_back(&component);
    if (component.Overrides(Hook::Frame)) frameListeners_.push_back(&component);
    if (component.Overrides(Hook::LateFrame)) lateListeners_.push_back(&component);
}

void World::Refresh(std::vector<Component*> components) {
    if (assembling_ > 0) {
        deferred_.insert(deferred_.end(), components.begin(), components.end());
        return;
    }
    std::ranges::sort(components, {}, &Component::serial_);
    for (Component* component : components) component->Refresh();
}

void World::Assemble(const std::function<void()>& build) {
    ++assembling_;
    build();
    // Only the outermost call flushes. The count drops first, or Refresh would defer everything
    // again, and the list is emptied before any callback can add to it.
    if (--assembling_ == 0) Refresh(std::exchange(deferred_, {}));
}

void World::RunStarts() {
    // An OnStart may queue further components, so this repeats until none are left.
    while (!unstarted_.empty()) {
        std::vector<Component*> batch;
        for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
            if (component) batch.push_back(component.Get());
        }
        std::ranges::sort(batch, {}, &Component::serial_);
        for (Component* component : batch) {
            // Checked again for each one, as an earlier OnStart in the batch may have changed it.
            // A component queued twice starts once.
            if (!component->life_.live || component->life_.started) continue;
            component->life_.started = component->life_.ticking = true;
            component->OnStart();
        }
    }
}

void World::Call(const std::vector<Component*>& listeners, void (Component::*callback)()) {
    // By index: callbacks add components. None is removed before the end of the frame.
    for (std::size_t i = 0, count = listeners.size(); i < count; ++i) {
        Component* component = listeners[i];
        if (component->life_.ticking) (component->*callback)();
    }
}

void World::RunPhysicsStep() {
    // Cleared before the starts, so that moves made in OnStart count towards this step. After
    // several steps in a frame only the last one's moves remain.
    movedByStep_.clear();
    RunStarts();
    Call(stepListeners_, &Component::OnPhysicsStep);
}

void World::RunFrame() {
    RunStarts();
    Call(frameListeners_, &Component::OnFrame);
}

void World::RunLateFrame() {
    RunStarts();
    Call(lateListeners_, &Component::OnLateFrame);
}

void World::MarkForEasing() {
    for (const Ref<Object>& object : movedByStep_) {
        if (object && object->WasMovedByStep()) object->MarkForEasing();
    }
}

void World::Doom(Object& object, float afterSeconds) {
    constexpr double kSlack = 1e-5;
    // The slack absorbs rounding: 0.1f is slightly more than 0.1, which could otherwise put off
    // the end by a frame.
    doomedObjects_.push_back({object, Service<Detail::TimeState>().now + afterSeconds - kSlack});
}

void World::DestroyDoomed() {
    const double now = Service<Detail::TimeState>().now;
    // OnDestroy may doom others, which go in the same frame.
    while (true) {
        std::vector<Ref<Object>> objects;
        // Due entries leave the queue before any callback runs, so whatever OnDestroy dooms is
        // picked up by the next pass.
        std::erase_if(doomedObjects_, [&](const DoomedObject& doomed) {
            if (doomed.object && doomed.when <= now) objects.push_back(doomed.object);
            return !doomed.object || doomed.when <= now;
        });
        const std::vector<Ref<Component>> components = std::exchange(doomedComponents_, {});
        if (objects.empty() && components.empty()) return;

        for (const Ref<Component>& component : components) {
            if (component) component->Retire();
        }
        for (const Ref<Object>& object : objects) Retire(*object);
        Sweep(objects, components);
    }
}

void World::Unload(bool spareKept) {
    const auto leaves = [spareKept](const Object* root) { return !(spareKept && root->kept_); };
    // Repeated because an OnDestroy may add new roots.
    while (std::ranges::any_of(roots, leaves)) {
        for (Object* root : roots) {
            if (leaves(root)) Doom(*root, 0);
        }
        DestroyDoomed();
    }
}

void World::Abandon() {
    stepListeners_.clear();
    frameListeners_.clear();
    lateListeners_.clear();
    roots.clear();
    objects_.clear();
}

void World::MarkRetired(Object& object) {
    object.retired_ = true;
    object.activeInScene_ = false;
    for (Object* child : object.children_) MarkRetired(*child);
}

void World::Retire(Object& object) {
    // The whole subtree is marked first, so no component retires while part of it still counts as
    // active.
    MarkRetired(object);
    for (Component* component : object.ComponentsBelow(Search::All)) component->Retire();
}

void World::Sweep(const std::vector<Ref<Object>>& objects, const std::vector<Ref<Component>>& components) {
    // Once more, for whatever the last callbacks have hung under the dying.
    for (const Ref<Object>& object : objects) Retire(*object);

    // Has to precede the freeing below, since the test reads each component.
    for (auto* listeners : {&stepListeners_, &frameListeners_, &lateListeners_}) {
        std::erase_if(*listeners, [](const Component* component) { return component->life_.retired; });
    }
    for (const Ref<Component>& component : components) {
        if (!component) continue;
        std::erase_if(component->Owner().components_, [](const auto& owned) { return owned->life_.retired; });
    }
    // Unlinked while they still exist. Their descendants need no unlinking, as the retired flag
    // removes them along with their ancestors.
    for (const Ref<Object>& object : objects) object->Unlink();
    std::erase_if(objects_, [](const auto& object) { return object->retired_; });
}

}  // namespace Tarvo
