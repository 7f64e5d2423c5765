/*
 * Makes the small shared meshes on first use and hands out the same pointer from then on, which is
 * what lets emitters draw together.
 */
#include "art/effects/Bits.h"

#include "engine/shapes/Model.h"

namespace Tarvo::Art::Bits {

const MeshPtr& Ball() {
    static const MeshPtr mesh = MakeMesh(Shapes::Sphere(0.5f, 12));
    return mesh;
}

const MeshPtr& Chunk() {
    static const MeshPtr mesh = MakeMesh(Shapes::RoundedBox({1, 0.7f, 0.85f}, 0.14f));
    return mesh;
}

const MeshPtr& Paper() {
    // A quad shows from one side only, so a second copy, half a turn round, covers the back.
    static const MeshPtr mesh = Model().Add(Shapes::Quad({1, 0.6f}), kWhite).Around(2).Build();
    return mesh;
}

const MeshPtr& Star() {
    static const MeshPtr mesh = MakeMesh(Shapes::Polygon(Outlines::Rounded(Outlines::Star(0.55f, 0.27f), 0.08f, 2)));
    return mesh;
}

const MeshPtr& Glint() {
    static const MeshPtr mesh = MakeMesh(Shapes::Polygon(Outlines::Star(0.5f, 0.14f, 4)));
    return mesh;
}

const MeshPtr& Wave() {
    // A flat ring from radius 0.33 to 0.5 with no middle. The extra circle of vertices at 0.455 is
    // there to carry the alpha: it is already about 0.96 there, so the band outside it looks solid
    // and the fade happens within. With two circles alone the fade would stretch across the whole
    // ring.
    static const MeshPtr mesh = Model(40)
                                    .Lathe({{0.5f, 0}, {0.455f, 0}, {0.33f, 0}}, kWhite)
                                    .Paint([](const Vertex& vertex) {
                                        return kWhite.WithAlpha(InverseLerp(0.33f, 0.46f, Length(vertex.position)));
                                    })
                                    .Build();
    return mesh;
}

}  // namespace Tarvo::Art::Bits
