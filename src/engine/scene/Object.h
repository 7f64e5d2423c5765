#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/ComponentType.h"

namespace Tarvo {

/// Which objects a search through the tree looks at.
enum class Search { Active, All };

/// What stays the same when an object changes parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a name, a pose, children and components. The scene owns it; keep a Ref to it.
class Object final : public Entity {
public:
    std::string name;
    std::string tag = "Untagged";

    // ---- Life

    /// Switches the object and all below it. Deactivating ends their routines.
    void SetActive(bool active);
    /// The object's own switch.
    bool IsActive() const { return active_; }
    /// Active, and so is everything above it.
    bool IsActiveInScene() const { return activeInScene_; }
    /// Some component of it has had contact or trigger callbacks. Pairs that no side hears are not gathered.
    bool HearsTouches() const { return hearsTouches_; }

    /// Destroys the subtree at the end of the frame in which `afterSeconds` of game time have passed.
    void Destroy(float afterSeconds = 0);
    /// Moves the object to the top of the tree and lets it survive scene loads.
    void KeepAcrossLoads();

    /// A copy of the subtree with the same local pose and the same switch, under `parent` or at the top.
    Object& Copy(const Ref<Object>& parent = nullptr) const;
    /// An active copy: the way to use a template.
    Object& Spawn(const Ref<Object>& parent = nullptr) const;
    /// An active copy that already has this world pose when its components are created.
    Object& SpawnAt(Vec3 position, Quat rotation = kNoRotation, const Ref<Object>& parent = nullptr) const;

    /// 0 to 31. Physics and cameras filter by it.
    int Layer() const { return layer_; }
    Object& SetLayer(int layer);
    Object& SetLayerOfSubtree(int layer);

    // ---- Tree

    Object& AddChild(std::string childName, Vec3 localPosition = kZero);
    Ref<Object> Parent() const { return parent_; }
    void SetParent(const Ref<Object>& parent, Keep keep = Keep::WorldPose);
    /// Loop over a copy of this if the loop adds, moves or activates children.
    const std::vector<Object*>& Children() const { return children_; }
    int ChildCount() const { return Count(children_); }
    Object& Child(int index) const;
    /// The first object of that name at any depth below this one, active or not.
    Ref<Object> Find(std::string_view descendantName) const;
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // ---- Components

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), kComponentType<T>));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// The first component that is a T; T may be an interface.
    template <class T>
    T* As() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> Get() const {
        return As<T>();
    }

    /// On this object or the nearest above it.
    template <class T>
    Ref<T> GetAbove() const {
        if (T* match = As<T>()) return match;
        return parent_ ? parent_->GetAbove<T>() : nullptr;
    }

    /// On this object or below it, depth first. The object's own switch is not looked at.
    template <class T>
    Ref<T> GetBelow(Search search = Search::Active) const {
        if (T* match = As<T>()) return match;
        for (const Object* child : children_) {
            if (!child->active_ && search == Search::Active) continue;
            if (Ref<T> match = child->GetBelow<T>(search)) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetAllBelow(Search search = Search::Active) const {
        std::vector<Ref<T>> matches;
        for (Component* component : ComponentsBelow(search)) {
            if (auto* match = dynamic_cast<T*>(component)) matches.emplace_back(match);
        }
        return matches;
    }

    // ---- Pose relative to the parent

    Vec3 LocalPosition() const { return local_.position; }
    Quat LocalRotation() const { return local_.rotation; }
    Vec3 LocalAngles() const { return ToEuler(local_.rotation); }
    Vec3 LocalScale() const { return local_.scale; }
    Object& SetLocalPosition(Vec3 position);
    Object& SetLocalRotation(Quat rotation);
    Object& SetLocalAngles(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }
    Object& SetLocalScale(Vec3 scale);
    Object& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }
    Object& SetLocalPose(Vec3 position, Quat rotation);

    // ---- Pose in the world

    const Mat4& WorldMatrix() const { return Placed().matrix; }
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const { return Placed().rotation; }
    Vec3 Angles() const { return ToEuler(Rotation()); }
    /// Exact unless a stretched parent shears the object.
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Object& SetPosition(Vec3 position);
    Object& SetRotation(Quat rotation);
    Object& SetAngles(Vec3 degrees) { return SetRotation(Euler(degrees)); }
    Object& SetPose(Vec3 position, Quat rotation);

    void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Along the object's own axes, in world units.
    void MoveAlongSelf(Vec3 offset) { Move(Rotation() * offset); }
    void Turn(Vec3 worldAxis, float degrees) { SetRotation(AngleAxis(degrees, worldAxis) * Rotation()); }
    void TurnAboutSelf(Vec3 degrees) { SetLocalRotation(local_.rotation * Euler(degrees)); }
    void Orbit(Vec3 center, Vec3 worldAxis, float degrees);
    /// Does nothing when the point is the object's own position.
    Object& LookAt(Vec3 point, Vec3 up = kUp);

    Vec3 PointToWorld(Vec3 local) const { return TransformPoint(WorldMatrix(), local); }
    Vec3 PointToLocal(Vec3 world) const;

    // ---- Pose on screen

    /// The world pose with the movement of the last physics step eased in, for drawing and for cameras. It differs from
    /// WorldMatrix from the late callbacks to the end of the frame.
    const Mat4& DrawMatrix() const { return Drawn().matrix; }
    Vec3 DrawPosition() const { return Vec3(DrawMatrix()[3]); }
    Quat DrawRotation() const { return Drawn().rotation; }
    /// Call after a jump made inside a physics step, so that it is not drawn as a glide.
    void SkipSmoothing();

private:
    friend class Component;
    friend class World;

    struct LocalPose {
        Vec3 position;
        Quat rotation = kNoRotation;
        Vec3 scale = kOne;
    };
    struct Placement {
        Mat4 matrix;
        Quat rotation;

        Placement Carry(const Placement& child) const { return {matrix * child.matrix, rotation * child.rotation}; }
    };
    /// How the last physics step moved the object, in its parent's space.
    struct Smoothing {
        std::int64_t step = -1, skippedStep = -1;
        Vec3 moved;
        Quat turned = kNoRotation;
        std::int64_t markedFrame = -1;  ///< The frame in which the object, or one above it, is drawn eased.
        mutable bool easedIsFresh = false;
        mutable Placement eased;
    };

    explicit Object(std::string objectName);
    Object(const Object& original);

    Component& Attach(std::unique_ptr<Component> component, const ComponentType& type);
    std::vector<Component*> ComponentsBelow(Search search) const;
    Object& CopyDormant(Object* parent) const;
    Object& CopyTree(Object* parent) const;
    std::vector<Object*>& Siblings() const;
    void LinkTo(Object* parent);
    void Unlink();
    void UpdateActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    const Placement& Placed() const {
        if (stale_) Place();
        return world_;
    }
    void Place() const;
    void Invalidate();
    void NoteStepMove(Vec3 position, Quat rotation);
    bool WasMovedByStep() const;
    void MarkForEasing();
    const Placement& Drawn() const;

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    LocalPose local_;
    mutable bool stale_ = true;  ///< When set, it is set in the whole subtree.
    bool watched_ = false;       ///< Some component overrides OnMoved.
    bool hearsTouches_ = false;
    bool active_ = true, activeInScene_ = true, kept_ = false, retired_ = false;
    int layer_ = 0;
    mutable Placement world_;
    std::vector<std::unique_ptr<Component>> components_;
    Smoothing smoothing_;
};

}  // namespace Tarvo
