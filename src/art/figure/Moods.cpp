// Winning and losing. Pitch swings a hanging limb backward; roll lifts a right one outward.
#include "art/figure/Clips.h"

namespace Tarvo::Art::Clips {

using namespace Postures;

// clang-format off
Clip Cheer() {
    // A roll of 90 holds an arm level, so the arms wait at 72, just below the shoulders, before
    // they are thrown up to 132.
    const Posture down = Crouch(34).With(Posture{{"Chest", {8, 0, 0}}, {"ArmR", {-15, 0, 72}},
                                                 {"ForearmR", {-20, 0, 78}}}.BothSides());
    // The hips' rise of 0.32 makes this a hop, with the knees bent and the toes pointing down.
    const Posture up = Posture{{"Hips", kZero, {0, 0.32f, 0}}, {"Chest", {-8, 0, 4}}, {"Head", {-12, 0, 6}},
                               {"ArmR", {-8, 0, 132}}, {"ForearmR", {0, 0, 14}},
                               {"ThighR", {-6, 0, 14}}, {"ShinR", {42, 0, 0}}, {"FootR", {22, 0, 0}}}.BothSides();
    return WithFace(Clip::Stride(1.3f, {{0, down}, {0.33f, up}}), Face::Grin);
}

Clip Cheer2() {
    // The left arm goes out by 48 and its forearm folds back in by 88, which brings the hand to
    // the hip. Both postures use it, so this arm holds its shape while the right one pumps.
    const Posture onHip{{"ArmL", {12, 0, -48}}, {"ForearmL", {-10, 0, 88}}};
    const Posture pulled = Crouch(26).With(onHip).With({{"Chest", {10, -10, -5}}, {"Head", {6, 6, 0}},
                                                        {"ArmR", {-35, 25, 15}}, {"ForearmR", {-115, 0, 0}}});
    const Posture raised = Stand().With(onHip).With({{"Hips", kZero, {0, 0.07f, 0}}, {"Chest", {-7, 6, 12}},
                                                     {"Head", {-12, 10, 8}}, {"ArmR", {-12, 0, 140}}, {"ForearmR", {0, 0, 10}},
                                                     {"ThighL", {-48, -10, 0}}, {"ShinL", {80, 0, 0}}, {"FootR", {25, 0, 0}}});
    // The raised fist is keyed twice, at 0.24 and 0.46, to hold it before it drops back.
    return WithFace(Clip::Loop(0.8f, {{0, pulled}, {0.24f, raised}, {0.46f, raised}}), Face::Grin);
}

Clip Dance() {
    // The hips tilt by 9 and the right thigh by -11, so the standing leg stays nearly upright
    // while the weight shifts over it.
    const Posture point{
        {"Hips", {0, 14, 9}, {0.07f, 0.035f, 0}}, {"Chest", {-4, 6, -2}}, {"Head", {-8, 12, -12}},
        {"ThighR", {0, 0, -11}}, {"ThighL", {-22, -20, -26}}, {"ShinL", {36, 0, 0}}, {"FootL", {10, 0, 0}},
        {"ArmR", {-15, 0, 124}}, {"ForearmR", {0, 0, 8}}, {"ArmL", {12, 0, -50}}, {"ForearmL", {-15, 0, 85}}};
    const Posture dip = Crouch(32).With(Posture{{"Chest", {10, 0, 0}}, {"Head", {6, 0, 0}},
                                                {"ArmR", {-25, 0, 40}}, {"ForearmR", {-95, 0, 0}}}.BothSides());
    // The same posture at 0 and 0.1 makes the point a short hold, and the dip then reads as the
    // beat.
    return WithFace(Clip::Stride(1.1f, {{0, point}, {0.1f, point}, {0.32f, dip}}), Face::Grin);
}

Clip Sulk() {
    const Posture slump = Crouch(12).With(Posture{{"Chest", {17, 6, 0}}, {"Head", {18, 14, 0}},
                                                  {"ArmR", {-18, 0, 7}}, {"ForearmR", {-4, 0, 0}}}.BothSides());
    // Built on the slump, so the arms keep hanging. The chest comes up from 17 to 9 and the head
    // from 18 to 14, as in a deep breath, while the right knee bends a little further.
    const Posture sigh = slump.With({{"Chest", {9, 0, 0}}, {"Head", {14, 0, 0}},
                                     {"ThighR", {-28, 0, 3}}, {"ShinR", {30, 0, 0}}, {"FootR", {12, 0, 0}}});
    return WithFace(Clip::Stride(3, {{0, slump}, {0.8f, sigh}}), Face::Sad);
}
// clang-format on

}  // namespace Tarvo::Art::Clips
