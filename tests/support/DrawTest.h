#pragma once

#include "engine/render/BuildDrawList.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "support/EngineTest.h"

namespace Tarvo {

/// An engine whose frames can be drawn into a list.
class DrawTest : public EngineTest {
protected:
    /// One unit across, facing a camera that looks along z.
    static MeshData Square() {
        MeshData data{.indices = {0, 1, 2, 0, 2, 3}};
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            data.vertices.push_back({Vec3(uv - 0.5f, 0), kBack, uv});
        }
        return data;
    }

    Object& AddSquare(Vec3 position, const Material& material = {}) {
        return Scene::Add("Square", position).Add<MeshView>(square, material).Owner();
    }

    void DrawFrame() {
        engine.RunFrame(1.0f / 60, [this] { BuildDrawList(list); });
    }

    MeshPtr square = MakeMesh(Square());
    DrawList list;
};

}  // namespace Tarvo
