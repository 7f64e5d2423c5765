/*
 * Checks the figure's meshes, clips, pinned limbs and ragdoll by measuring the bones and the posed
 * mesh. The fixture gives each test a fresh figure under a stage object, which can be moved or
 * copied as a whole. The tests on clips jump to a state at a chosen point, let a frame pass so
 * that the bones follow, and then measure. Those on the ragdoll advance the physics step by step,
 * since bodies move only then.
 */
#include "art/figure/Ragdoll.h"
#include "gameplay/ShooterAnim.h"
#include "support/PhysicsTest.h"

namespace Tarvo::Art {
namespace {

class FigureTest : public PhysicsTest {
protected:
    /// The widest gap at any joint.
    static float Stretch(const Figure& of) {
        // A joint should only turn, so a bone's position relative to its parent should stay as in
        // the skeleton's table. The loop starts at 1 because the first bone has no parent to be
        // measured from.
        float widest = 0;
        for (int i = 1; i < Count(kSkeleton); ++i) {
            const Vec3 rest = kSkeleton[i].at - SpecOf(*kSkeleton[i].parent).at;
            widest = std::max(widest, Distance(of.BoneAt(static_cast<Bone>(i)).LocalPosition(), rest));
        }
        return widest;
    }

    Object& stage = Scene::Add("Stage");
    // Members are initialised in the order of their declaration, so the stage must come first.
    Figure& figure = AddFigure(stage);
};

TEST_F(FigureTest, OutfitsShareMeshesAndCrowdsStayCheap) {
    for (int i = 0; i < kPresetCount; ++i) {
        const MeshPtr mesh = FigureMesh(OutfitOf(i).ForCrowd());
        // This compares pointers, not shapes: an index one full round further on must give the
        // very same mesh, not an equal copy.
        EXPECT_EQ(mesh, FigureMesh(OutfitOf(i + kPresetCount).ForCrowd()));
        EXPECT_LE(mesh->Data().TriangleCount(), 960) << i;
        // The soles are at height 0, which the checks against the ground rely on.
        EXPECT_NEAR(mesh->LocalBounds().min.y, 0, 0.02f) << i;
    }
}

TEST_F(FigureTest, NoStockClipSinksIntoTheGround) {
    for (const StateMachine::Node& state : StockMachine()->States()) {
        for (int i = 0; i < 20; ++i) {
            // Twenty points from 0 to 0.95 of the clip.
            figure.Anim().Play(state.name, static_cast<float>(i) / 20);
            Frames();
            // The bounds are those of the mesh as posed, so a hand or a knee below the ground
            // counts as much as a foot. The limit is looser than for the clips below, as the stock
            // machine's states also include falls and jumps.
            EXPECT_GT(figure.View().Posed().CalculateBounds().min.y, -0.07f) << state.name << " " << i;
        }
    }
}

TEST_F(FigureTest, ClipsOnTheGroundNeitherFloatNorSkate) {
    // Whether both feet stay where they are; or may step, each foot either off the ground or still where it came
    // down; or may move as they like.
    enum class Feet { planted, step, free };
    const std::pair<const char*, Feet> grounded[] = {
        {"Idle", Feet::planted}, {"Aim", Feet::planted}, {"Shoot", Feet::planted}, {"Punch", Feet::planted},
        {"Hurt", Feet::planted}, {"Throw", Feet::step},  {"Walk", Feet::free},     {"Dance", Feet::free},
        {"Sulk", Feet::free},    {"Sit", Feet::free}};
    constexpr int kSamples = 40;
    constexpr float kStill = 0.02f;
    // An ankle this far above its height at rest has left the ground.
    constexpr float kLifted = 0.01f;
    const float ankle = SpecOf(Bone::FootL).at.y;
    for (const auto& [state, feet] : grounded) {
        // Where each foot last came down, or empty while it is off the ground.
        std::array<std::optional<Vec3>, 2> since;
        for (int i = 0; i <= kSamples; ++i) {
            figure.Anim().Play(state, static_cast<float>(i) / kSamples);
            Frames();
            // Bounded on both sides, unlike the test above: the lowest point may neither sink nor
            // float.
            EXPECT_NEAR(figure.View().Posed().CalculateBounds().min.y, 0, 0.03f) << state << " " << i;
            const std::array at{figure.BoneAt(Bone::FootL).Position(), figure.BoneAt(Bone::FootR).Position()};
            for (int foot = 0; foot < 2 && feet != Feet::free; ++foot) {
                // A lifted foot forgets its place, and the next sample on the ground records a new
                // one. Planted feet skip this, so lifting one of them shows up as movement.
                if (feet == Feet::step && at[foot].y > ankle + kLifted) {
                    since[foot].reset();
                    continue;
                }
                if (!since[foot]) since[foot] = at[foot];
                // Measured from where the foot came down, not from the sample before, so that a
                // slow slide adds up. Creeping 0.001 at a time would reach 0.04 over the 40
                // samples, twice what is allowed.
                EXPECT_LT(Distance(at[foot], *since[foot]), kStill) << state << " " << i << " " << foot;
            }
        }
    }
}

TEST_F(FigureTest, DieFallsOnItsBackAndStaysThere) {
    figure.Anim().SetTrigger("Die");
    // The checks run 1 second and 4 seconds after the trigger. The second round shows that the
    // figure stays down and does not drift or get up.
    for (const float seconds : {1.0f, 3.0f}) {
        RunFor(seconds);
        const Object& head = figure.BoneAt(Bone::Head);
        EXPECT_LT(head.Position().y, 0.5f) << seconds;
        // Lying towards -z with the face upwards means that it fell backwards.
        EXPECT_LT(head.Position().z, -0.8f) << seconds;
        EXPECT_GT((head.Rotation() * kForward).y, 0.7f) << "the face is up " << seconds;
        EXPECT_NEAR(figure.View().Posed().CalculateBounds().min.y, 0, 0.03f) << seconds;
    }
}

TEST_F(FigureTest, AClipsFaceLastsAsLongAsItsStateUnlessAFaceWasSet) {
    figure.Anim().SetTrigger("Hurt");
    RunFor(0.2f);
    // Faces are part of the mesh, and equal outfits share one, so comparing pointers tells which
    // face is shown.
    EXPECT_EQ(figure.View().mesh, FigureMesh({.face = Face::Hurt}));
    RunFor(1);
    EXPECT_EQ(figure.View().mesh, FigureMesh({}));
    // A face set by hand wins over the clip's own, so "Cheer" leaves the crying face as it is.
    figure.SetFace(Face::Cry);
    figure.Anim().SetTrigger("Cheer");
    RunFor(0.2f);
    EXPECT_EQ(figure.View().mesh, FigureMesh({.face = Face::Cry}));
}

TEST_F(FigureTest, PinnedLimbsStayOnTheirTargetsThroughAClipUntilReleased) {
    // Moved, turned and scaled, so that mixing up local and world positions cannot go unnoticed.
    stage.SetPose({3, 1, 2}, Euler(0, 70, 0)).SetLocalScale(1.5f);
    Object& grip = stage.AddChild("Grip", {0.3f, 1.25f, 0.4f}).SetLocalAngles({-90, 20, 0});
    Object& step = stage.AddChild("Step", {-0.1f, 0.35f, 0.1f});
    auto& rig = figure.Owner().Add<ShooterAnim>();
    rig.myAnimator = figure.Anim();
    rig.IK_rightHandTarget = rig.IK_leftHandTarget = grip;
    rig.IK_leftLegTarget = step;
    // Both hands have the same target, but the left has no weight. It must therefore stay with the
    // clip, more than 0.2 away from the grip.
    rig.IK_leftWeight = 0;
    figure.Anim().SetBool("Run", true);
    for (int frame = 0; frame < 60; ++frame) {
        Frames();
        ASSERT_THAT(figure.BoneAt(Bone::HandR).Position(), IsAt(grip.Position(), 0.005f));
        ASSERT_LT(Angle(figure.BoneAt(Bone::HandR).Rotation(), grip.Rotation()), 0.5f);
        ASSERT_THAT(figure.BoneAt(Bone::FootL).Position(), IsAt(step.Position(), 0.005f));
        // Taken in the stage's own space, where forward is +z whichever way the stage is turned.
        ASSERT_GT(stage.PointToLocal(figure.BoneAt(Bone::ShinL).Position()).z, 0.1f) << "the knee bends forward";
        ASSERT_GT(Distance(figure.BoneAt(Bone::HandL).Position(), grip.Position()), 0.2f);
    }
    // The grip goes up to where the clip would not take the hand, so that letting go shows as a
    // clear drop.
    grip.SetLocalPosition({0.4f, 1.8f, 0.2f});
    Frames();
    rig.SetEnabled(false);
    Frames();
    EXPECT_LT(figure.BoneAt(Bone::HandR).Position().y, grip.Position().y - 0.5f);
    // Reaching must not have left a bone out of its place.
    EXPECT_LT(Stretch(figure), 1e-4f);
}

TEST_F(FigureTest, AThrownRagdollComesToRestInOnePiece) {
    Floor();
    AddRagdoll(figure);
    // The stage now serves only as a pattern. Each throw works on a copy, so one cannot spoil the
    // next.
    stage.SetActive(false);
    // The poses and speeds differ, with still, upward, sideways, backward and downward throws
    // among them.
    const std::pair<const char*, Vec3> throws[] = {{"Idle", kZero},     {"Run", {0, 4, 8}},     {"Cheer", {6, 6, 0}},
                                                   {"Aim", {0, 2, -5}}, {"Dance", {-3, 14, 3}}, {"Throw", {2, -9, 2}}};
    for (const auto& [state, velocity] : throws) {
        SCOPED_TRACE(state);
        Object& copy = stage.Spawn();
        Figure& thrown = *copy.GetBelow<Figure>();
        Ragdoll& ragdoll = *copy.GetBelow<Ragdoll>();
        thrown.Anim().Play(state, 0.25f);
        Steps(3);
        const Vec3 hand = thrown.BoneAt(Bone::HandR).Position();
        ragdoll.GoLimp(velocity);
        Steps();
        // One step after going limp the hand should be where it was plus that step's share of the
        // velocity. A jump in the pose on the change to physics would show here.
        EXPECT_THAT(thrown.BoneAt(Bone::HandR).Position(), IsAt(hand + velocity * Time::FixedStep(), 0.12f));
        float stretch = 0;
        for (int step = 0; step < 400; ++step) {
            Steps();
            // Keeps the worst gap of the whole tumble. It may reach 0.06 on impact, but must be
            // under 0.01 once the figure has come to rest.
            stretch = std::max(stretch, Stretch(thrown));
        }
        EXPECT_LT(stretch, 0.06f);
        EXPECT_LT(Stretch(thrown), 0.01f);
        for (const Ref<Body>& body : ragdoll.Bodies()) {
            EXPECT_LT(Length(body->Velocity()), 0.03f) << body->Owner().name;
            // The lower bound catches bodies sunk into the floor, the upper one a figure propped
            // up instead of lying.
            EXPECT_THAT(body->WorldCenterOfMass().y, testing::AllOf(testing::Gt(0.04f), testing::Lt(0.8f)));
        }
        const float lying = ragdoll.Hips().Owner().Position().y;
        // GoLimp is called on a ragdoll that is already limp and has come to rest, and the push
        // must still move it.
        ragdoll.GoLimp(kUp * 5.0f);
        Steps(15);
        EXPECT_GT(ragdoll.Hips().Owner().Position().y, lying + 0.7f) << "a push wakes it";
        copy.Destroy();
        // Lets a step pass so that the copy is gone before the next one is spawned in the same
        // place.
        Steps();
    }
}

TEST_F(FigureTest, ARagdollFreezesInMidAirAndRecovers) {
    Ragdoll& ragdoll = AddRagdoll(figure);
    ragdoll.GoLimp({0, 5, 5});
    Steps(20);
    ragdoll.Freeze();
    const Vec3 head = figure.BoneAt(Bone::Head).Position();
    Steps(20);
    // The head must have travelled forward first, or holding still after the freeze would prove
    // nothing.
    EXPECT_GT(head.z, 1);
    EXPECT_THAT(figure.BoneAt(Bone::Head).Position(), IsAt(head));
    ragdoll.Recover();
    Steps(2);
    // Back under the animator the head returns to its standing height, with 0.1 left for the
    // movement of the clip.
    EXPECT_THAT(figure.BoneAt(Bone::Head).Position(), IsAt(SpecOf(Bone::Head).at, 0.1f));
}

TEST_F(FigureTest, ShooterAnimSwitchesTheRagdoll) {
    Ragdoll& ragdoll = AddRagdoll(figure);
    auto& rig = figure.Owner().Add<ShooterAnim>();
    rig.myAnimator = figure.Anim();
    Steps(5);
    // Nothing is found while the figure is animated, so a ragdoll that is not in use gets in
    // nobody's way.
    EXPECT_TRUE(Physics::OverlapSphere(kUp, 2).empty());

    rig.Crash({10, 0, 0});
    Steps(10);
    // Crash takes the figure off its stage, so that whatever moved the stage no longer carries it
    // along.
    EXPECT_FALSE(figure.Owner().Parent());
    // Ten steps at 10 units a second cover 2 units when a step is 0.02 seconds.
    EXPECT_NEAR(ragdoll.Hips().Owner().Position().x, 2, 0.1f);
    // Each collider under the figure must be found, so no limb stays switched off.
    EXPECT_EQ(Physics::OverlapSphere(kUp, 9).size(), figure.Owner().GetAllBelow<Collider>().size());

    rig.ActiveRagdoll(false);
    // Switched off again, the bodies follow the bones and their colliders are no longer found.
    EXPECT_TRUE(ragdoll.Hips().IsKinematic());
    EXPECT_TRUE(Physics::OverlapSphere(kUp, 9).empty());
}

}  // namespace
}  // namespace Tarvo::Art
