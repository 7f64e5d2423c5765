/*
 * Puts meshes into the scene as child objects, singly or strewn at random. Scatter draws a point,
 * rejects it if it is forbidden or too near an earlier prop, and otherwise passes it to Place. The
 * group's own children serve as both the count and the list of taken spots.
 */
#include "art/props/Placing.h"

#include "engine/core/Random.h"

namespace Tarvo::Art {

Object& Place(Object& parent, const MeshPtr& mesh, Vec3 position, float yawDegrees, float scale,
              const Material& material) {
    Object& prop = parent.AddChild("Prop", position).SetLocalAngles({0, yawDegrees, 0}).SetLocalScale(scale);
    prop.Add<MeshView>(mesh, material);
    return prop;
}

Object& Scatter(Object& parent, const std::vector<MeshPtr>& meshes, const ScatterOptions& options) {
    constexpr int kTriesPerProp = 20;
    if (options.area.IsEmpty()) Fail("cannot scatter props under {} without an area", parent.name);
    Object& group = parent.AddChild("Scatter");
    Generator chance(options.seed);
    // The limit on tries ends the loop when the area is too full: 20 props get at most 400 tries.
    for (int tries = options.count * kTriesPerProp; tries > 0 && group.ChildCount() < options.count; --tries) {
        // Braces fix the order of the three draws, which parentheses would leave to the compiler,
        // and the layout depends on that order.
        const Vec3 at = options.area.min + options.area.Size() * Vec3{chance.Float(), chance.Float(), chance.Float()};
        const auto crowds = [&](const Object* other) { return Distance(other->LocalPosition(), at) < options.spacing; };
        if ((options.keepClear && options.keepClear(at)) || std::ranges::any_of(group.Children(), crowds)) continue;
        const float yaw = chance.Float(-options.turn, options.turn);
        const float scale = chance.Float(options.smallest, options.largest);
        Place(group, chance.Pick(meshes), at, yaw, scale, options.material);
    }
    return group;
}

}  // namespace Tarvo::Art
