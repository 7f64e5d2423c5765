#pragma once

#include "engine/gl/Canvas.h"
#include "engine/gl/QuadPass.h"
#include "engine/gl/WorldPass.h"

namespace Tarvo {

/// Turns draw lists into pixels. It needs one OpenGL ES 3.0 context to be current whenever it is made, used or
/// destroyed.
class Renderer {
public:
    /// The canvas holds the finished picture until the next call.
    const Canvas& Draw(const DrawList& list, glm::ivec2 size);

private:
    void DrawInset(const DrawList& inset, Canvas& canvas);
    void Paint(const DrawList& list, Canvas& canvas, glm::ivec2 size);

    MeshCache meshes_;
    TextureCache textures_;
    CubeCache cubes_;
    WorldPass world_{meshes_, textures_, cubes_};
    QuadPass quads_{textures_};
    Canvas screen_;
    std::vector<Canvas> insets_;
};

}  // namespace Tarvo
