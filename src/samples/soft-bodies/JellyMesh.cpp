/*
 * Gives each vertex a damped spring in world space that pulls it to where a rigid mesh would have
 * it. OnStart sets the springs at rest, and OnPhysicsStep steps them and blends the result into
 * the shown mesh.
 */
#include "samples/soft-bodies/JellyMesh.h"

namespace SoftBodiesSample {

void JellyMesh::JellyVertex::Shake(Vec3 target, float mass, float stiffness, float damping) {
    const Vec3 force = (target - Position) * stiffness;
    // From rest, 1 unit away, with mass 1, stiffness 0.12 and damping 0.93, the first step moves
    // 0.1116.
    velocity = (velocity + force / mass) * damping;
    Position += velocity;
    if (Length(velocity + force + force / mass) < 0.001f) Position = target;
}

void JellyMesh::OnStart() {
    renderer_ = Owner().Get<MeshView>();
    originalMesh_ = renderer_->mesh;
    // The view gets a mesh of its own, so the original keeps the rest shape that later steps read.
    renderer_->mesh = MakeMesh(originalMesh_->Data());
    jv_.clear();
    for (const Vertex& vertex : originalMesh_->Data().vertices) jv_.push_back({Owner().PointToWorld(vertex.position)});
}

void JellyMesh::OnPhysicsStep() {
    const Bounds bounds = renderer_->mesh->LocalBounds().Transformed(Owner().WorldMatrix());
    const float height = bounds.Size().y;
    renderer_->mesh->Edit([&](MeshData& shown) {
        for (int i = 0; i < Count(jv_); ++i) {
            const Vec3 rest = originalMesh_->Data().vertices[i].position;
            const Vec3 target = Owner().PointToWorld(rest);
            // With bounds from 0 to 2 and Intensity 1, a target at 1.5 gets 0.75. A flat mesh gets
            // 0 and stays rigid.
            const float weight = height > 0 ? Intensity * (1 - (bounds.max.y - target.y) / height) : 0;
            jv_[i].Shake(target, Mass, stiffness, damping);
            shown.vertices[i].position = Lerp(rest, Owner().PointToLocal(jv_[i].Position), weight);
        }
    });
}

}  // namespace SoftBodiesSample
