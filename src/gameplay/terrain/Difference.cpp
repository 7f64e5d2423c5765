// The only source that includes Boost.Geometry, which is slow to compile.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#define BOOST_BIND_GLOBAL_PLACEHOLDERS
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/register/point.hpp>

#include "gameplay/terrain/Polygons.h"

// Lets Boost work on the terrain's own integer points without converting them. The macro
// specialises templates in Boost's namespaces, so it has to stand outside Tarvo.
BOOST_GEOMETRY_REGISTER_POINT_2D(Tarvo::Vector2i, std::int64_t, boost::geometry::cs::cartesian, x, y)

namespace Tarvo {

namespace {

namespace Geometry = boost::geometry;
using Shape = Geometry::model::polygon<Vector2i, /*ClockWise=*/false>;
using Shapes = Geometry::model::multi_polygon<Shape>;
using Box = Geometry::model::box<Vector2i>;

// Boost's polygons repeat their first point at the end, which a ClipPolygon leaves out, so a
// square goes in as five points. The polygon must not be empty.
Shape Closed(const ClipPolygon& polygon) {
    Shape shape;
    shape.outer().reserve(polygon.size() + 1);
    shape.outer().assign(polygon.begin(), polygon.end());
    shape.outer().push_back(polygon.front());
    return shape;
}

Shapes Subtract(const Shape& shape, const Shape& cutter) {
    Shapes rest;
    Geometry::difference(shape, cutter, rest);
    return rest;
}

/// Parts the shape along an upright line through its first hole.
Shapes Halves(const Shape& shape) {
    // A hole from x = 200 to 300 puts the middle at 250. The piece came without holes, and one
    // cutter that does not cross itself opens at most one, so the first is enough.
    const auto hole = Geometry::return_envelope<Box>(shape.inners().front());
    const auto whole = Geometry::return_envelope<Box>(shape.outer());
    const std::int64_t middle = (hole.min_corner().x + hole.max_corner().x) / 2;
    // The strips reach one unit past the shape, so that only their side on the middle line cuts
    // it.
    const std::int64_t bottom = whole.min_corner().y - 1, top = whole.max_corner().y + 1;
    const auto without = [&](std::int64_t left, std::int64_t right) {
        return Subtract(shape, Closed({{left, bottom}, {right, bottom}, {right, top}, {left, top}}));
    };
    // Taking away the right strip leaves the left part, and the other way round. Either may come
    // back as several shapes.
    Shapes halves = without(middle, whole.max_corner().x + 1);
    for (Shape& half : without(whole.min_corner().x - 1, middle)) halves.push_back(std::move(half));
    return halves;
}

// Undoes Closed and moves the points out, so the shape is spent afterwards. Holes are dropped
// here, which is why Difference looks for them first.
ClipPolygon OutlineOf(Shape& shape) {
    shape.outer().pop_back();
    return std::move(shape.outer());
}

}  // namespace

std::vector<ClipPolygon> Difference(const ClipPolygon& piece, const ClipPolygon& cutter) {
    std::vector<ClipPolygon> rest;
    try {
        for (Shape& shape : Subtract(Closed(piece), Closed(cutter))) {
            if (shape.inners().empty()) {
                rest.push_back(OutlineOf(shape));
            } else {
                for (Shape& half : Halves(shape)) rest.push_back(OutlineOf(half));
            }
        }
    } catch (const Geometry::exception&) {
        // Rounding can leave an outline that touches itself. It stays whole until a cut falls differently.
        return {piece};
    }
    return rest;
}

}  // namespace Tarvo
