/*
 * Draws each sprite as the same unit square, stretched by its matrix, so that sprites share one
 * mesh.
 */
#include "engine/render/Sprite.h"

#include "engine/render/DrawList.h"

namespace Tarvo {
namespace {

MeshData UnitSquare() {
    MeshData square{.indices = {0, 1, 2, 0, 2, 3}};
    // From the lower left by way of the upper left, which makes both triangles face back, toward
    // the viewer.
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        square.vertices.push_back({Vec3(uv - 0.5f, 0), kBack, uv});
    }
    return square;
}

}  // namespace

void Sprite::Draw(DrawList& list) {
    static const MeshPtr square = MakeMesh(UnitSquare());
    const Object& owner = Owner();
    // Taking the camera's rotation in place of the object's keeps the picture parallel to the
    // screen.
    Mat4 matrix =
        facesCamera ? PoseMatrix(owner.DrawPosition(), list.Eye().rotation, owner.WorldScale()) : owner.DrawMatrix();
    // Scaling the first two columns stretches the square along its own axes and leaves its
    // position alone.
    matrix[0] *= size.x;
    matrix[1] *= size.y;
    const Material material{
        .color = color, .glow = 1, .blend = Blend::Alpha, .texture = texture, .doubleSided = true, .order = order};
    list.Add(square, material, matrix);
}

}  // namespace Tarvo
