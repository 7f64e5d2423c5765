/*
 * Splits an object's mesh in two at the point of contact and sends the halves apart. Contact with
 * the knife leads to Cut, which slices the mesh, keeps one half on the original object and puts
 * the other on a new one. MakeLoose then fits each with its own mesh, body and collider, and Part
 * pushes them off and removes the component. That removal also tells the outside that the cut is
 * done.
 */
#include "samples/cutting/CuttableObject.h"

#include "engine/physics/Colliders.h"
#include "engine/scene/Scene.h"
#include "engine/shapes/MeshCut.h"

namespace CuttingSample {
namespace {

// The original half already has a body; the new one gets its body here.
void MakeLoose(Object& half, MeshData mesh) {
    half.SetParent(nullptr);
    half.Get<MeshView>()->mesh = MakeMesh(std::move(mesh));
    if (!half.Get<Body>()) half.Add<Body>().SetContinuous();
    // The old colliders have the shape of the whole object. They go before the convex one is
    // added, or this loop would take that one too.
    for (const auto& component : half.Components()) {
        if (!dynamic_cast<Collider*>(component.get())) continue;
        component->SetEnabled(false);
        component->Remove();
    }
    half.Add<ConvexCollider>();
}

}  // namespace

void CuttableObject::OnContactBegin(const Contact& contact) {
    // The flag is raised only for a knife, and a second contact during a cut is turned away.
    if (contact.Other().name != "Knife" || std::exchange(isCutting, true)) return;
    Cut(contact.point);
}

void CuttableObject::Cut(Vec3 point) {
    Object& first = Owner();
    MeshView& view = *first.Get<MeshView>();
    // The mesh is in local space, so the contact point is brought there too.
    MeshHalves halves = CutMesh(view.mesh->Data(), {dir == 0 ? kForward : kRight, first.PointToLocal(point)});
    // A knife that only grazes it leaves nothing on one side.
    if (halves.behind.indices.empty() || halves.ahead.indices.empty()) {
        // Lets a later contact try again.
        isCutting = false;
        return;
    }

    // Done before `view` is copied to the second half, so both show the cap material on the cut.
    view.moreMaterials.resize(halves.ahead.partStarts.size(), view.material);
    view.moreMaterials.back() = capMaterial;
    Object& second =
        Scene::Add(first.name).SetPose(first.Position(), first.Rotation()).SetLocalScale(first.WorldScale());
    second.SetLayer(first.Layer()).Add<MeshView>(view);
    MakeLoose(first, std::move(halves.behind));
    MakeLoose(second, std::move(halves.ahead));
    Part(first, second);
}

// The half behind the plane goes left and the one ahead goes right, so a cut across the right axis
// suits an unrotated object best.
void CuttableObject::Part(const Object& first, const Object& second) {
    first.Get<Body>()->SetKinematic(false).SetVelocity(kLeft * force);
    second.Get<Body>()->SetKinematic(false).SetVelocity(kRight * force);
    Remove();
}

Routine CuttableObject::CutCO(Ref<Object> first, Ref<Object> second) {
    co_await Seconds(dura);
    Part(*first, *second);
}

Routine CuttableObject::DestroyCO() const {
    co_await Seconds(1);
    Owner().Destroy();
}

// Taken from the world bounds, so scale and rotation count.
Vec3 CuttableObject::HalfExtents() const {
    return Owner().Get<MeshView>()->WorldBounds().Size() / 2.0f;
}

// One long axis is enough. With the default limits, half extents of 0.2, 0.4 and 0.2 pass both
// this and CanVacuum.
bool CuttableObject::CanCut() const {
    return glm::any(glm::greaterThan(HalfExtents(), Vec3(minSize1)));
}

bool CuttableObject::CanVacuum() const {
    return glm::any(glm::lessThanEqual(HalfExtents(), Vec3(minSize2)));
}

}  // namespace CuttingSample
