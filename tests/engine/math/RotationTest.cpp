/*
 * Pins down the conventions of the maths helpers: the direction and order of turns, the range of
 * angles read back, and the results for inputs without a natural answer. It also covers number
 * conversion, wrapping and the bounds of random integers.
 */
#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace Tarvo {

TEST(Rotation, FollowsTheLeftHandedConventions) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsAt(kRight));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsAt(kDown));
    EXPECT_THAT(Euler(0, 0, 90) * kRight, IsAt(kUp));
    // Roll takes right to up, pitch takes that to forward, yaw takes that to right.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsAt(kRight));
    EXPECT_THAT(ToEuler(Euler(-10, -20, -30)), IsAt({350, 340, 330}));
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3);
}

TEST(Rotation, EulerAnglesReadBackTheSameRotation) {
    Generator chance;
    // At a pitch of 90 or -90, yaw and roll turn about the same axis, so many triples describe one
    // rotation. The test therefore compares rotations, not angles.
    std::vector<Quat> rotations{Euler(90, 40, 25), Euler(-90, 40, 25), Euler(0, 180, 0), Euler(180, 0, 0)};
    for (int i = 0; i < 500; ++i) rotations.push_back(chance.Rotation());
    for (const Quat& rotation : rotations) {
        const Vec3 angles = ToEuler(rotation);
        EXPECT_LT(Angle(Euler(angles), rotation), 0.1f);
        for (int axis = 0; axis < 3; ++axis) EXPECT_TRUE(angles[axis] >= 0 && angles[axis] < 360);
    }
}

TEST(Rotation, DegenerateDirectionsStayDefined) {
    // Too short to give a direction, so the result is no rotation.
    EXPECT_EQ(LookRotation({0, 1e-7f, 0}), kNoRotation);
    EXPECT_THAT(LookRotation(kUp) * kForward, IsAt(kUp));
    EXPECT_THAT(LookRotation({3, 0, -3}) * kUp, IsAt(kUp));
    EXPECT_THAT(RotationBetween(kUp, kDown) * kUp, IsAt(kDown));
    // Opposite directions have no single path between them, but the length must still go evenly
    // from 1 to 3, giving 2 halfway.
    EXPECT_NEAR(Length(Slerp(kRight, kLeft * 3.0f, 0.5f)), 2, 1e-4);
    EXPECT_EQ(Normalized(kZero), kZero);
}

TEST(Scalar, ConversionSaturatesAndIndexesWrap) {
    EXPECT_EQ(ToInt(3e9f), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt(-kInfinity), std::numeric_limits<int>::min());
    EXPECT_EQ(ToInt(std::nanf("")), 0);
    // Rounds towards zero, not down to -13.
    EXPECT_EQ(ToInt(-12.9f), -12);
    EXPECT_EQ(WrapIndex(-1, 3), 2);
    // Adding 360 to so small a negative number rounds to 360 itself in a float, which is outside
    // the range.
    EXPECT_LT(Wrap(-1e-9f, 360), 360);
}

TEST(Generator, IntegerRangesReachBothEndsButNotTheBound) {
    Generator chance;
    std::array<int, 4> seen{};
    // The values -1, 0 and 1 land in slots 0 to 2, about 1000 each. Slot 3 would catch the
    // excluded bound 2, and at() throws for anything further out.
    for (int i = 0; i < 3000; ++i) ++seen.at(chance.Int(-1, 2) + 1);
    EXPECT_THAT(seen, testing::ElementsAre(testing::Gt(900), testing::Gt(900), testing::Gt(900), 0));
    // An empty range gives back its lower end.
    EXPECT_EQ(chance.Int(5, 5), 5);
}

}  // namespace Tarvo
