/*
 * Turns a Layout into an inactive level template: a mat, plinths with a silhouette and a trigger,
 * and loose toys. AddLayout places one container and one object per index, and the two place
 * functions work out positions from the index and the count alone. Toy and silhouette come from
 * the same LookOf entry and use the same scale, so a toy fits its shadow. Each loose toy's model
 * bobs on a child object, apart from the body that is picked up.
 */
#include "games/match/scene/Table.h"

#include "art/Props.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Scene.h"
#include "games/match/MatchContainer.h"
#include "games/match/MatchObject.h"
#include "games/match/scene/Kinds.h"

namespace MatchGame {
namespace {

constexpr float kToyScale = 1.25f;
constexpr float kPlinthTop = 0.34f;
constexpr Vec3 kLyingDown{90, 0, 0};

Model Mat() {
    // Both sheets are near white so that the layout's mat colour tints them. The inner top is at y
    // = 0 and the darker rim's at -0.01, so they do not flicker against each other.
    return Model(Shapes::kHigh)
        .Extrude(Outlines::Rectangle({5.9f, 10.1f}, 0.7f), 0.12f, kWhite.Darker(0.08f),
                 {.at = {0, -0.07f, -0.55f}, .angles = kLyingDown, .round = 0.04f})
        .Extrude(Outlines::Rectangle({5.55f, 9.75f}, 0.55f), 0.12f, kWhite,
                 {.at = {0, -0.06f, -0.55f}, .angles = kLyingDown, .round = 0});
}

Model Plinth() {
    return Model(Shapes::kHigh)
        .Cylinder(0.9f, kPlinthTop - 0.04f, Art::kBlue, {.at = {0, kPlinthTop / 2 - 0.02f, 0}, .round = 0.08f})
        .Cylinder(0.82f, 0.1f, Art::kCream, {.at = {0, kPlinthTop - 0.05f, 0}, .round = 0.03f});
}

/// Rows of two; an odd one out stands at the head of the aisle.
Vec3 ContainerPlace(int index, int count) {
    // With an odd count the seats shift by one, so index 0 takes row 0 alone. For 5 there are 3
    // rows: index 0 stands at x = 0, z = 3.3, index 1 gets seat 2 and so the left of row 1, and
    // index 4 the right of row 2 at z = -0.6.
    const int rows = (count + 1) / 2, seat = index + count % 2;
    const int row = seat / 2;
    const float z = 1.35f + 1.95f * (static_cast<float>(rows - 1) / 2 - static_cast<float>(row));
    if (count % 2 == 1 && index == 0) return {0, 0, z};
    return {seat % 2 == 0 ? -1.65f : 1.65f, 0, z};
}

Vec3 ObjectPlace(int index, int count) {
    if (count <= 3)
        return {1.7f * (static_cast<float>(index) - static_cast<float>(count - 1) / 2), kCarryHeight, -3.3f};
    // The first row takes the extra toy, and each row is centred by itself. For 5, the first has
    // columns -1, 0 and 1 and the second -0.5 and 0.5.
    const int inFirstRow = (count + 1) / 2;
    const bool first = index < inFirstRow;
    const float column = first
                             ? static_cast<float>(index) - static_cast<float>(inFirstRow - 1) / 2
                             : static_cast<float>(index - inFirstRow) - static_cast<float>(count - inFirstRow - 1) / 2;
    return {1.65f * column, kCarryHeight, first ? -2.95f : -4.55f};
}

void AddContainer(Object& layout, MatchType kind, Vec3 at) {
    Object& plinth = Art::Place(layout, MeshOf<Plinth>(), at);
    const Material shade{.color = Color::Hex(0x5A5E85), .glow = 1, .castsShadow = false};
    // Raised by 0.01 so that the flat shape does not flicker against the plinth's top.
    Art::Place(plinth, LookOf(kind).silhouette, {0, kPlinthTop + 0.01f, 0}, 0, kToyScale, shade)
        .SetLocalAngles(kLyingDown);

    // This puts the trigger's centre at 0.56, close to the carry height of 0.62, so a dragged toy
    // passes through it.
    Object& container = plinth.AddChild("Container", {0, kPlinthTop + 0.22f, 0});
    container.Add<SphereCollider>(0.5f).SetTrigger();
    container.Add<MatchContainer>().matchType = kind;
}

/// Bobs while it is loose, and lies still once it is in.
class BobWhileLoose final : public Component {
public:
    BobWhileLoose(MatchObject& object, float phase) : object_(object), phase_(phase) {}

    void OnFrame() override {
        // At 4 per second the bobbing fades out or in over a quarter of a second instead of
        // snapping.
        amount_ = MoveToward(amount_, object_->isFixed ? 0 : 1, 4 * Time::Delta());
        const float beat = 150 * Time::Now() + phase_;
        // The pose is set outright rather than added to, so it returns exactly to rest when
        // amount_ reaches 0. The toy lies on its back, which makes local kBack point up from the
        // table.
        Owner().SetLocalPose(kBack * (0.05f * amount_ * SinDeg(beat)),
                             Euler(Vec3(-14, 7 * CosDeg(beat), 4 * SinDeg(0.7f * beat)) * amount_));
    }

private:
    Ref<MatchObject> object_;
    float phase_;
    float amount_ = 1;
};

void AddObject(Object& layout, MatchType kind, Vec3 at, bool showpiece) {
    Object& toy = layout.AddChild(std::string(NameOf(kind)), at).SetLocalAngles(kLyingDown).SetLayer(kPickLayer);
    // Kinematic, so gravity does not pull the toy down from its carry height.
    toy.Add<Body>().SetKinematic();
    toy.Add<SphereCollider>(0.72f);
    auto& object = toy.Add<MatchObject>();
    object.matchType = kind;
    object.matchDistance = 0.62f;
    object.dura = 0.3f;
    object.showModel = showpiece;
    // The phase comes from the position, so toys in different places bob out of step.
    Art::Place(toy, LookOf(kind).toy, kZero, 0, kToyScale, {.glow = 0.1f})
        .Add<BobWhileLoose>(object, 70 * at.x + 40 * at.z);
}

}  // namespace

Object& AddLayout(const Layout& layout) {
    Object& object = Scene::AddTemplate(layout.name);
    Art::Place(object, MeshOf<Mat>(), kZero, 0, 1, {.color = layout.mat, .gloss = 0});
    const int count = Count(layout.containers);
    for (int i = 0; i < count; ++i) {
        AddContainer(object, layout.containers[i], ContainerPlace(i, count));
        // The test is by kind, so if a layout repeats the showpiece kind, each of its objects is
        // flagged.
        AddObject(object, layout.objects[i], ObjectPlace(i, count), layout.objects[i] == layout.showpiece);
    }
    return object;
}

}  // namespace MatchGame
