#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

/// The scene that is running.
namespace Tarvo::Scene {

/// A new, active object at the top of the tree.
Object& Add(std::string name, Vec3 position = kZero);

/// A new, inactive object to build a template under.
Object& AddTemplate(std::string name);

/// Runs `build` and only then creates the components it added, so that their OnCreate sees every field set. Scenes
/// are built this way; outside it, a component added to an active object is created at once.
void Assemble(const std::function<void()>& build);

const std::vector<Object*>& Roots();

/// Searches see active objects only, in tree order. They walk the whole scene: keep the result.
Ref<Object> Find(std::string_view name);
Ref<Object> FindTagged(std::string_view tag);
std::vector<Ref<Object>> FindAllTagged(std::string_view tag);
std::vector<Ref<Object>> FindAll(const std::function<bool(const Object&)>& matches);

template <class T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> found;
    for (const Object* root : Roots()) {
        if (!root->IsActive()) continue;
        for (const Ref<T>& match : root->GetAllBelow<T>()) found.push_back(match);
    }
    return found;
}

template <class T>
Ref<T> Find() {
    for (const Object* root : Roots()) {
        if (!root->IsActive()) continue;
        if (Ref<T> match = root->GetBelow<T>()) return match;
    }
    return nullptr;
}

/// Replaces the scene at the end of the frame.
void Load(int buildIndex);
void Reload();
int BuildIndex();

/// How many scenes have been loaded, the first included.
int LoadCount();
int ObjectCount();

}  // namespace Tarvo::Scene
