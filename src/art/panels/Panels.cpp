/*
 * Puts a game's interface together on one canvas and returns the parts that the game goes on to
 * use. The panels are created in drawing order, so moving a call changes what covers what.
 * MakeWayFor is attached last, once the panels it watches exist.
 */
#include "art/panels/Panels.h"

#include "art/Sounds.h"
#include "art/panels/Shop.h"
#include "engine/audio/Audio.h"

namespace Tarvo::Art {
namespace {

/// Hides its object's widgets for as long as another panel is open, without stopping what runs on them.
class MakeWayFor final : public Component {
public:
    explicit MakeWayFor(Object& panel) : panel_(panel) {}

    void OnCreate() override { fade_ = Owner().Add<Fade>(); }
    // Only the opacity changes, so the object stays active and its components keep running. The
    // check comes late in the frame, after OnFrame has had the chance to open or close the panel.
    void OnLateFrame() override { fade_->opacity = panel_->IsActive() ? 0 : 1; }

private:
    Ref<Object> panel_;
    Ref<Fade> fade_;
};

}  // namespace

Object& AddCanvas() {
    // The click sound is set once for all buttons, not button by button.
    Ui::SetClickFeedback([] { Audio::Play(Sounds::Click()); });
    return Scene::Add("Canvas", {Screen::Center(), 0});
}

Panels AddPanels(const PanelOptions& options) {
    Object& canvas = AddCanvas();
    InGameUI& hud = AddHud(canvas, options);
    Object& own = AddGroup(canvas, "GameWidgets");
    TutorialUI& tutorial = AddStartOverlay(canvas, options);
    if (options.upgradeShop) AddUpgradeShop(canvas);
    GameComplete& result = AddResultScreen(canvas, options);
    PowerBar& needle = AddRewardNeedle(canvas);
    if (options.leaderboard) {
        result.leaderBoardUI = AddLeaderboard(canvas);
        // The gauge is not a child of the result screen, so both must make way for the leaderboard
        // separately.
        result.Owner().Add<MakeWayFor>(result.leaderBoardUI->Owner());
        needle.Owner().Add<MakeWayFor>(result.leaderBoardUI->Owner());
    }
    AddOfflinePopup(canvas);

    own.Add<MakeWayFor>(result.Owner());
    // The name must match the group made in AddHud. The restart button and the coin counter are
    // outside that group and stay visible.
    hud.Owner().Find("PlayWidgets")->Add<MakeWayFor>(result.Owner());
    return {own, canvas, hud, tutorial, result, needle};
}

}  // namespace Tarvo::Art
