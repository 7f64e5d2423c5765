/*
 * Builds the widgets shown during play and stores them in the fields of InGameUI, through which
 * they are driven later. AddHud makes the root and a PlayWidgets group, and the helpers fill these
 * from the back to the front. Optional widgets are created all the same but start hidden, so a
 * game only has to activate them. Widgets inside PlayWidgets can be faded as one, while the
 * restart button and the coin counter stand outside it.
 */
#include "art/Cues.h"
#include "art/Sounds.h"
#include "art/motion/PopIn.h"
#include "art/panels/Panels.h"
#include "engine/audio/Audio.h"
#include "framework/GameManager.h"
#include "framework/ui/ProgressBar.h"

namespace Tarvo::Art {
namespace {

constexpr float kTopRow = 95;
constexpr float kSecondRow = 220;
constexpr float kCoinSize = 108;

void AddRestartButton(Object& hud) {
    constexpr float kSize = 110;
    // The x puts the button's left edge kMargin from the side of the screen: its centre is 40 + 55
    // = 95 in.
    Button& button = Ui::AddButton(hud, "Restart", Top(kTopRow, kMargin + kSize / 2 - kHalfWidth), Vec2(kSize), kCream);
    button.style = {.radius = 36, .lip = 10, .shadow = 6};
    button.onClick = InGameUI::RestartGame;
    Object& arrow = AddGroup(button.Owner(), "Arrow", {0, 3});
    Ui::AddArc(arrow, {}, {.radius = 31, .thickness = 12, .from = 0, .to = 280, .roundEnds = true}, kInk);
    // The arrowhead sits at the open start of the ring. Its height of 25 is the middle of the
    // stroke, 31 less half of 12.
    Ui::AddPolygon(arrow, {0, 25}, {{0, 16}, {22, 0}, {0, -16}}, kInk);
}

void AddCoinCounter(InGameUI& hud) {
    constexpr Vec2 kSize{290, 92};
    // Mirrors the restart button, with the pill's right edge kMargin from the side of the screen.
    Object& pill = Ui::AddPanel(hud.Owner(), Top(kTopRow, kHalfWidth - kMargin - kSize.x / 2), kSize, kPillColor,
                                {.radius = kFullyRound})
                       .Owner();
    hud._coinsText = Ui::AddLabel(pill, {36, 0}, "0", {.size = 56, .outlined = false, .maxWidth = 175});
    // The coin is larger than the pill is high, and with its centre 36 from the left end it sticks
    // out by 54 - 36 = 18.
    hud.coin = Ui::AddIcon(pill, {-kSize.x / 2 + 36, 0}, kCoinEmoji, kCoinSize).Owner();
    // The second coin hangs on the HUD's object, not on the pill, so it can be placed and shown
    // independently of the counter.
    hud.coin2 = Hidden(Ui::AddIcon(hud.Owner(), {}, kCoinEmoji, kCoinSize)).Owner();
    // The callback ignores the number it is given, since it only plays the sound and punches the
    // label.
    pill.Add<OnRise>(GameManager::Coins, [text = hud._coinsText](float) {
        Audio::Play(Sounds::Coin());
        Tween::PunchScale(text->Owner(), Vec3(0.2f), 0.25f);
    });
}

// Returns the label instead of the badge, because the caller has to keep the text that will be
// filled in.
Label& AddLevelBadge(Object& bar, float x) {
    Object& badge = Ui::AddPanel(bar, {x, 0}, {92, 92}, kWhite, {.radius = kFullyRound, .shadow = 5}).Owner();
    return Ui::AddLabel(badge, {}, "", InkText(50, 74));
}

void AddProgressBar(Object& play) {
    Object& object = AddGroup(play, "ProgressBar", Top(kSecondRow));
    auto& bar = object.Add<ProgressBar>();
    bar.slider = Ui::AddSlider(object, {}, {460, 50}, kYellow);
    // The slider ends 230 from the middle and a badge begins at 260 - 46 = 214, so the badges
    // cover its ends by 16.
    bar._currentLevelText = AddLevelBadge(object, -260);
    bar._nextLeveltext = AddLevelBadge(object, 260);
}

void AddScore(InGameUI& hud, Object& play, float row, bool shown) {
    Object& group = AddGroup(play, "Score", Top(row));
    // Only the score is switched off here. The combo text and the countdown belong to `play`, so
    // they work in a game that shows no score, and the score label still exists for code that
    // writes to it.
    group.SetActive(shown);
    hud._scoreText = Ui::AddLabel(group, {}, "", {.size = 140, .maxWidth = 800});
    hud._comboText = Ui::AddLabel(play, Top(row + 135), "", {.size = 76, .color = kTitleColor});
    hud.SliderCountDown = Hidden(Ui::AddSlider(play, Top(row + 205), {300, 30}, kOrange));
}

/// The level's number on a bar that fills with experience; hidden until a game activates the bar's object.
void AddExperience(InGameUI& hud, Object& play) {
    // This shares its row with the progress bar, so a game should show one or the other. The badge
    // is a child of the slider's object and appears along with it.
    hud.SliderExp = Hidden(Ui::AddSlider(play, Top(kSecondRow, 30), {820, 50}, kMint));
    hud._levelText = AddLevelBadge(hud.SliderExp->Owner(), -430);
}

void AddFloatingTexts(InGameUI& hud, Object& play) {
    const TextStyle style{.size = 72, .color = kTitleColor};
    hud._bonusText = Hidden(Ui::AddLabel(play, {0, 240}, "", style));
    for (int i = 0; i < 4; ++i) hud.coins.emplace_back(Hidden(Ui::AddLabel(play, {}, "", style)));
    // The hint stays active, unlike the other texts here, and shows nothing while it is empty.
    hud._hintText = Ui::AddLabel(play, Bottom(300), "", {.size = 76, .maxWidth = kSafeWidth, .wrap = true});
    hud._SwipeText = Hidden(Ui::AddLabel(play, Bottom(440), "", {.size = 68, .maxWidth = kSafeWidth}));
}

Object& AddVerdictBox(Object& play, std::string_view emoji, const AudioClip& sound) {
    Object& box = Hidden(AddCard(play, Top(480), {190, 190})).Owner();
    Ui::AddIcon(box, {}, emoji, 130);
    // The box is already hidden when these are added, so the pop and the sound wait for its
    // activation. Both verdict boxes take the same place and are meant to be shown one at a time.
    box.Add<PopIn>(0.2f);
    box.Add<SoundOnEnable>(sound);
    return box;
}

void AddBanners(InGameUI& hud, Object& play) {
    hud.bossText = AddBanner(play, Top(600), "BOSS INCOMING!", kRed);
    hud.playerTurnUI = AddBanner(play, Top(600), "YOUR TURN", kBlue);
    hud.enemyTurnUI = AddBanner(play, Top(600), "", kCoral);
    // AddBanner returns only the banner's object, so its label has to be looked up to let the
    // enemy's name be written into it.
    hud.enemyNameText2 = hud.enemyTurnUI->GetBelow<Label>();
    hud.rightBox = AddVerdictBox(play, "✅", Sounds::Chime());
    hud.wrongBox = AddVerdictBox(play, "❌", Sounds::Wrong());
}

/// Two names with their scores, the diamonds and the tool switch: hidden until a game activates their groups.
void AddExtras(InGameUI& hud, Object& play) {
    Object& players = Hidden(AddGroup(play, "Players", Top(kSecondRow + 20)));
    // Left comes before right, so index 0 is the left player and index 1 the right one.
    for (const float x : {-340.0f, 340.0f}) {
        hud.playerNames.emplace_back(Ui::AddLabel(players, {x, 0}, "", {.size = 52, .maxWidth = 300}));
        hud.playerScores.emplace_back(Ui::AddLabel(players, {x, -85}, "", {.size = 96}));
    }
    // The enemy's name is the right-hand label, the last one added by the loop.
    hud.enemyNameText = hud.playerNames.back();

    Object& diamonds =
        Hidden(Ui::AddPanel(play, Top(kTopRow, 20), {240, 92}, kPillColor, {.radius = kFullyRound})).Owner();
    // AddPanel takes no name, so it is set here, where AddGroup would have done it.
    diamonds.name = "Diamonds";
    Ui::AddIcon(diamonds, {-85, 0}, "💎", 96);
    hud._diamondsText = Ui::AddLabel(diamonds, {35, 0}, "0", {.size = 56, .outlined = false, .maxWidth = 130});

    Object& tools = Hidden(AddGroup(play, "Tools", Bottom(140)));
    hud.chainsawBtn = Ui::AddButton(tools, "Chainsaw", {-110, 0}, {180, 180}, kOrange, "🪚");
    hud.vacuumBtn = Ui::AddButton(tools, "Vacuum", {110, 0}, {180, 180}, kBlue, "🧹");
}

}  // namespace

InGameUI& AddHud(Object& canvas, const PanelOptions& options) {
    Object& object = AddGroup(canvas, "InGameUI");
    auto& hud = object.Add<InGameUI>();
    // Added first, so that the red tint lies beneath the other widgets.
    hud.redBG = Hidden(Ui::AddImage(object, {}, Screen::Size(), nullptr, kRed.WithAlpha(0.35f))).Owner();

    Object& play = AddGroup(object, "PlayWidgets");
    if (options.progressBar) AddProgressBar(play);
    // The score moves down by 100 to clear the progress bar, and the combo text and countdown
    // follow it, at 495 and 565 instead of 395 and 465.
    AddScore(hud, play, options.progressBar ? 360 : 260, options.showsScore);
    AddExperience(hud, play);
    AddFloatingTexts(hud, play);
    AddBanners(hud, play);
    AddExtras(hud, play);
    hud.hand = Hidden(AddHand(play, {}));

    // These go on the root because AddPanels fades PlayWidgets while the result shows, and the
    // coins and the restart button should remain.
    AddRestartButton(object);
    AddCoinCounter(hud);
    return hud;
}

}  // namespace Tarvo::Art
