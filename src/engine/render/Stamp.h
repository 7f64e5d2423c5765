#pragma once

#include <vector>

#include "engine/render/MeshData.h"
#include "engine/render/Texture.h"

namespace Tarvo {

/// A brush held against the screen, over a mesh. Rectangles are in fractions of the screen, from its lower left.
struct Brush {
    TexturePtr texture;  ///< Its shape; `color` multiplies it.
    Color color;
    Vec4 rect;                         ///< Left, bottom, width and height.
    Vec4 clamp{0, 0, 1, 1};            ///< The lower left and upper right corners of the part that paints.
    Mat4 modelView{1}, projection{1};  ///< From the mesh to the camera, and on to clip space.
};

/// One dab of paint in a mesh's texture space. It keeps the triangles that it needs, so it can be drawn at any later
/// time, whatever has become of the mesh.
struct Stamp {
    struct Corner {
        Vec3 position;
        Vec2 uv;
    };

    /// Takes the triangles that face the camera and reach under the brush.
    Stamp(const MeshData& mesh, Brush held);

    /// Does on the processor what the renderer's shader does.
    void DrawInto(Bitmap& paint) const;

    Brush brush;
    std::vector<Corner> corners;  ///< Three for each triangle.
};

}  // namespace Tarvo
