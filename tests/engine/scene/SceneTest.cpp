/*
 * Checks the life of objects and components: the order of callbacks within a frame, when creation
 * and destruction take effect, references, copying, scene loads and parenting. Probes write each
 * callback into a shared log, which the tests compare with the exact expected sequence.
 * Destruction waits for the end of the frame, so most tests run a frame before looking at the
 * result.
 */
#include "engine/core/Transient.h"
#include "engine/tweens/Tween.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;

struct Journal {
    std::vector<std::string> log;
};

/// The journal comes first so that it outlives the engine's last callbacks.
class SceneTest : protected Journal, public EngineTest {
protected:
    std::function<void()> Note(const std::string& line) {
        return [this, line] { log.push_back(line); };
    }

    // The hooks are set only after Add returns. A component added to an active object outside a
    // scene's build function has been created by then, so its create line never reaches the log.
    // Tests silence the hooks they don't care about by setting them to nullptr.
    Probe& AddLogger(Object& object, const std::string& name) {
        auto& probe = object.Add<Probe>();
        probe.create = Note(name + " create");
        probe.start = Note(name + " start");
        probe.step = Note(name + " step");
        probe.frame = Note(name + " frame");
        probe.late = Note(name + " late");
        probe.destroy = Note(name + " destroy");
        return probe;
    }
};

// Both parameters are taken by value because the coroutine outlives the call. A reference to a
// temporary would dangle after the first wait.
Routine NoteAfter(Wait wait, std::function<void()> note) {
    co_await wait;
    note();
}

// Holds a reference in each form a copy has to deal with: plain, in a vector, and captured inside
// a function. The transient list must not be copied.
struct Linked final : Component {
    Ref<Object> inside, outside;
    std::vector<Ref<Linked>> peers;
    std::function<Ref<Object>()> captured;
    Transient<std::vector<int>> running;
};

TEST_F(SceneTest, AFrameRunsInTheDocumentedOrder) {
    Ref<Probe> a;
    engine.Start({[&] {
        Object& first = Scene::Add("first");
        // The first logger goes onto the second object, to show that callbacks follow the order in
        // which components were added and not that of their objects.
        a = AddLogger(Scene::Add("second"), "a");
        AddLogger(first, "b");
    }});
    a->StartRoutine(NoteAfter(EndOfFrame(), Note("end of frame")));
    a->StartRoutine(NoteAfter(NextFrame(), Note("routine")));
    a->StartRoutine(NoteAfter(NextPhysicsStep(), Note("after step")));
    Tween::Sequence(a->Owner()).Call(Note("tween"));
    // Asked for before the frame, yet the object still takes part in all of it and goes last.
    a->Owner().Destroy();
    Time::SetTargetFrameRate(50);
    engine.RunFrame(0.02f, Note("draw"));
    EXPECT_THAT(log,
                ElementsAre("a create", "b create", "a start", "b start", "a step", "b step", "after step", "a frame",
                            "b frame", "routine", "tween", "a late", "b late", "draw", "end of frame", "a destroy"));
}

TEST_F(SceneTest, InactiveObjectsWaitToBeCreatedAndDisabledComponentsToStart) {
    Object& object = Scene::AddTemplate("late");
    Probe& probe = AddLogger(object.AddChild("child"), "p");
    probe.step = probe.late = nullptr;
    probe.SetEnabled(false);
    // Never active, so never created, and therefore it gets no destroy callback either.
    AddLogger(Scene::AddTemplate("never"), "never").Owner().Destroy();
    Frames();
    object.SetActive(true);
    Frames();
    EXPECT_THAT(log, ElementsAre("p create"));
    probe.SetEnabled(true);
    Frames();
    object.SetActive(false);
    Frames();
    object.SetActive(true);
    Frames();
    // The second activation brings another frame line but no second start.
    EXPECT_THAT(log, ElementsAre("p create", "p start", "p frame", "p frame"));
}

TEST_F(SceneTest, ReferencesEmptyAtTheEndOfTheFrameAndStayEmptyWhenTheSlotIsReused) {
    const Ref<Object> parent = Scene::Add("parent");
    const Ref<Probe> probe = parent->AddChild("child").Add<Probe>();
    const Ref<Object> victim = Scene::Add("victim");
    // Runs while its parent is being destroyed. Both the victim and a child born to the dying
    // parent must go in the same frame.
    probe->destroy = [&] {
        victim->Destroy();
        parent->AddChild("born dying").Add<Probe>();
    };
    parent->Destroy();
    parent->Destroy();
    EXPECT_TRUE(probe);
    Frames();
    EXPECT_EQ(Scene::ObjectCount(), 0);
    // Eight newcomers outnumber the four destroyed objects, so freed slots are likely to be taken
    // again and an old reference could wrongly come alive.
    for (int i = 0; i < 8; ++i) Scene::Add("newcomer");
    EXPECT_FALSE(parent || probe || victim);
    EXPECT_THAT([&] { parent->Position(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("has been destroyed")));
}

TEST_F(SceneTest, RemovingAComponentLeavesItsObject) {
    Object& object = Scene::Add("object");
    Probe& probe = AddLogger(object, "p");
    probe.start = probe.step = probe.late = nullptr;
    probe.Remove();
    Frames(3);
    EXPECT_THAT(log, ElementsAre("p frame", "p destroy"));
    EXPECT_TRUE(object.Components().empty());
}

TEST_F(SceneTest, ReferencesInsideACopyPointIntoTheCopy) {
    Object& stranger = Scene::Add("stranger");
    Object& original = Scene::AddTemplate("original");
    auto& linked = original.Add<Linked>();
    Object& child = original.AddChild("child", {0, 1, 0});
    linked.inside = child;
    linked.outside = stranger;
    // One peer is on the child and the other is the component itself, so both kinds must be
    // redirected to the copy.
    linked.peers = {child.Add<Linked>(), linked};
    linked.captured = [target = Ref<Object>(child)] { return target; };
    linked.running.push_back(1);

    Object& copy = original.SpawnAt({5, 0, 0}, kNoRotation, child);
    const Ref<Linked> copied = copy.Get<Linked>();
    EXPECT_EQ(copied->inside.Get(), &copy.Child(0));
    EXPECT_EQ(copied->captured().Get(), &copy.Child(0));
    EXPECT_EQ(copied->outside.Get(), &stranger);
    EXPECT_TRUE(copied->peers[0] == copy.Child(0).Get<Linked>() && copied->peers[1] == copied);
    EXPECT_TRUE(copied->running.empty());
    EXPECT_EQ(linked.inside.Get(), &child);
    EXPECT_THAT(copy.Child(0).Position(), IsAt({5, 1, 0}));
}

TEST_F(SceneTest, ALoadReplacesAllButKeptObjectsAndCostsNoGameTime) {
    engine.Start({[] {
                      Scene::Add("gone");
                      // The kept object is a child, so it has to survive although its parent goes
                      // with the old scene.
                      Scene::Add("parent").AddChild("kept").KeepAcrossLoads();
                  },
                  [] { Scene::Add("next"); }});
    Scene::Load(1);
    Frames();
    EXPECT_TRUE(!Scene::Find("gone") && Scene::Find("kept") && Scene::Find("next"));
    // Three seconds pass in the first frame after the load but count as an ordinary sixtieth. The
    // same delay a frame later is only cut to the longest allowed.
    engine.RunFrame(3);
    EXPECT_FLOAT_EQ(Time::Delta(), 1 / 60.0f);
    engine.RunFrame(3);
    EXPECT_FLOAT_EQ(Time::Delta(), Engine::kLongestFrame);
    EXPECT_THROW(Scene::Load(2), Error);
}

TEST_F(SceneTest, ANewParentKeepsTheWorldPose) {
    Object& parent = Scene::Add("parent", {1, 2, 3}).SetLocalAngles({0, 90, 0}).SetLocalScale({2, 3, 4});
    Object& child = Scene::Add("child", {5, 5, 5}).SetLocalScale(1.5f);
    child.SetParent(parent);
    EXPECT_THAT(child.Position(), IsAt({5, 5, 5}));
    EXPECT_THAT(child.Forward(), IsAt(kForward));
    EXPECT_THAT(child.WorldScale(), IsAt(Vec3(1.5f)));
    parent.Move(kUp);
    EXPECT_THAT(child.Position(), IsAt({5, 6, 5}));
    // The child is already below the parent, so this would close a loop.
    EXPECT_THROW(parent.SetParent(child), Error);

    // With no scale, finding the local position would divide by zero.
    parent.SetLocalScale(0);
    EXPECT_TRUE(IsFinite(child.SetPosition(kOne).LocalPosition()));
}

TEST_F(SceneTest, WhatMovesInStepsIsDrawnAtAnEvenPace) {
    Object& cart = Scene::Add("cart");
    const Object& rider = cart.AddChild("rider", kUp);
    cart.Add<Probe>().step = [&] { cart.Move(kForward * 6.0f * Time::Delta()); };
    Frames(5);
    for (int frame = 0; frame < 20; ++frame) {
        const Vec3 before = rider.DrawPosition();
        Frames();
        // At 50 steps a second each step moves 0.12 units, and some frames contain no step. The
        // drawn position must still advance by 6 / 60 = 0.1 in each frame, for the child as well.
        EXPECT_THAT(rider.DrawPosition() - before, IsAt({0, 0, 0.1f}));
    }
}

}  // namespace
}  // namespace Tarvo
