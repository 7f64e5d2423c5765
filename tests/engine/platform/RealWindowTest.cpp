#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/BuildDrawList.h"
#include "engine/ui/Widgets.h"
#include "support/EngineTest.h"
#include "support/VirtualDisplay.h"

namespace Tarvo {
namespace {

class RealWindowTest : public EngineTest {
protected:
    /// Has xdotool act on the window, then runs frames until `done` or until it is plain that nothing will happen.
    bool Act(std::string_view action, const std::function<bool()>& done) {
        EXPECT_EQ(std::system(fmt::format("xdotool search --name '^Under test$' {}", action).c_str()), 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) ShowFrame();
        return done();
    }

    void ShowFrame() {
        window.PollEvents();
        engine.RunFrame(1.0f / 60, [this] {
            BuildDrawList(list);
            window.Show(list);
        });
    }

    VirtualDisplay display;
    /// The screen is drawn at a quarter of its size, between bars 100 pixels wide.
    Window window{{.title = "Under test", .size = {470, 480}}};
    DrawList list;
};

TEST_F(RealWindowTest, AButtonReactsToTheRealPointer) {
    int clicks = 0;
    Button& button = Ui::AddButton(Scene::Add("Screen"), "Go", {200, 1600}, {160, 120}, kWhite, "Go");
    button.onClick = [&clicks] { ++clicks; };
    ShowFrame();

    ASSERT_TRUE(Act("mousemove --window %1 150 80 mousedown 1", [&] { return button.IsSunk(); }));
    EXPECT_LT(Distance(Pointer::Position(), {200, 1600}), 6);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Act("mouseup 1", [&] { return clicks == 1; }));

    ASSERT_TRUE(Act("mousemove --window %1 150 400 mousedown 1", Pointer::Held));
    EXPECT_TRUE(Act("mouseup 1", Pointer::Released));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Tarvo
