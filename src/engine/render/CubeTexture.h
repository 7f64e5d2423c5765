#pragma once

#include <cstdint>
#include <memory>

namespace Tarvo {

/// The view all round a point, as six square pictures. Its pixels stay with the renderer.
class CubeTexture {
public:
    static constexpr int kFaces = 6;

    explicit CubeTexture(int size) : size_(size) {}

    /// The pixels along a face's edge.
    int Size() const { return size_; }
    static std::uint32_t Version() { return 1; }

private:
    int size_;
};

using CubeTexturePtr = std::shared_ptr<CubeTexture>;

}  // namespace Tarvo
