/*
 * Makes the two aids that the player times taps against. AddTarget builds a cross of buttons with
 * its markers, burst warning and pooled sparkles, and hands all of them to one CrossButtons.
 * BorrowNeedle builds no gauge of its own: it hides the rewards on the result screen's gauge, lays
 * a timing face in their place and moves the gauge down into the duel. A phase subscription undoes
 * all this on SUCCESS, so the result screen gets its gauge back as it was.
 */
#include "games/pullups/scene/TimingAids.h"

#include "art/Cues.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/motion/Idle.h"
#include "framework/GameManager.h"
#include "framework/GoPool.h"
#include "games/pullups/PullupsPlayer.h"

namespace PullupsGame {
namespace {

using namespace Art;

constexpr float kButtonSize = 124;
constexpr Color kTrackColor = Color::Hex(0x3D4F86);
/// In front of the mat, so that the sand does not hide the sparkles.
constexpr Vec3 kSparkleHome{0, 0, -5};

/// Plays once and goes back to the pool, at the depth that its next use is measured from.
class Sparkle final : public Component {
public:
    // Runs at each activation, so taking a sparkle from the pool is enough to play it. The
    // position is reset before it is switched off, ready for the next use.
    void OnEnable() override {
        Owner().GetBelow<Particles>()->Play();
        After(0.9f, [this] { Owner().SetPosition(kSparkleHome).SetActive(false); });
    }
};

/// Marks the point that will take a burst, from the moment that is known.
class BurstWarning final : public Component {
public:
    BurstWarning(CrossButtons& target, Object& badge) : target_(target), badge_(badge) {}

    void OnLateFrame() override {
        badge_->SetActive(target_->taptapMode);
        // Once the current point has been tapped, the burst falls on the one after it. With four
        // points, index 3 plus 1 wraps round to 0.
        const int index = WrapIndex(target_->targetIndex + (target_->tapped ? 1 : 0), Count(target_->wayPoints));
        badge_->SetPosition(target_->wayPoints[index]->Position());
    }

private:
    Ref<CrossButtons> target_;
    Ref<Object> badge_;
};

// `size` is the diameter. The shadow is as deep as the lip, so the default of 0 gives a flat disc.
Object& AddDisc(Object& parent, Vec2 at, float size, Color color, float lip = 0) {
    return Ui::AddPanel(parent, at, Vec2(size), color, {.radius = kFullyRound, .lip = lip, .shadow = lip}).Owner();
}

Image& AddRoundImage(Object& parent, float size, Color color) {
    Image& image = Hidden(Ui::AddImage(parent, {}, Vec2(size), nullptr, color));
    image.radius = size / 2;
    return image;
}

void AddButtons(CrossButtons& target, float reach) {
    Object& pad = target.Owner();
    // The square is turned by 45 degrees to join the button centres. Corners at `reach` from the
    // middle need a side of reach times the root of 2, and the outline's width of 26 is added to
    // that: a reach of 100 gives about 167.
    const float side = reach * std::sqrt(2.0f) + 26;
    Ui::AddPanel(pad, {}, Vec2(side), kInk.WithAlpha(0.18f), {.radius = 13, .outline = 26, .outlineColor = kTrackColor})
        .Owner()
        .SetLocalAngles({0, 0, 45});
    Ui::AddIcon(pad, {}, "💪", reach * 0.55f);
    // Goes round the cross, so each point's successor is a neighbour, also from the last back to
    // the first. `targetIndex` counts in this order.
    for (const Vec2& way : {Vec2{0, -1}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{1, 0}}) {
        Object& button = AddDisc(pad, way * reach, kButtonSize, kTrackColor);
        AddDisc(button, {}, kButtonSize - 24, kWhite, 8);
        target.wayPoints.emplace_back(button);
    }
}

void AddBurstWarning(CrossButtons& target) {
    Object& pad = target.Owner();
    Object& warning = Hidden(AddGroup(pad, "BurstWarning"));
    Object& badge = AddDisc(warning, {}, kButtonSize + 56, kCoral, 8);
    // The "x4" is fixed text, while AddTarget takes the count from PullupsPlayer::kTapsPerBurst,
    // so the two must be changed together.
    Ui::AddLabel(badge, {0, 4}, "TAP\nx4", {.size = 50});
    badge.Add<Idle>(IdleMotion{.swell = 0.07f, .seconds = 0.25f});
    warning.Add<SoundOnEnable>(Sounds::PowerUp());
    // Sits on the pad and not on the warning, since it is what switches the warning on again.
    pad.Add<BurstWarning>(target, warning);
}

void AddMarkers(CrossButtons& target) {
    Object& pad = target.Owner();
    target.tapImage = AddRoundImage(pad, kButtonSize, kWhite.WithAlpha(0.4f));
    target.taptapImage = AddRoundImage(pad, kButtonSize + 116, kYellow);
    target.taptapImage->fillMode = FillMode::Radial;
    AddBurstWarning(target);

    target.arrow = AddDisc(pad, {}, 96, kWhite);
    AddDisc(*target.arrow, {}, 82, kBlue);
    // Points along +x when unturned, so the arrow's angles are measured from there.
    Ui::AddPolygon(*target.arrow, {}, {{-15, 24}, {27, 0}, {-15, -24}});

    target.textHint = Hidden(AddDisc(pad, {}, kButtonSize + 24, kMint, 8));
    Ui::AddLabel(*target.textHint, {0, 4}, "TAP", {.size = 50});
}

void AddSparkles() {
    Object& sparkle = Scene::AddTemplate("Sparkle").SetPosition(kSparkleHome);
    AddTwinkle(sparkle).SetScale(0.3f);
    sparkle.Add<Sparkle>();
    // Each sparkle is busy for 0.9 seconds, so six of them cover a steady one every 0.15 seconds.
    Scene::Add("GoPool").Add<GoPool>().Stock(CrossButtons::kPooledSparkle, sparkle, 6);
}

Object& AddTimingFace(Object& gauge) {
    Object& face = AddGroup(gauge, "Timing");
    // Takes the rewards' place among the gauge's children, so that the needle keeps its order
    // relative to the face.
    face.SetSiblingIndex(gauge.Find("Rewards")->SiblingIndex());
    // Runs from the widest arc to the narrowest, because each is laid over the one before. The
    // inner two take their angles from PullupsPlayer, so the colours follow its limits.
    for (const auto& [degrees, color] : {std::pair{60.0f, kRed}, std::pair{PullupsPlayer::kFallAngle, kYellow},
                                         std::pair{PullupsPlayer::kPerfectAngle, kMint}}) {
        Ui::AddArc(face, {}, {.radius = 321, .thickness = 130, .from = -degrees, .to = degrees}, color);
    }
    return face;
}

}  // namespace

CrossButtons& AddTarget(InGameUI& hud) {
    AddSparkles();
    // Grows with the screen up to a height of 2000, where 0.095 of it reaches the cap of 190.
    const float reach = std::min(Screen::Height() * 0.095f, 190.0f);
    // The first term keeps the lowest button, half of which hangs below its centre, a margin clear
    // of the screen's edge.
    const float height = std::max(reach + kButtonSize / 2 + kMargin, Screen::Height() * 0.16f);
    auto& target = AddGroup(hud.Owner(), "CrossButtons", Bottom(height)).Add<CrossButtons>();
    // The buttons come before the markers, which have to lie over them.
    AddButtons(target, reach);
    AddMarkers(target);
    target.Activated = true;
    target.tapCount = PullupsPlayer::kTapsPerBurst;
    target.initSpeed = 0.8f;
    target.tapDelay1 = 0.24f;
    target.tapDelay2 = 1.4f;
    target.minDist = 10;  // Over half of the marker's longest step, so that it is never seen to overshoot.
    return target;
}

PowerBar& BorrowNeedle(const Panels& panels) {
    Object& gauge = panels.needle.Owner();
    const Ref<Object> rewards = Hidden(*gauge.Find("Rewards"));
    const Ref<Object> face = AddTimingFace(gauge);
    // `home` is captured here, before the gauge is moved below. Taken any later, it would send the
    // gauge back to its place in the duel.
    GameManager::Subscribe(panels.needle, [rewards, face, home = gauge.Position()](GamePhase, GamePhase phase) {
        if (phase != GamePhase::SUCCESS) return;
        rewards->SetActive(true);
        face->SetActive(false);
        face->Parent()->SetPosition(home);
    });
    gauge.SetPosition({Screen::Center().x, Screen::Height() * 0.075f, 0});
    panels.needle.initSpeed = 75;
    // "Perfect" rises from beside the player.
    panels.hud._bonusText->Owner().SetPosition({Screen::Size() * Vec2(0.31f, 0.32f), 0});
    return panels.needle;
}

}  // namespace PullupsGame
