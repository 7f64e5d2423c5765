#pragma once

#include "engine/gl/GlObject.h"
#include "engine/gl/GpuCache.h"
#include "engine/render/Texture.h"

namespace Tarvo {

/// A Texture as it is, gamma-encoded and with straight alpha.
class GpuTexture {
public:
    /// Binds it to unit 0 to do so.
    void Upload(const Texture& source);
    void Bind(int unit = 0) const;
    unsigned Name() const { return texture_; }

private:
    GlTexture texture_;
};

using TextureCache = GpuCache<Texture, GpuTexture>;

}  // namespace Tarvo
