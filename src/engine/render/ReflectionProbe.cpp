/*
 * Keeps one shared list of the enabled probes, which they join and leave through OnEnable and
 * OnDisable, and builds the view through each face of a probe's cube.
 */
#include "engine/render/ReflectionProbe.h"

#include "engine/core/Service.h"

namespace Tarvo {
namespace {

// Indexed by face, in the order that FaceView promises: 90 about y looks right, 90 about x looks
// down.
constexpr Vec3 kFaceAngles[CubeTexture::kFaces] = {{0, 90, 0},  {0, -90, 0}, {90, 0, 0},
                                                   {-90, 0, 0}, {0, 0, 0},   {0, 180, 0}};

struct LiveProbes : std::vector<Ref<ReflectionProbe>> {};

}  // namespace

const std::vector<Ref<ReflectionProbe>>& ReflectionProbe::All() {
    return Service<LiveProbes>();
}

View ReflectionProbe::FaceView(int face) const {
    View view{.position = Owner().DrawPosition(),
              .rotation = Euler(kFaceAngles[face]),
              .halfSize = {1, 1},
              .nearClip = nearClip,
              .farClip = farClip};
    // Set last, because the projection is worked out from the view's other fields.
    view.viewProjection = view.ProjectionUpTo(farClip);
    return view;
}

void ReflectionProbe::OnEnable() {
    Service<LiveProbes>().emplace_back(this);
}

void ReflectionProbe::OnDisable() {
    std::erase(Service<LiveProbes>(), Ref<ReflectionProbe>(this));
}

}  // namespace Tarvo
