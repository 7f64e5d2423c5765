#pragma once

#include <functional>

#include "engine/render/MeshData.h"

/// What the shapes are made of; also of use for a shape that the kit lacks.
namespace Tarvo::Shapes {

/// Adds a sheet of `columns` by `rows` cells, asking for each of the vertices at their corners. Seen from outside,
/// columns count to the right and rows upward. Triangles that have collapsed, as at a pole, are left out.
void AddSheet(MeshData& mesh, int columns, int rows, const std::function<Vertex(int column, int row)>& vertexAt);

struct ProfilePoint {
    Vec2 position;
    Vec2 normal;      ///< To the right of the direction of travel.
    float along = 0;  ///< 0 to 1.
    int source = 0;   ///< Which of the given points this is.
};

/// Gives a line its normals. Bends of up to 50 degrees shade smoothly; a sharper corner comes out twice, once for each
/// side. A closed line ends with its first point again.
std::vector<ProfilePoint> ShadeProfile(const std::vector<Vec2>& points, bool closed);

/// The same triangles, each with a normal of its own: for gems and rocks.
MeshData Faceted(const MeshData& mesh);

}  // namespace Tarvo::Shapes
