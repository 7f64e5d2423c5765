/*
 * Keeps the tree of objects, their activity and their components consistent as they change. An
 * object is listed among its parent's children or the world's roots, and parent_ decides which.
 * Activity is inherited: a change of switch or parent goes through UpdateActivity, which settles
 * the flags of the whole subtree before it hands the affected components to the World.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/scene/World.h"

namespace Tarvo {
namespace {

// The first object's own switch is not looked at, only those of the objects below it.
void CollectComponents(const Object& object, Search search, std::vector<Component*>& components) {
    for (const auto& component : object.Components()) components.push_back(component.get());
    for (const Object* child : object.Children()) {
        if (search == Search::All || child->IsActive()) CollectComponents(*child, search, components);
    }
}

}  // namespace

Object::Object(std::string objectName) : name(std::move(objectName)) {
    SkipSmoothing();
}

void Object::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    UpdateActivity();
}

void Object::UpdateActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    World::Current().Refresh(std::move(affected));
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    const bool activeInScene = active_ && !retired_ && (!parent_ || parent_->activeInScene_);
    // Nothing below can change either, so the walk ends here, as when an object is switched on
    // under an inactive parent.
    if (activeInScene == activeInScene_) return;
    activeInScene_ = activeInScene;
    SkipSmoothing();
    for (const auto& component : components_) {
        if (!activeInScene) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (Object* child : children_) child->SpreadActivity(affected);
}

void Object::Destroy(float afterSeconds) {
    World::Current().Doom(*this, afterSeconds);
}

void Object::KeepAcrossLoads() {
    SetParent(nullptr);
    kept_ = true;
}

Object& Object::SetLayer(int layer) {
    if (layer < 0 || layer > 31) Fail("\"{}\" cannot be on layer {}: layers run from 0 to 31", name, layer);
    if (layer == layer_) return *this;
    layer_ = layer;
    for (const auto& component : components_) component->OnLayerChanged();
    return *this;
}

Object& Object::SetLayerOfSubtree(int layer) {
    for (Object* child : children_) child->SetLayerOfSubtree(layer);
    return SetLayer(layer);
}

Object& Object::AddChild(std::string childName, Vec3 localPosition) {
    Object& child = World::Current().Create(std::move(childName), this);
    child.local_.position = localPosition;
    return child;
}

void Object::SetParent(const Ref<Object>& parent, Keep keep) {
    if (parent.Get() == parent_ || retired_) return;
    // A cycle would make walks up and down the tree endless. IsWithin also holds for the object
    // itself, so it cannot become its own parent.
    if (parent && parent->IsWithin(*this))
        Fail("\"{}\" cannot become a child of its own child \"{}\"", name, parent->name);

    // Read while the old parent is still linked, since the world pose depends on it.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Unlink();
    LinkTo(parent.Get());
    Invalidate();
    if (keep == Keep::WorldPose) {
        SetPose(position, rotation);
        // Each axis is put right by the factor by which the new parent stretches it.
        SetLocalScale(kOne);
        // With its own scale at one, WorldScale gives what the parents contribute. A world scale
        // of 6 under a factor of 2 becomes an own scale of 3. An axis flattened to almost nothing
        // is not divided, which would blow it up.
        const Vec3 inherited = WorldScale();
        Vec3 own = scale;
        for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(inherited[axis]) > 1e-6f) own[axis] /= inherited[axis];
        }
        SetLocalScale(own);
    }
    SkipSmoothing();
    for (Component* component : ComponentsBelow(Search::All)) component->OnReparented();
    // The old and the new parent may differ in activity, so the subtree's flags are worked out
    // again.
    UpdateActivity();
}

std::vector<Object*>& Object::Siblings() const {
    return parent_ ? parent_->children_ : World::Current().roots;
}

void Object::LinkTo(Object* parent) {
    // Set first, because Siblings picks the list by it. For the same reason Unlink erases before
    // it clears parent_.
    parent_ = parent;
    Siblings().push_back(this);
}

void Object::Unlink() {
    std::erase(Siblings(), this);
    parent_ = nullptr;
}

Object& Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) Fail("\"{}\" has {} children, none at index {}", name, ChildCount(), index);
    return *children_[index];
}

Ref<Object> Object::Find(std::string_view descendantName) const {
    for (Object* child : children_) {
        if (child->name == descendantName) return child;
        // Depth first: a match deep under the first child wins over a direct child of that name
        // further along.
        if (Ref<Object> found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The object is out of the list by now, so the index counts among the others: with three
    // others, 99 puts it last and -1 first.
    siblings.insert(siblings.begin() + std::clamp(index, 0, Count(siblings)), this);
}

Component& Object::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    Component& added = *components_.emplace_back(std::move(component));
    // Owner and type are set before anything below runs: Overrides reads type_, and Refresh reads
    // owner_.
    added.owner_ = this;
    added.type_ = &type;
    watched_ |= added.Overrides(Hook::Moved);
    for (const Hook hook : {Hook::ContactEdge, Hook::ContactStay, Hook::TriggerEdge, Hook::TriggerStay})
        hearsTouches_ |= added.Overrides(hook);
    World::Current().Enlist(added);
    // On an inactive object, OnCreate waits until the object is first activated.
    if (activeInScene_) World::Current().Refresh({&added});
    return added;
}

std::vector<Component*> Object::ComponentsBelow(Search search) const {
    std::vector<Component*> components;
    CollectComponents(*this, search, components);
    return components;
}

}  // namespace Tarvo
