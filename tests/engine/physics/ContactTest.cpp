/*
 * Checks which touches are reported, to whom and with what values. TouchCounter components sit on
 * the objects and count begin, stay and end calls for contacts and triggers while the physics is
 * stepped. Further tests change the scene during a touch, or even inside a callback, and look at
 * what is still reported and whether resting bodies wake.
 */
#include "support/PhysicsTest.h"

namespace Tarvo {
namespace {

using Contacts = PhysicsTest;

TEST_F(Contacts, EachPairOfKindsReportsWhatItShould) {
    enum Kind { Static, Kinematic, Dynamic, StaticTrigger, KinematicTrigger, DynamicTrigger };
    // C: a contact, T: a trigger event.
    const std::string expected[] = {"..C.TT", "..CTTT", "CCCTTT", ".TT.TT", "TTTTTT", "TTTTTT"};
    const auto make = [](int kind, Vec3 position) -> TouchCounter& {
        Object& object = Scene::Add("Thing", position);
        object.Add<BoxCollider>(kOne).SetTrigger(kind >= StaticTrigger);
        // The kinds repeat after three, so the remainder gives the sort of body and the upper half
        // is the same again as triggers.
        if (kind % 3 != Static) object.Add<Body>().SetGravity(false).SetKinematic(kind % 3 == Kinematic);
        return object.Add<TouchCounter>();
    };
    for (int a = Static; a <= DynamicTrigger; ++a) {
        for (int b = Static; b <= DynamicTrigger; ++b) {
            const Vec3 place = Vec3(a, 0, b) * 10.0f;
            // Unit boxes 0.9 apart overlap by 0.1, and the grid of 10 units keeps the pairs from
            // meeting one another.
            const auto sides = {&make(a, place), &make(b, place + kRight * 0.9f)};
            Steps(2);
            for (const TouchCounter* side : sides) {
                EXPECT_EQ(side->contacts.begin, expected[a][b] == 'C') << a << " and " << b;
                EXPECT_EQ(side->triggers.begin, expected[a][b] == 'T') << a << " and " << b;
            }
        }
    }
}

TEST_F(Contacts, BothSidesSeeTheHitFromTheirOwnSide) {
    auto& floor = Floor().Add<TouchCounter>();
    Body& body = Crate({3, 1, 0}).SetGravity(false).SetMass(2).SetVelocity({0, -5, 0});
    auto& crate = body.Owner().Add<TouchCounter>();
    // A disabled listener still gets its contacts, as the checks on this one show.
    crate.SetEnabled(false);
    Steps(20);
    EXPECT_THAT(crate.normal, IsAt(kUp));
    EXPECT_THAT(floor.normal, IsAt(kDown));
    // The other side's velocity less one's own: 0 - (-5) for the crate, and the reverse for the
    // floor. The impulse that stops it is 2 * 5 = 10.
    EXPECT_THAT(crate.relativeVelocity, IsAt({0, 5, 0}));
    EXPECT_THAT(floor.relativeVelocity, IsAt({0, -5, 0}));
    EXPECT_THAT(crate.impulse, IsAt({0, 10, 0}, 0.5f));
    EXPECT_THAT(crate.point, IsAt({3, 0, 0}, 0.2f));
}

TEST_F(Contacts, StayGoesOnInSleepAndEndsWhenTheFloorLeaves) {
    Object& floor = Floor();
    Body& body = Crate({0, 0.6f, 0});
    auto& counter = body.Owner().Add<TouchCounter>();
    Steps(200);
    ASSERT_TRUE(body.IsAsleep());
    const int stays = counter.contacts.stay;
    Steps(5);
    // One call for each step, although the body sleeps and nothing moves.
    EXPECT_EQ(counter.contacts.stay, stays + 5);
    floor.Move({0, -50, 0});
    Steps(5);
    EXPECT_EQ(counter.contacts.begin, 1);
    EXPECT_EQ(counter.contacts.end, 1);
    // Taking the floor away must also wake the crate; five steps of falling give it nearly 1 unit
    // a second.
    EXPECT_LT(body.Velocity().y, -0.5f);
}

// Touches that nobody hears are not kept, so one that is heard only from later on begins then.
TEST_F(Contacts, AListenerAddedToABodyAtRestHearsItsTouchBeginAndStay) {
    Floor();
    Body& body = Crate({0, 0.5f, 0});
    Steps(200);
    ASSERT_TRUE(body.IsAsleep());
    auto& counter = body.Owner().Add<TouchCounter>();
    Steps(3);
    // Of the three steps the first begins the touch and the other two continue it.
    EXPECT_EQ(counter.contacts.begin, 1);
    EXPECT_EQ(counter.contacts.stay, 2);
    EXPECT_EQ(counter.contacts.end, 0);
}

TEST_F(Contacts, AChildColliderTellsItsObjectAndItsBody) {
    Floor();
    Object& root = Scene::Add("Root", {0, 2, 0});
    root.Add<Body>().FreezeRotation();
    Object &head = root.AddChild("Head", kUp), &foot = root.AddChild("Foot", kDown);
    head.Add<SphereCollider>();
    const Ref<Collider> sole = foot.Add<SphereCollider>();
    root.Add<SphereCollider>(1.2f).SetTrigger();
    auto &onRoot = root.Add<TouchCounter>(), &onHead = head.Add<TouchCounter>(), &onFoot = foot.Add<TouchCounter>();
    Steps(60);
    // The root hears of the touch through its body and is told which of the colliders below it was
    // hit.
    EXPECT_EQ(onRoot.own, sole);
    EXPECT_EQ(onFoot.contacts.begin, 1);
    // The head lies inside the root's trigger sphere, but colliders of one body do not report each
    // other.
    EXPECT_EQ(onHead.contacts.begin + onHead.triggers.begin, 0);
    EXPECT_THAT(root.Position(), IsAt({0, 1.5f, 0}, 0.02f));
}

TEST_F(Contacts, ACallbackMayRemoveItsObjectWhichBeginsAgainWhenBack) {
    struct Pickup : Component {
        void OnTriggerBegin(Collider&) override {
            // Adding a component, switching off the object and asking a query all happen while
            // events are being handed out, so none of them may upset the events still waiting.
            Owner().Add<TouchCounter>();
            Owner().SetActive(false);
            Physics::OverlapSphere(kZero, 5);
            if (++taken == 2) Owner().Destroy();
        }
        int taken = 0;
    };
    const Ref<Object> coin = Scene::Add("Coin");
    coin->Add<SphereCollider>().SetTrigger();
    coin->Add<Pickup>();
    auto& first = Crate(kLeft * 0.6f).SetKinematic().Owner().Add<TouchCounter>();
    auto& second = Crate(kRight * 0.6f).SetKinematic().Owner().Add<TouchCounter>();
    Steps(3);
    EXPECT_EQ(first.triggers.begin, 1);
    coin->SetActive(true);
    Steps(3);
    EXPECT_FALSE(coin);
    EXPECT_EQ(first.triggers.begin, 2);
    // Both crates overlap the coin, but the first touch switches it off, so the second crate hears
    // nothing. The first gets neither a stay nor an end for a coin that removed itself.
    EXPECT_EQ(first.triggers.stay + first.triggers.end + second.triggers.begin, 0);
}

TEST_F(Contacts, LayersPairsAndSwitchesLetARestingBodyFall) {
    Object& floor = Floor();
    const std::function<void(Object&)> ways[] = {
        [](Object& crate) { crate.SetLayer(9); },
        [&](Object& crate) { Physics::IgnorePair(*crate.Get<Collider>(), *floor.Get<Collider>()); },
        [](Object& crate) { crate.Get<Collider>()->SetEnabled(false); },
        [](Object& crate) { crate.Get<Collider>()->SetTrigger(); },
        [](Object& crate) { crate.Get<Body>()->SetDetectsCollisions(false); },
    };
    Physics::SetLayersCollide(0, 9, false);
    for (const auto& way : ways) {
        Object& crate = Crate({0, 0.5f, 0}).Owner();
        Steps(150);
        ASSERT_NEAR(crate.Position().y, 0.5f, 0.02f);
        // The crate has rested for three seconds by now, so each change has to wake it as well as
        // end the collision. One second of free fall is almost 5 units.
        way(crate);
        Steps(50);
        EXPECT_LT(crate.Position().y, -2) << &way - ways;
    }
}

}  // namespace
}  // namespace Tarvo
