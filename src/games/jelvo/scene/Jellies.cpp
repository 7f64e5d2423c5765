/*
 * Models jellies as unit spheres with a face on the -z side. `OnFront` seats the eyes, the shine
 * and the king's mouth on the curved surface, so both kinds share one face and differ in eye
 * height and trimmings. The blob is baked once into a shared mesh, while the king is built anew on
 * each call.
 */
#include "games/jelvo/scene/Jellies.h"

#include "art/Palette.h"
#include "engine/softbody/Shell.h"

namespace JelvoGame {
namespace {

using namespace Art;

/// The point of the sphere's front that is seen at (x, y), `lift` above the surface.
Vec3 OnFront(float x, float y, float lift = 0) {
    // Needs x² + y² of at most 1, or the root has no real value. The lift scales the whole vector:
    // (0, -0.3) at -0.08 becomes about (0, -0.28, -0.88).
    return Vec3{x, y, -std::sqrt(1 - x * x - y * y)} * (1 + lift);
}

/// They glare down at the cannon.
Model Eyes(float height) {
    return Model()
        .Ball(0.21f, kWhite, {.at = OnFront(0.27f, height, -0.04f), .scale = {1, 1.05f, 0.8f}})
        .Ball(0.11f, kInk, {.at = OnFront(0.25f, height - 0.04f, -0.04f) + kBack * 0.13f, .scale = {1, 1.1f, 0.6f}})
        .Rod(OnFront(0.09f, height + 0.1f) + kBack * 0.12f, OnFront(0.46f, height + 0.25f) + kBack * 0.2f, 0.05f, kInk)
        .Mirror();
}

Model Shine() {
    // Seen from the front, these points lie about 0.83 from the centre, so the highlight runs
    // parallel to the outline.
    return Model(Shapes::kLow)
        .Tube(Shapes::Curve({OnFront(0.66f, 0.5f), OnFront(0.77f, 0.33f), OnFront(0.82f, 0.14f)}), {0.05f, 0.035f},
              kWhite)
        .Ball(0.04f, kWhite, {.at = OnFront(0.83f, -0.02f)});
}

Model Crown() {
    return Model()
        .Cone(0.17f, 0.02f, 0.36f, kGold, {.at = {0.4f, 0.33f, 0}, .angles = {0, 0, -14}})
        .Ball(0.07f, kCream, {.at = {0.45f, 0.52f, 0}, .sides = Shapes::kLow})
        .Ball(0.07f, kBlue, {.at = {0.5f, 0.1f, 0}, .sides = Shapes::kLow})
        .Around(6)
        .Cylinder(0.5f, 0.24f, kGold, {.at = {0, 0.08f, 0}, .sides = Shapes::kHigh});
}

}  // namespace

const MeshPtr& BlobMesh() {
    static const MeshPtr mesh = [] {
        MeshData blob = Model().Ball(1, {kWhite.Darker(0.12f), kWhite}, {.sides = 36}).Data();
        // Marks where the face's indices begin, so it must be read before `Append` lengthens the
        // list.
        blob.partStarts = {static_cast<std::uint32_t>(blob.indices.size())};
        blob.Append(Eyes(0.42f).Add(Shine()).Data());
        Shell::Skin(blob);
        return MakeMesh(blob);
    }();
    return mesh;
}

Model KingJelly(Color color) {
    // `Around` repeats what has been added so far, so the ring of nine balls at the base has to
    // come before the body.
    return Model()
        .Ball(0.27f, color.Darker(0.1f), {.at = {0.66f, -0.62f, 0}})
        .Around(9)
        .Ball(1, {color.Darker(0.12f), color.Lighter(0.1f)}, {.sides = 40})
        .Add(Eyes(0.2f))
        .Add(Shine())
        .Ball(0.36f, kInk, {.at = OnFront(0, -0.3f, -0.08f), .angles = {-17, 0, 0}, .scale = {1.15f, 0.55f, 0.35f}})
        .Cone(0.01f, 0.08f, 0.16f, kWhite, {.at = OnFront(0.17f, -0.23f, 0.04f), .mirror = true})
        .Add(Crown(), {.at = {0.1f, 0.88f, 0}, .angles = {0, 0, -8}});
}

}  // namespace JelvoGame
