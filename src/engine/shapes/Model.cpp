/*
 * Gathers coloured pieces into one mesh. The piece methods choose a rounding and a number of
 * sides, have Shapes build the mesh, and pass it to Add, which places, colours and appends it to
 * `data_`. Mirror, Around, Paint and Warp work on what `data_` holds at the time of the call, so
 * pieces added later are left as they are.
 */
#include "engine/shapes/Model.h"

#include "engine/shapes/Surface.h"

namespace Tarvo {
namespace {

constexpr float kRoundShare = 0.2f;  ///< Of a piece's thinnest measure.
// Factors on the model's side count: 16 sides become 10 for thin pieces and 24 for hoops.
constexpr float kThinShare = 0.625f, kHoopShare = 1.5f;

Mat4 Mirroring() {
    return PoseMatrix(kZero, kNoRotation, {-1, 1, 1});
}

void Apply(Coat coat, MeshData& mesh) {
    // The bounds are those of the placed mesh, so a gradient follows the model's y even when the
    // piece lies on its side.
    const Bounds bounds = mesh.CalculateBounds();
    for (Vertex& vertex : mesh.vertices) {
        const float height = InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y);
        vertex.color = vertex.color.ToColor() * Lerp(coat.bottom, coat.top, height);
    }
}

}  // namespace

int Model::Sides(const Piece& piece, float share) const {
    // A count given by the piece is taken as it is; `share` scales only the model's own.
    return piece.sides > 0 ? piece.sides : RoundToInt(sides_ * share);
}

Model& Model::Box(Vec3 size, Coat coat, const Piece& piece) {
    const float round = piece.round.value_or(std::min({size.x, size.y, size.z}) * kRoundShare);
    return Add(Shapes::RoundedBox(size, round, Sides(piece)), coat, piece);
}

Model& Model::Ball(float radius, Coat coat, const Piece& piece) {
    return Add(Shapes::Sphere(radius, Sides(piece)), coat, piece);
}

Model& Model::Dome(float radius, Coat coat, const Piece& piece) {
    return Add(Shapes::Dome(radius, Sides(piece)), coat, piece);
}

Model& Model::Capsule(float radius, float height, Coat coat, const Piece& piece) {
    return Add(Shapes::Capsule(radius, height, Sides(piece)), coat, piece);
}

Model& Model::Cylinder(float radius, float height, Coat coat, const Piece& piece) {
    return Cone(radius, radius, height, coat, piece);
}

Model& Model::Cone(float bottomRadius, float topRadius, float height, Coat coat, const Piece& piece) {
    // The larger radius counts, since a cone's tip would otherwise bring the rounding to 0. Radii
    // 0.5 and 0 with height 2 give 0.1.
    const float round = piece.round.value_or(std::min(std::max(bottomRadius, topRadius), height) * kRoundShare);
    return Add(Shapes::Cone(bottomRadius, topRadius, height, round, Sides(piece)), coat, piece);
}

Model& Model::Torus(float radius, float tubeRadius, Coat coat, const Piece& piece) {
    return Arc(radius, tubeRadius, 360, coat, piece);
}

Model& Model::Arc(float radius, float tubeRadius, float degrees, Coat coat, const Piece& piece) {
    return Add(Shapes::Torus(radius, tubeRadius, degrees, Sides(piece, kHoopShare)), coat, piece);
}

Model& Model::Lathe(const std::vector<Vec2>& profile, Coat coat, const Piece& piece) {
    return Add(Shapes::Lathe(profile, Sides(piece)), coat, piece);
}

Model& Model::Extrude(const Outline& outline, float depth, Coat coat, const Piece& piece) {
    // A third of the square root of the area stands in for the outline's thickness: area 9 gives
    // 1, so depth 0.5 decides and the bevel is 0.1. Clockwise outlines have a negative area, hence
    // the absolute value.
    const float thinnest = std::min(depth, std::sqrt(std::abs(Outlines::SignedArea(outline))) / 3);
    return Add(Shapes::Extrude(outline, depth, piece.round.value_or(thinnest * kRoundShare)), coat, piece);
}

Model& Model::Rod(Vec3 from, Vec3 to, float radius, Coat coat, const Piece& piece) {
    return Tube({from, to}, {radius}, coat, piece);
}

Model& Model::Tube(const std::vector<Vec3>& points, const std::vector<float>& radii, Coat coat, const Piece& piece) {
    return Add(Shapes::Tube(points, radii, Sides(piece, kThinShare)), coat, piece);
}

Model& Model::Add(const MeshData& shape, Coat coat, const Piece& piece) {
    MeshData placed;
    placed.Append(shape, PoseMatrix(piece.at, Euler(piece.angles), piece.scale));
    if (piece.faceted) placed = Shapes::Faceted(placed);
    // The coat goes on after placing and before mirroring, so both copies have the same colours.
    Apply(coat, placed);
    data_.Append(placed);
    if (piece.mirror) data_.Append(placed, Mirroring());
    return *this;
}

Model& Model::Mirror() {
    // Appends from a copy, so that the mesh being read does not grow meanwhile.
    data_.Append(MeshData(data_), Mirroring());
    return *this;
}

Model& Model::Around(int count) {
    // Kept apart from `data_`, so each turn adds the original set and not the copies too. A count
    // of 4 adds turns of 90, 180 and 270 degrees; 1 or less changes nothing.
    const MeshData one = data_;
    for (int i = 1; i < count; ++i) data_.Append(one, PoseMatrix(kZero, Euler(0, 360.0f * i / count, 0)));
    return *this;
}

Model& Model::Paint(const std::function<Color(const Vertex&)>& colorOf) {
    for (Vertex& vertex : data_.vertices) vertex.color = colorOf(vertex);
    return *this;
}

Model& Model::Warp(const std::function<Vec3(Vec3)>& moved) {
    // Normals come from how the warp carries two tangents; recalculating them from the triangles would show seams.
    const float nudge = Length(data_.CalculateBounds().Size()) * 1e-3f;
    for (Vertex& vertex : data_.vertices) {
        const Vec3 at = moved(vertex.position);
        const auto carried = [&](Vec3 tangent) { return (moved(vertex.position + tangent * nudge) - at) / nudge; };
        const Vec3 tangent = Perpendicular(vertex.normal);
        // The cross product of the two tangents in this order gives back the old normal when
        // nothing is warped. The position is overwritten only afterwards, because `carried` still
        // reads the old one.
        vertex.normal = Normalized(Cross(carried(tangent), carried(Cross(vertex.normal, tangent))));
        vertex.position = at;
    }
    return *this;
}

}  // namespace Tarvo
