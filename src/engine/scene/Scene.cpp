/*
 * Offers the running scene as free functions over the current World, which holds the state.
 * Searches all go through Collect, which walks down from the roots and gathers references. Loading
 * only leaves a request in the World, so the calling code carries on in the old scene.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Error.h"
#include "engine/scene/World.h"

namespace Tarvo::Scene {
namespace {

void Collect(const std::vector<Object*>& objects, const std::function<bool(const Object&)>& matches,
             std::vector<Ref<Object>>& found) {
    for (Object* object : objects) {
        // Skips the whole subtree, so an active child below an inactive object is not found
        // either.
        if (!object->IsActive()) continue;
        // Added before its children, so First yields a parent rather than a match beneath it.
        if (matches(*object)) found.emplace_back(object);
        Collect(object->Children(), matches, found);
    }
}

Ref<Object> First(const std::vector<Ref<Object>>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

}  // namespace

Object& Add(std::string name, Vec3 position) {
    return World::Current().Create(std::move(name), nullptr).SetLocalPosition(position);
}

Object& AddTemplate(std::string name) {
    Object& object = Add(std::move(name));
    // Copy keeps this switch as it is, while Spawn and SpawnAt turn it on in the copy.
    object.SetActive(false);
    return object;
}

void Assemble(const std::function<void()>& build) {
    World::Current().Assemble(build);
}

const std::vector<Object*>& Roots() {
    return World::Current().roots;
}

std::vector<Ref<Object>> FindAll(const std::function<bool(const Object&)>& matches) {
    std::vector<Ref<Object>> found;
    Collect(Roots(), matches, found);
    return found;
}

std::vector<Ref<Object>> FindAllTagged(std::string_view tag) {
    return FindAll([tag](const Object& object) { return object.tag == tag; });
}

Ref<Object> Find(std::string_view name) {
    return First(FindAll([name](const Object& object) { return object.name == name; }));
}

Ref<Object> FindTagged(std::string_view tag) {
    return First(FindAllTagged(tag));
}

void Load(int buildIndex) {
    World& world = World::Current();
    // With three scenes, 0 to 2 pass. A later request in the same frame replaces an earlier one.
    if (buildIndex < 0 || buildIndex >= Count(world.scenes)) Fail("there is no scene with build index {}", buildIndex);
    world.requestedScene = buildIndex;
}

void Reload() {
    Load(BuildIndex());
}

int BuildIndex() {
    return World::Current().buildIndex;
}

int LoadCount() {
    return World::Current().loadCount;
}

int ObjectCount() {
    return World::Current().ObjectCount();
}

}  // namespace Tarvo::Scene
