#pragma once

#include <array>
#include <optional>

#include "engine/math/Math.h"

namespace Tarvo::Art {

/// The figure's bones. Their objects, and so clips, go by the same names.
enum class Bone {
    Hips,
    Chest,
    Head,
    ArmR,
    ForearmR,
    HandR,
    ArmL,
    ForearmL,
    HandL,
    ThighR,
    ShinR,
    FootR,
    ThighL,
    ShinL,
    FootL
};

struct BoneSpec {
    const char* name;
    std::optional<Bone> parent;
    Vec3 at;  ///< Its pivot, from between the feet. At rest no bone is turned, and the limbs hang straight down.
};

/// A hand's pivot is the middle of the fist, a foot's the ankle.
inline constexpr std::array<BoneSpec, 15> kSkeleton{{
    {"Hips", std::nullopt, {0, 0.72f, 0}},
    {"Chest", Bone::Hips, {0, 0.8f, 0}},
    {"Head", Bone::Chest, {0, 1.23f, 0}},
    {"ArmR", Bone::Chest, {0.255f, 1.11f, 0}},
    {"ForearmR", Bone::ArmR, {0.255f, 0.86f, 0}},
    {"HandR", Bone::ForearmR, {0.255f, 0.6f, 0}},
    {"ArmL", Bone::Chest, {-0.255f, 1.11f, 0}},
    {"ForearmL", Bone::ArmL, {-0.255f, 0.86f, 0}},
    {"HandL", Bone::ForearmL, {-0.255f, 0.6f, 0}},
    {"ThighR", Bone::Hips, {0.11f, 0.66f, 0}},
    {"ShinR", Bone::ThighR, {0.11f, 0.38f, 0}},
    {"FootR", Bone::ShinR, {0.11f, 0.11f, 0}},
    {"ThighL", Bone::Hips, {-0.11f, 0.66f, 0}},
    {"ShinL", Bone::ThighL, {-0.11f, 0.38f, 0}},
    {"FootL", Bone::ShinL, {-0.11f, 0.11f, 0}},
}};

inline constexpr float kFigureHeight = 1.8f;
inline constexpr float kHeadRadius = 0.29f;
inline constexpr Vec3 kHeadCenter{0, 1.48f, 0.01f};

constexpr const BoneSpec& SpecOf(Bone bone) {
    return kSkeleton[static_cast<int>(bone)];
}

/// The left twin of a bone of a right limb.
constexpr Bone LeftOf(Bone right) {
    return static_cast<Bone>(static_cast<int>(right) + 3);
}

}  // namespace Tarvo::Art
