#pragma once

#include "engine/math/Color.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Tarvo {

/// Bursts its object on the first thing it hits and leaves a splat there. The splat is a cluster of blobs laid on the
/// collider, so it wraps round any shape, and it is a child of the collider's object, so it stays on what moves.
class PaintDecal final : public Component {
public:
    Color color = kWhite;
    float radius = 0.7f;     ///< Things too small for it get less.
    Ref<Object> blobPrefab;  ///< A template with a MeshView: white, flat, facing up and of radius 1.

    /// `normal` points out of the surface.
    void Paint(const Collider& surface, Vec3 point, Vec3 normal) const;

    void OnContactBegin(const Contact& contact) override;
};

}  // namespace Tarvo
