#pragma once

#include <optional>
#include <span>

#include "engine/render/Batcher.h"
#include "engine/render/Environment.h"
#include "engine/render/QuadList.h"
#include "engine/render/ShadowFit.h"
#include "engine/render/View.h"

namespace Tarvo {

struct DrawStats {
    int drawCalls = 0;  ///< Of all passes.
    int triangles = 0;  ///< In view.
};

/// Everything that one frame shows, as plain data: culled, batched and ready for a renderer. Keep one and fill it again
/// each frame (see BuildDrawList); once it has grown it allocates nothing.
class DrawList {
public:
    // ---- For drawables

    const View& Eye() const { return view_; }

    /// One part of a mesh. It is dropped here if it can neither be seen nor cast a shadow into view.
    void Add(const MeshPtr& mesh, const Material& material, const Mat4& matrix, int part = 0);

    /// Many small copies with a colour each, such as particles. They are culled and sorted as one, by `bounds`.
    struct Copy {
        Mat4 matrix;
        Color color;
    };
    void AddCopies(const MeshPtr& mesh, const Material& material, std::span<const Copy> copies, const Bounds& bounds);

    /// A skinned mesh; each bone's matrix takes a vertex from the mesh's space to the world.
    void AddSkinned(const MeshPtr& mesh, const Material& material, std::span<const Mat4> bones, const Bounds& bounds,
                    int part = 0);

    // ---- For whoever fills the list

    /// Empties the list.
    void Begin(const View& view, const Environment& environment);
    /// A list of its own for a picture that is drawn into `texture` before this one. Good until the next is added.
    DrawList& AddInset(TexturePtr texture);
    /// The same for one face of a cube. Surfaces with a reflection are left out of it.
    DrawList& AddInset(CubeTexturePtr cube, int face);
    /// After the last Add.
    void Finish() { batcher_.Finish(); }

    /// A flat colour, which may be clear, in place of the sky.
    std::optional<Color> background;
    /// Drawn after the world: the first in its space, the second over everything in screen pixels.
    QuadList worldLabels, overlay;

    // ---- For renderers

    const Environment& Surroundings() const { return environment_; }
    const ShadowFit& Shadows() const { return shadows_; }
    const Batcher& Batches() const { return batcher_; }
    std::span<const MatrixRows> Bones() const { return bones_; }
    std::span<const DrawList> Insets() const;
    /// Where an inset is drawn: into the texture, or else into a face of the cube.
    struct Destination {
        TexturePtr texture;
        CubeTexturePtr cube;
        int face = 0;
    };
    const Destination& Target() const { return target_; }

    DrawStats Stats() const;

private:
    /// Where something is, and how its triangles get there.
    struct Placing {
        Vec3 center, halfSize;
        bool mirrored = false, skinned = false;
    };

    DrawList& NextInset(Destination target);
    /// Room for `count` instances, or none if they are culled.
    std::span<Instance> Admit(const MeshPtr& mesh, int part, const Material& material, const Placing& placing,
                              int count);

    View view_;
    Environment environment_;
    ShadowFit shadows_;
    Volume inView_, beforeFogEnd_;
    Batcher batcher_;
    std::vector<MatrixRows> bones_;
    Destination target_;
    std::vector<DrawList> insets_;  ///< The first `insetCount_` are in use; the rest keep their memory.
    std::size_t insetCount_ = 0;
};

}  // namespace Tarvo
