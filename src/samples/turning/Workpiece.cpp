/*
 * Shapes the wood by rebuilding its mesh from a profile, and records how much of its length was
 * painted. Mount must come first, since the other steps read the profile and the brush marks it
 * sets up. CutTo and NoteBrush both find their points through ProfileAt.
 */
#include "samples/turning/Workpiece.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "engine/shapes/Model.h"

namespace TurningSample {
namespace {

constexpr int kSides = 40;
constexpr float kSpareWood = 0.06f;

}  // namespace

void Workpiece::Mount(std::vector<Vec2> profile) {
    profile_ = std::move(profile);
    blankRadius_ = 0;
    for (const Vec2& point : profile_) blankRadius_ = std::max(blankRadius_, point.y + kSpareWood);
    // Also gives brushed_ its entries, which NoteBrush writes by index.
    ForgetBrush();
    CutTo(0);
}

Vec2 Workpiece::CutTo(float share) {
    const Vec2 cut = ProfileAt(share);
    const float end = profile_.back().x;
    std::vector<Vec2> line{{0, profile_.front().x}};  // The radius comes first, as Lathe wants it.
    for (const Vec2& point : profile_) {
        // For the profile (0, 0.2), (1, 0.4), (3, 0.6) a share of 0.5 cuts at (1.5, 0.45): the
        // first two points stay, and the blank runs from 1.5 to 3.
        if (point.x < cut.x) line.emplace_back(point.y, point.x);
    }
    line.emplace_back(cut.y, cut.x);
    if (share < 1) line.insert(line.end(), {{blankRadius_, cut.x}, {blankRadius_, end}});
    line.emplace_back(0, end);
    // The lathe turns about y, and the angle lays that axis along x.
    Owner().Get<MeshView>()->mesh->Replace(Model(kSides).Lathe(line, kWhite, {.angles = {0, 0, -90}}).Data());
    return cut;
}

Vec2 Workpiece::ProfileAt(float share) const {
    const float x = Lerp(profile_.front().x, profile_.back().x, share);
    // The comparison is strict, so the neighbours differ in x even where points share one, and the
    // division below is never by zero.
    const auto after = std::ranges::find_if(profile_, [x](Vec2 point) { return point.x > x; });
    if (after == profile_.begin()) return profile_.front();
    if (after == profile_.end()) return profile_.back();
    const Vec2 before = *std::prev(after);
    return Lerp(before, *after, InverseLerp(before.x, after->x, x));
}

void Workpiece::NoteBrush(Vec2 pixel, float brushSize) {
    const Camera& camera = Camera::Main();
    for (int i = 0; i < kStretches; ++i) {
        const Vec2 point = ProfileAt((static_cast<float>(i) + 0.5f) / kStretches);
        const Vec2 axis(camera.WorldToScreen(Owner().Position() + Vec3(point.x, 0, 0)));
        const Vec2 top(camera.WorldToScreen(Owner().Position() + Vec3(point, 0)));
        // How far the pixel is from the axis sideways, and beyond the radius in height. At 70
        // above the axis with a radius of 40 the gap is 30, within half a brush of 96.
        const Vec2 gap = glm::abs(pixel - axis) - Vec2(0, top.y - axis.y);
        if (std::max(gap.x, gap.y) < brushSize / 2) brushed_[i] = true;
    }
}

float Workpiece::BrushedShare() const {
    return static_cast<float>(std::count(brushed_.begin(), brushed_.end(), true)) / kStretches;
}

void Workpiece::OnFrame() {
    Owner().Turn(kLeft, degreesPerSecond * Time::Delta());
}

}  // namespace TurningSample
