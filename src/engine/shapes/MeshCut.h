#pragma once

#include "engine/render/MeshData.h"

namespace Tarvo {

struct MeshHalves {
    MeshData behind,
        ahead;  ///< Ahead is the side that the plane's normal points to. A side that gets nothing is empty.
};

/// Cuts a closed mesh in two closed halves. Each has the mesh's own parts and one more, last, for the cut face.
/// A hole in the cut face, as in a ring cut flat, is drawn filled. Skin weights are dropped.
MeshHalves CutMesh(const MeshData& mesh, const Plane& plane);

}  // namespace Tarvo
