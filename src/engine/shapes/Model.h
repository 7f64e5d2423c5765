#pragma once

#include <functional>
#include <optional>

#include "engine/render/Mesh.h"
#include "engine/shapes/Shapes.h"

namespace Tarvo {

/// The colour of a piece: `kCoral`, or `{kDark, kLight}` for a gradient from its lowest point to its highest.
struct Coat {
    Coat(Color all) : bottom(all), top(all) {}
    Coat(Color low, Color high) : bottom(low), top(high) {}

    Color bottom, top;
};

/// Where a piece goes and how it is cut. Name the fields in this order.
struct Piece {
    Vec3 at;
    Vec3 angles;
    Vec3 scale = kOne;
    std::optional<float> round;  ///< Of boxes, rims and bevels. Unset, it suits the size; 0 is sharp and cheap.
    int sides = 0;               ///< Edges round a circle; 0 takes the model's.
    bool mirror = false;         ///< Adds the piece again on the other side of x = 0.
    bool faceted = false;
};

/// Merges coloured pieces into one mesh. Pieces are centred on `at`, with y as their axis; see Shapes for each.
///
///     static const MeshPtr cart = Model()
///         .Box({1, 0.4f, 2}, kCoral, {.at = {0, 0.4f, 0}})
///         .Cylinder(0.3f, 0.2f, kInk, {.at = {0.55f, 0.3f, 0}, .angles = {0, 0, 90}, .mirror = true})
///         .Build();
class Model {
public:
    explicit Model(int sides = Shapes::kMedium) : sides_(sides) {}

    Model& Box(Vec3 size, Coat coat, const Piece& piece = {});
    Model& Ball(float radius, Coat coat, const Piece& piece = {});
    /// `at` is the middle of its flat side.
    Model& Dome(float radius, Coat coat, const Piece& piece = {});
    Model& Capsule(float radius, float height, Coat coat, const Piece& piece = {});
    Model& Cylinder(float radius, float height, Coat coat, const Piece& piece = {});
    Model& Cone(float bottomRadius, float topRadius, float height, Coat coat, const Piece& piece = {});
    Model& Torus(float radius, float tubeRadius, Coat coat, const Piece& piece = {});
    Model& Arc(float radius, float tubeRadius, float degrees, Coat coat, const Piece& piece = {});
    Model& Lathe(const std::vector<Vec2>& profile, Coat coat, const Piece& piece = {});
    Model& Extrude(const Outline& outline, float depth, Coat coat, const Piece& piece = {});
    /// A stick whose round ends are centred on the two points.
    Model& Rod(Vec3 from, Vec3 to, float radius, Coat coat, const Piece& piece = {});
    Model& Tube(const std::vector<Vec3>& points, const std::vector<float>& radii, Coat coat, const Piece& piece = {});

    /// The coat multiplies the shape's own colours.
    Model& Add(const MeshData& shape, Coat coat, const Piece& piece = {});
    Model& Add(const Model& other, const Piece& piece = {}) { return Add(other.data_, kWhite, piece); }

    // These change everything that has been added so far.

    /// Adds it all again on the other side of x = 0.
    Model& Mirror();
    /// Makes it `count` copies, spread evenly round the y axis.
    Model& Around(int count);
    Model& Paint(const std::function<Color(const Vertex&)>& colorOf);
    /// Moves every vertex; the normals follow. `moved` must be smooth.
    Model& Warp(const std::function<Vec3(Vec3)>& moved);

    const MeshData& Data() const { return data_; }
    MeshPtr Build() const { return MakeMesh(data_); }

private:
    int Sides(const Piece& piece) const { return piece.sides > 0 ? piece.sides : sides_; }
    /// Thin things need fewer sides than the model's, and hoops more.
    int Sides(const Piece& piece, float share) const;

    MeshData data_;
    int sides_;
};

/// The mesh of a function that makes a Model, built on first use and shared ever after: `MeshOf<Art::Tree>()`.
template <Model (*make)()>
const MeshPtr& MeshOf() {
    static const MeshPtr mesh = make().Build();
    return mesh;
}

}  // namespace Tarvo
