#include "gameplay/PaintDecal.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshView.h"

namespace Tarvo {
namespace {

constexpr int kBlobs = 11;
constexpr float kGoldenAngle = 137.5f;
constexpr float kShareOfSurface = 0.42f;  ///< The most radius, of the diagonal of what is hit.
constexpr float kProbeHeight = 0.3f;
constexpr float kThinnest = 0.2f;  ///< A blob must stand out of a mesh that is a little larger than its collider.

}  // namespace

void PaintDecal::OnContactBegin(const Contact& contact) {
    Paint(contact.other, contact.point, contact.normal);
    Owner().Destroy();
}

void PaintDecal::Paint(const Collider& surface, Vec3 point, Vec3 normal) const {
    Generator chance(static_cast<std::uint64_t>(ToInt(Time::Now() * 1000)));
    const float reach = std::min(radius, Length(surface.WorldBounds().Size()) * kShareOfSurface);
    Object& splat = surface.Owner().AddChild("Paint");

    // A spiral of blobs that get smaller on the way out.
    for (int i = 0; i < kBlobs; ++i) {
        const float out = std::sqrt(static_cast<float>(i) / kBlobs);
        const Vec3 aside = AngleAxis(kGoldenAngle * static_cast<float>(i), normal) * Perpendicular(normal);
        const Vec3 probe = point + aside * (reach * out * chance.Float(0.7f, 1.2f)) + normal * kProbeHeight;
        const Vec3 spot = surface.ClosestPoint(probe);

        Object& blob = blobPrefab->SpawnAt(spot, RotationBetween(kUp, probe - spot), splat);
        const float size = reach * Lerp(0.55f, 0.1f, out);
        blob.SetLocalScale({size, std::max(size, kThinnest), size});
        blob.Get<MeshView>()->material.color = color;
    }
}

}  // namespace Tarvo
