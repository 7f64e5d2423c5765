/*
 * Gives each test an engine of its own, run by hand one frame at a time, and matchers for points.
 * GoogleTest builds a new fixture for each test, so no scene carries over.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace Tarvo {

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << fmt::format("({}, {}, {}) against ({}, {}, {})", arg.x, arg.y, arg.z, expected.x, expected.y,
                                    expected.z);
    return Distance(arg, expected) <= tolerance;
}

/// EXPECT_THAT(object.Position(), IsAt({1, 2, 3}));
inline auto IsAt(Vec3 expected, float tolerance = 1e-3f) {
    return IsNear(expected, tolerance);
}

/// A fresh engine with an empty scene, and frames on demand.
class EngineTest : public testing::Test {
protected:
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.RunFrame(1.0f / static_cast<float>(Time::TargetFrameRate()));
    }

    // Rounds to whole frames: at 60 frames a second, 0.51 seconds is 30.6 and runs 31.
    void RunFor(float realSeconds) { Frames(RoundToInt(realSeconds * static_cast<float>(Time::TargetFrameRate()))); }

    Engine engine;
};

}  // namespace Tarvo
