/*
 * Hangs, turns and drags bodies by fixed, hinge, spring and ragdoll joints, and compares the
 * settled pose with one worked out from the joint's options. The bodies are built first, the joint
 * is added to one of them with the other, or nullptr for the world, as its holder, and then enough
 * steps run for the motion to die down. Cases that share a scene are kept apart by their places.
 */
#include "engine/physics/Joints.h"
#include "support/PhysicsTest.h"

namespace Tarvo {
namespace {

using Joints = PhysicsTest;

TEST_F(Joints, AFixedJointFollowsItsHolderUntilEitherEndGoes) {
    const std::function<void(Object&, Joint&)> endings[] = {
        [](Object&, Joint& joint) { joint.Remove(); },
        [](Object& hand, Joint&) { hand.Destroy(); },
        [](Object& hand, Joint&) { hand.SetActive(false); },
        [](Object& hand, Joint&) { hand.Get<Body>()->SetKinematic(false); },
    };
    for (const auto& end : endings) {
        const Vec3 place = kForward * static_cast<float>(5 * (&end - endings));
        Body& hand = Crate(place).SetKinematic();
        // The two unit crates overlap by 0.2, and the gun must still stay at 0.8 and not be pushed
        // out by its holder.
        Object& gun = Crate(place + kRight * 0.8f).Owner();
        Joint& joint = gun.Add<FixedJoint>(hand);
        Steps(150);
        for (int i = 0; i < 50; ++i) {
            // Fifty moves of 0.02 lift the hand by 1, which is the height expected of the gun.
            hand.Owner().Move(kUp * 0.02f);
            Steps();
        }
        EXPECT_THAT(gun.Position(), IsAt(place + Vec3(0.8f, 1, 0), 0.03f));
        end(hand.Owner(), joint);
        Steps(50);
        EXPECT_LT(gun.Position().y, -2);
    }
}

TEST_F(Joints, AHingeTurnsThePositiveWayByMotorSpringAndLimit) {
    // After three seconds the motor has turned 3 * 20 = 60 degrees. The second one would reach 270
    // but is caught by its limit at 35, and the spring comes to rest at its target.
    const std::pair<HingeOptions, float> cases[] = {
        {{.motor = HingeMotor{.speed = 20}}, 60},
        {{.limits = HingeLimits{-10, 35}, .motor = HingeMotor{.speed = 90, .maxTorque = 10}}, 35},
        {{.spring = HingeSpring{.stiffness = 20, .damping = 4, .target = 25}}, 25},
    };
    for (auto [options, yaw] : cases) {
        options.axis = kUp;
        options.anchor = kLeft * 0.5f;
        // The expected yaw serves as the height too, which keeps the doors out of each other's way
        // and explains the y of the anchor below.
        Object& door = Crate(kUp * yaw).Owner();
        door.Add<HingeJoint>(nullptr, options);
        Steps(150);
        EXPECT_NEAR(door.Angles().y, yaw, 2);
        EXPECT_THAT(door.PointToWorld(options.anchor), IsAt({-0.5f, yaw, 0}, 0.02f));
    }
}

// By weight over stiffness at any substeps. A stiff spring once rested several times longer with one substep than
// with four, and a body that cannot turn seemed to give by turning: the ball of bones hung like a teardrop.
TEST_F(Joints, ASpringSagsByTheWeightItCarries) {
    enum class Hang {
        ByItsCentre,
        ByACornerWhileItCannotTurn,
        OffTheSideOfABodyThatCannotTurn,  ///< Which weighs 10 and hangs by its centre on a like spring.
    };
    struct Case {
        Hang hang;
        float mass;
        SpringOptions spring;
    };
    const Case cases[] = {
        {Hang::ByItsCentre, 2, {.stiffness = 100, .damping = 10, .slack = 1}},
        {Hang::ByACornerWhileItCannotTurn, 1, {.stiffness = 2600, .damping = 14, .anchor = Vec3(0.1f)}},
        {Hang::OffTheSideOfABodyThatCannotTurn, 1, {.stiffness = 2600, .damping = 14}},
    };
    const Vec3 side = kRight * 0.65f;
    const float g = -Physics::Gravity().y;
    for (const int substeps : {1, 4}) {
        Physics::SetSubsteps(substeps);
        for (const Case& hanging : cases) {
            const SpringOptions& spring = hanging.spring;
            const Vec3 place = Vec3(static_cast<float>(substeps), 0, static_cast<float>(&hanging - cases)) * 5.0f;
            Body& weight = Crate(place, Vec3(0.2f)).SetMass(hanging.mass);
            Ref<Body> holder;
            // Held by a corner, a free body would swing until its centre hung below the anchor.
            // With rotation frozen, the whole give has to come from the spring.
            if (hanging.hang == Hang::ByACornerWhileItCannotTurn) weight.FreezeRotation();
            if (hanging.hang == Hang::OffTheSideOfABodyThatCannotTurn) {
                holder = Crate(place - side, Vec3(0.2f)).SetMass(10).FreezeRotation();
                holder->Owner().Add<SpringJoint>(nullptr, spring);
            }
            weight.Owner().Add<SpringJoint>(holder, spring);
            // Taken before any step, since the spring to the world is fixed where the anchor is
            // now.
            const Vec3 top = weight.Owner().PointToWorld(spring.anchor);
            Steps(300);

            SCOPED_TRACE(fmt::format("case {} with {} substeps", &hanging - cases, substeps));
            // With a g of 9.81, a mass of 2 on a stiffness of 100 sags by 0.196, and a mass of 1
            // on 2600 by less than 0.004. The tolerance is a tenth of the sag so that it suits
            // both.
            const float sag = hanging.mass * g / spring.stiffness;
            const Vec3 held = holder ? holder->Owner().PointToWorld(side) : top + kDown * spring.slack;
            EXPECT_THAT(weight.Owner().PointToWorld(spring.anchor), IsAt(held + kDown * sag, 0.1f * sag));
            if (!holder) continue;
            // The upper spring bears both bodies, 11 in all, so it gives eleven times as far as
            // the lower one.
            const float holderSag = (holder->Mass() + hanging.mass) * g / spring.stiffness;
            EXPECT_THAT(holder->Owner().Position(), IsAt(place - side + kDown * holderSag, 0.1f * holderSag));
        }
    }
}

TEST_F(Joints, ACopiedChainHangsTogetherWithinItsCones) {
    Physics::SetSubsteps(4);
    Object& original = Scene::AddTemplate("Chain");
    Ref<Body> previous = original.Add<Body>().SetKinematic();
    for (int i = 0; i < 3; ++i) {
        Object& link = previous->Owner().AddChild("Link", kRight);
        link.Add<CapsuleCollider>(0.2f, 1.2f, kZero, Axis::X);
        // The joint is added before the link has its own body, so it has to find that body later.
        // The anchor half a unit to the left is the point half a unit to the right of the link
        // above.
        link.Add<RagdollJoint>(previous, RagdollOptions{.anchor = kLeft * 0.5f, .axis = kRight, .swing = 20});
        previous = link.Add<Body>().SetDrag(1);
    }
    Object& copy = original.SpawnAt({10, 5, 0}, Euler(0, 90, 0));
    // A copy of a copy: its joints must tie its own links together and not reach back to those
    // they were copied from.
    Object& copyOfCopy = copy.SpawnAt({20, 5, 0});
    Steps(200);
    for (const Object* link : {&copy, &copyOfCopy}) {
        for (; link->ChildCount() > 0; link = &link->Child(0)) {
            const Object& next = link->Child(0);
            EXPECT_THAT(next.PointToWorld(kLeft * 0.5f), IsAt(link->PointToWorld(kRight * 0.5f), 0.02f));
            // Gravity bends each joint until its cone stops it. Three times 20 is 60 degrees,
            // still short of hanging straight down, so every joint ends at its limit.
            EXPECT_NEAR(Angle(link->Right(), next.Right()), 20, 3);
        }
    }
}

}  // namespace
}  // namespace Tarvo
