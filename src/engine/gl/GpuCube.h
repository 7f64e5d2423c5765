#pragma once

#include "engine/gl/Canvas.h"
#include "engine/gl/GpuCache.h"
#include "engine/render/CubeTexture.h"

namespace Tarvo {

/// A cube map's faces start at their top row and our pictures at the bottom, so it holds the world upside down: sample
/// it with y negated.
class GpuCube {
public:
    /// Only makes room; the faces start black.
    void Upload(const CubeTexture& source);
    void Bind(int unit) const;
    void CopyFace(int face, const Canvas& picture) const;

private:
    GlTexture texture_;
};

using CubeCache = GpuCache<CubeTexture, GpuCube>;

}  // namespace Tarvo
