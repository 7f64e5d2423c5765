#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace Tarvo {

/// Letters as signed distances to their edges, a byte per texel, bottom row first. It grows upward.
struct DistanceSheet {
    static constexpr int kWidth = 1024;
    /// The distances, in texels, that 0 and 255 stand for.
    static constexpr float kOutside = 15, kInside = -4;

    std::vector<std::uint8_t> texels;
    std::uint32_t version = 0;  ///< Rises with every change.

    std::uint32_t Version() const { return version; }
    int Height() const { return Count(texels) / kWidth; }
};

/// How a quad's pixels are worked out from `point` and `shape`.
enum class QuadKind : std::uint8_t {
    Box,      ///< Pixels from the centre; half width, half height, corner radius, and the border's width or 0 if solid.
    Picture,  ///< A textured Box whose last number is the share of a clockwise sweep that is shown.
    Sector,   ///< Pixels from the centre; middle radius, half thickness, half angle about +y, and 1 for round ends.
    Edge,     ///< Both coordinates are the distance past the edge.
    Glyph,    ///< Texels on the sheet; how far the letter is fattened.
};

struct QuadVertex {
    Vec3 position;
    Vec2 point;
    Vec4 shape;
    float softness = 0;  ///< Extra blur of the edge, in the units of `point`.
    Color8 color;
    QuadKind kind = QuadKind::Box;
    bool greyed = false;
};

using Quad = std::array<QuadVertex, 4>;

/// What neighbouring quads must share to be drawn in one call.
struct QuadState {
    Vec2 clipMin{-kInfinity}, clipMax{kInfinity};  ///< Screen pixels.
    bool depthTested = false;

    bool operator==(const QuadState&) const = default;
};

/// Flat shapes, letters and pictures, to be blended in order.
class QuadList {
public:
    struct Batch {
        QuadState state;
        TexturePtr texture;  ///< Of its pictures, if it has any.
        int first = 0, count = 0;
    };

    std::shared_ptr<const DistanceSheet> sheet;

    /// The corners go round the quad. Only a picture needs a texture.
    void Add(const Quad& quad, const QuadState& state, const TexturePtr& texture = nullptr);
    void Clear();

    const std::vector<Quad>& Quads() const { return quads_; }
    const std::vector<Batch>& Batches() const { return batches_; }

private:
    bool FitsLastBatch(const QuadState& state, const TexturePtr& texture) const;

    std::vector<Quad> quads_;
    std::vector<Batch> batches_;
};

}  // namespace Tarvo
