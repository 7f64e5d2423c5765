#pragma once

#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

namespace Tarvo {

/// Owns the objects and delivers their callbacks. The inside of this module: games use Scene and Object.
class World {
public:
    static World& Current() { return Service<World>(); }

    Object& Create(std::string name, Object* parent);
    Object& Adopt(std::unique_ptr<Object> object, Object* parent);
    void Enlist(Component& component);
    int ObjectCount() const { return Count(objects_); }

    /// Brings components in line with their switches, in order of creation. Inside Assemble that waits for its end.
    void Refresh(std::vector<Component*> components);
    void Assemble(const std::function<void()>& build);

    void QueueStart(Component& component) { unstarted_.emplace_back(component); }
    void RunStarts();
    void RunPhysicsStep();
    void RunFrame();
    void RunLateFrame();

    void NoteStepMove(Object& object) { movedByStep_.emplace_back(object); }
    void MarkForEasing();

    void Doom(Object& object, float afterSeconds);
    void Doom(Component& component) { doomedComponents_.emplace_back(component); }
    void DestroyDoomed();
    /// Destroys the scene, and the objects kept across loads too unless they are spared.
    void Unload(bool spareKept);
    /// Frees everything without a callback.
    void Abandon();

    std::vector<Object*> roots;
    std::vector<SceneBuilder> scenes;
    int buildIndex = 0;
    int loadCount = 0;
    std::optional<int> requestedScene;

private:
    struct DoomedObject {
        Ref<Object> object;
        double when;
    };

    static void Call(const std::vector<Component*>& listeners, void (Component::*callback)());
    static void Retire(Object& object);
    static void MarkRetired(Object& object);
    void Sweep(const std::vector<Ref<Object>>& objects, const std::vector<Ref<Component>>& components);

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> stepListeners_, frameListeners_, lateListeners_;
    std::vector<Component*> deferred_;
    std::vector<Ref<Component>> unstarted_, doomedComponents_;
    std::vector<DoomedObject> doomedObjects_;
    std::vector<Ref<Object>> movedByStep_;
    std::uint64_t componentsMade_ = 0;
    int assembling_ = 0;
};

}  // namespace Tarvo
