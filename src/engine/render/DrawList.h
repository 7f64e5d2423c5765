#pragma once

#include <span>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Tarvo {

/// Where a picture is taken from.
struct View {
    Vec3 position;
    Quat rotation = kNoRotation;
    Mat4 viewProjection{1};
};

/// Everything that one frame shows, as plain data: culled, batched and ready for a renderer.
class DrawList {
public:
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
    void AddSkinned(const MeshPtr& mesh, const Material& material, std::span<const Mat4> bones, const Bounds& bounds);

private:
    View view_;
};

}  // namespace Tarvo
