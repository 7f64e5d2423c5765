/*
 * Builds the end of a game in two parts: a screen with headlines, scores and a reward card, and a
 * gauge with a swinging needle. They are separate children of the canvas, yet line up because both
 * hang from a footer of the same place and scale. GameComplete and PowerBar receive the widgets
 * that they drive. The gauge's face is drawn from kRewardBands, so its picture follows the same
 * limits and coins as that table.
 */
#include "art/Cues.h"
#include "art/Sounds.h"
#include "art/motion/PopIn.h"
#include "art/panels/Panels.h"

namespace Tarvo::Art {
namespace {

constexpr Vec2 kCardSize{820, 430};
// The card's upper edge above the bottom of the screen, before scaling: 40 + 20 + 430 = 490.
constexpr float kCardTop = kMargin + 20 + kCardSize.y;

constexpr float kGaugeRadius = 320;
constexpr float kBandWidth = 92;
constexpr float kGaugeDegrees = 60;
// One colour for each reward band, from the middle outwards. A sixth band would need a sixth
// colour.
constexpr std::array kBandColors{kMint, kBlue, kYellow, kOrange, kCoral};

/// A short screen has little room between the headline and the card, so there the card and the gauge are smaller.
Object& AddFooter(Object& parent) {
    // At a height of 1440 the scale is 0.68, at the default height it is 1, and halfway between
    // them 0.84. The group's origin lies on the bottom edge, so shrinking pulls the contents down
    // towards it.
    const float scale = Lerp(0.68f, 1, InverseLerp(1440, Screen::kDefaultHeight, Screen::Height()));
    return AddGroup(parent, "Footer", Bottom(0)).SetLocalScale(scale);
}

Object& AddHeadline(Object& screen, std::string_view text, Color color, const AudioClip& jingle) {
    Object& headline =
        Hidden(Ui::AddLabel(screen, Top(270), text, {.size = 140, .color = color, .maxWidth = kSafeWidth})).Owner();
    // The headline is already hidden, so the pop and the jingle wait until the win or the loss
    // activates it.
    headline.Add<PopIn>(0.45f, 0.1f);
    headline.Add<SoundOnEnable>(jingle);
    return headline;
}

void AddBandNumber(Object& numbers, int coins, float degrees, float radius, const TextStyle& style) {
    // Degrees count from straight up, with positive ones to the left: 90 would give (-radius, 0).
    // Turning the label by the same angle sets it upright along the radius.
    const Vec2 at = Vec2(-SinDeg(degrees), CosDeg(degrees)) * radius;
    Ui::AddLabel(numbers, at, std::to_string(coins), style).Owner().SetLocalAngles({0, 0, degrees});
}

/// The two bands in the middle are too narrow to hold their numbers, which stand above them in their colours.
void AddBandNumbers(Object& gauge) {
    Object& numbers = AddGroup(gauge, "Rewards");
    AddBandNumber(numbers, kRewardBands[0].coins, 0, kGaugeRadius + 46,
                  {.size = 56, .color = kBandColors[0], .outline = 0.1f});
    // The gauge is symmetrical, so every number but the middle one is placed on both sides.
    for (const float side : {-1.0f, 1.0f}) {
        AddBandNumber(numbers, kRewardBands[1].coins, side * 12, kGaugeRadius + 38,
                      {.size = 40, .color = kBandColors[1].Lighter(0.3f), .outline = 0.11f});
        for (int band = 2; band < Count(kRewardBands); ++band) {
            // The middle of a band lies between the end of the one before and its own end, cut off
            // at the edge of the gauge. Ends at 20 and 40 degrees would put the number at 30.
            const float middle =
                (kRewardBands[band - 1].upToDegrees + std::min(kRewardBands[band].upToDegrees, kGaugeDegrees)) / 2;
            AddBandNumber(numbers, kRewardBands[band].coins, side * middle, kGaugeRadius - kBandWidth / 2,
                          {.size = 40, .outline = 0.09f});
        }
    }
}

void AddGaugeFace(Object& gauge) {
    constexpr float kRim = 12;
    // The white arc goes down first and is larger by 12 in radius and 2 degrees at each end, so it
    // shows as a rim around the bands.
    Ui::AddArc(gauge, {}, {.radius = kGaugeRadius + kRim, .from = -kGaugeDegrees - 2, .to = kGaugeDegrees + 2}, kWhite);
    // Widest first, each narrower band on top of the last.
    for (int band = Count(kRewardBands) - 1; band >= 0; --band) {
        const float degrees = std::min(kRewardBands[band].upToDegrees, kGaugeDegrees);
        Ui::AddArc(gauge, {}, {.radius = kGaugeRadius, .thickness = kBandWidth, .from = -degrees, .to = degrees},
                   kBandColors.at(band));
    }
    AddBandNumbers(gauge);
}

}  // namespace

GameComplete& AddResultScreen(Object& canvas, const PanelOptions& options) {
    Object& screen = AddGroup(canvas, "GameComplete");
    auto& result = screen.Add<GameComplete>();
    result.winPanel = AddHeadline(screen, "YOU WIN!", kTitleColor, Sounds::Win());
    result.losePanel = AddHeadline(screen, "GAME OVER", kCoral, Sounds::Lose());
    if (options.showsScore) result._score = Ui::AddLabel(screen, Top(415), "", {.size = 120, .maxWidth = kSafeWidth});
    // Without a score label the best result moves up from 525 to 395 to close the gap, and
    // `_score` is left unset.
    result._best = Ui::AddLabel(screen, Top(options.showsScore ? 525 : 395), "", {.size = 58, .outline = 0.1f});

    // The card's centre is 490 - 215 = 275 above the bottom of the screen, before scaling.
    Object& card = AddCard(AddFooter(screen), {0, kCardTop - kCardSize.y / 2}, kCardSize).Owner();
    card.Add<PopIn>(0.3f, 0.8f);
    Ui::AddIcon(card, {-95, 85}, kCoinEmoji, 130);
    result._rewardText = Ui::AddLabel(card, {-10, 85}, "", InkText(110, 380, Align::Left));
    Ui::AddButton(card, "Continue", {0, -85}, {640, 170}, kMint, "Continue").onClick = [screen = Ref(result)] {
        screen->ContinueClick();
    };
    return result;
}

PowerBar& AddRewardNeedle(Object& canvas) {
    // The gauge's centre is 22 below the card's upper edge. AddRewardNeedle is called after
    // AddResultScreen, so the gauge is drawn over the card.
    Object& gauge = AddGroup(AddFooter(canvas), "PowerBar", {0, kCardTop - 22});
    auto& needle = gauge.Add<PowerBar>();
    needle.initSpeed = 130;
    gauge.Add<PopIn>(0.3f, 0.6f);
    AddGaugeFace(gauge);

    Object& arrow = AddGroup(gauge, "Needle");
    // The needle's foot is at the group's origin, so turning the group swings the tip round the
    // gauge. The tip reaches 258, which is 30 into the band that begins at 320 - 92 = 228.
    Ui::AddPolygon(arrow, {}, {{-16, 0}, {-3, kGaugeRadius - 62}, {3, kGaugeRadius - 62}, {16, 0}}, kInk);
    // Added after the needle, so that the round hub covers its foot.
    Ui::AddPanel(arrow, {}, {56, 56}, kWhite, {.radius = kFullyRound, .outline = 17});
    needle.arrow = arrow;
    return needle;
}

}  // namespace Tarvo::Art
