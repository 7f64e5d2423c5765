/*
 * Meets rays with planes, and tests, grows and transforms axis-aligned boxes.
 */
#include "engine/math/Geometry.h"

namespace Tarvo {

std::optional<Vec3> Plane::Intersect(const Ray& ray) const {
    const float approach = -Dot(ray.direction, normal);
    if (std::abs(approach) < 1e-6f) return std::nullopt;
    // Both signs flip for a ray from behind the plane, so either side works. From 6 above,
    // approaching at 0.5 per unit, the distance is 12.
    const float distance = SignedDistance(ray.origin) / approach;
    if (distance < 0) return std::nullopt;
    return ray.At(distance);
}

bool Bounds::Contains(Vec3 point) const {
    return glm::min(point, min) == min && glm::max(point, max) == max;
}

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The infinite corners of an empty box would make its centre NaN.
    if (IsEmpty()) return {};
    const Vec3 size = Size();
    // The absolute values add up each axis's reach: a cube of side 2 turned 45 degrees about y
    // becomes about 2.83 wide in x and z.
    const Vec3 spread =
        glm::abs(Vec3(matrix[0])) * size.x + glm::abs(Vec3(matrix[1])) * size.y + glm::abs(Vec3(matrix[2])) * size.z;
    return Around(TransformPoint(matrix, Center()), spread);
}

}  // namespace Tarvo
