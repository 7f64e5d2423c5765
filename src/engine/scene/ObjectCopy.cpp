#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Tarvo {
namespace {

void CollectEntities(const Object& object, std::vector<const Entity*>& entities) {
    entities.push_back(&object);
    for (const auto& component : object.Components()) entities.push_back(component.get());
    for (const Object* child : object.Children()) CollectEntities(*child, entities);
}

}  // namespace

Object::Object(const Object& original)
    : Entity(original),
      name(original.name),
      tag(original.tag),
      local_(original.local_),
      watched_(original.watched_),
      hearsTouches_(original.hearsTouches_),
      active_(original.active_),
      activeInScene_(false),
      layer_(original.layer_) {
    SkipSmoothing();
}

Object& Object::CopyTree(Object* parent) const {
    Object& copy = World::Current().Adopt(std::unique_ptr<Object>(new Object(*this)), parent);
    for (const auto& original : components_) {
        Component& component = *copy.components_.emplace_back(original->type_->copy(*original));
        component.owner_ = &copy;
        component.type_ = original->type_;
        component.serial_ = original->serial_;
    }
    for (const Object* child : children_) child->CopyTree(&copy);
    return copy;
}

/// The copy is complete but not yet active in the scene, so none of its callbacks has run.
Object& Object::CopyDormant(Object* parent) const {
    std::vector<const Entity*> originals;
    CollectEntities(*this, originals);

    Object* copy = nullptr;
    {
        const EntityTable::Redirection redirection(originals);
        // Made at the top first: `parent` may lie inside the subtree that is being walked.
        copy = &CopyTree(nullptr);
    }
    copy->Unlink();
    copy->LinkTo(parent);

    // The copy's components run in the same order among themselves as the original's.
    std::vector<Component*> components = copy->ComponentsBelow(Search::All);
    std::ranges::sort(components, {}, &Component::serial_);
    for (Component* component : components) World::Current().Enlist(*component);
    return *copy;
}

Object& Object::Copy(const Ref<Object>& parent) const {
    Object& copy = CopyDormant(parent.Get());
    copy.UpdateActivity();
    return copy;
}

Object& Object::Spawn(const Ref<Object>& parent) const {
    Object& copy = CopyDormant(parent.Get());
    copy.active_ = true;
    copy.UpdateActivity();
    return copy;
}

Object& Object::SpawnAt(Vec3 position, Quat rotation, const Ref<Object>& parent) const {
    Object& copy = CopyDormant(parent.Get());
    copy.SetPose(position, rotation);
    copy.active_ = true;
    copy.UpdateActivity();
    return copy;
}

}  // namespace Tarvo
