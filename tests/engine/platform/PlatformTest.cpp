/*
 * Checks how places in a window map to a 1080 by 1920 screen, how frames are paced, and which
 * failures must surface as errors. The limiter is fed made-up times, so its test never waits,
 * while the windowed run is measured by the real clock. Environment variables are changed through
 * guards that put the old values back when the test's scope ends.
 */
#include <cstdlib>

#include "engine/platform/FrameLimiter.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/Photographer.h"
#include "engine/platform/RunInWindow.h"
#include "support/EngineTest.h"

namespace Tarvo {
namespace {

using namespace std::chrono_literals;
using PlatformTest = EngineTest;

/// Sets or clears an environment variable for as long as it lives.
class Variable {
public:
    Variable(const char* name, const char* value) : name_(name) {
        // Copied at once, because a later setenv or unsetenv may invalidate the text that getenv
        // points to.
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    ~Variable() { Set(old_ ? old_->c_str() : nullptr); }

private:
    void Set(const char* value) const { value ? setenv(name_, value, 1) : unsetenv(name_); }

    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(PlatformTest, WindowsOfAnyShapeMapToTheSameScreen) {
    struct Case {
        glm::ivec2 window;
        Vec2 place, screen;
    };
    // At 1080 by 960 the picture is 540 wide between bars of 270. Place 0.75 is pixel 810, its
    // right edge, and place 0 lies 270 pixels outside it, which is -540 on the screen.
    const Case cases[] = {{{540, 960}, {0, 0}, {0, 1920}},
                          {{2160, 3840}, {0.25f, 0.75f}, {270, 480}},
                          {{1080, 960}, {0.75f, 1}, {1080, 0}},
                          {{1080, 960}, {0, 0.5f}, {-540, 960}},
                          {{540, 1920}, {1, 0.25f}, {1080, 1920}}};
    for (const auto& [window, place, screen] : cases) {
        EXPECT_THAT(Vec3(Letterbox(window).ToScreen(place), 0), IsAt(Vec3(screen, 0)));
    }
}

TEST_F(PlatformTest, FrameTimesAreSteadyDespiteJitterAndHonestAboutHitches) {
    Time::SetTargetFrameRate(50);
    const FrameLimiter::TimePoint start;
    FrameLimiter limiter(start);
    for (const auto ready : {3ms, 42ms, 55ms}) EXPECT_FLOAT_EQ(limiter.Schedule(start + ready), 0.02f);
    EXPECT_LT(std::chrono::abs(limiter.Due() - (start + 60ms)), 1us);

    // The last frame was due at 60ms, so one ready at 150ms reports 90ms. The next is due 20ms
    // after that late frame.
    EXPECT_NEAR(limiter.Schedule(start + 150ms), 0.09f, 1e-5f);
    limiter.Schedule(start + 151ms);
    EXPECT_LT(std::chrono::abs(limiter.Due() - (start + 170ms)), 1us) << "it does not rush to catch up";
}

TEST_F(PlatformTest, RunsTheFramesAskedForNoFasterThanTheTargetRate) {
    const Variable driver("SDL_VIDEODRIVER", "offscreen");
    Time::SetTargetFrameRate(10);
    const auto start = std::chrono::steady_clock::now();
    RunInWindow(engine, {.size = {90, 120}, .frames = 4});
    EXPECT_EQ(Time::Frame(), 4);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 399ms);
}

TEST_F(PlatformTest, NeverRunsUnseenForWantOfADisplay) {
    if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "this machine can draw straight to its monitor";
    const Variable driver("SDL_VIDEODRIVER", nullptr), x11("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
    EXPECT_THAT([] { Window window({}); }, testing::ThrowsMessage<Error>(testing::HasSubstr("no display")));
}

TEST_F(PlatformTest, APictureThatCannotBeSavedIsAnError) {
    // Linux lets this device be opened but fails writes to it as if the disk were full.
    EXPECT_THROW(SavePng(Bitmap(2, 2), "/dev/full"), Error);
}

}  // namespace
}  // namespace Tarvo
