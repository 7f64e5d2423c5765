/*
 * Builds the canvas and ties it to the workshop in both directions. AddHud makes the root first,
 * then hangs the rows of tools, the state buttons and the result card under it, and stores them in
 * the CanvasController. Clicks go to the workshop: the handlers hold a Ref to it and set a choice
 * or call one of its methods. A ChoiceMarker on each row reads that choice back every frame, so
 * the buttons keep no selected state of their own. The workshop's tables must be filled before
 * AddHud runs, because the rows are built from them once.
 */
#include "samples/turning/scene/Hud.h"

#include <fmt/format.h>

#include "art/Sounds.h"
#include "art/motion/PopIn.h"
#include "art/panels/Layout.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "samples/turning/CanvasController.h"
#include "samples/turning/LevelManager.h"

namespace TurningSample {
namespace {

using namespace Art;

constexpr float kToolsUp = 350, kButtonsUp = 125;
constexpr float kToolGap = 14, kLargestTool = 190;

/// Lifts the chosen one among its object's children.
class ChoiceMarker final : public Component {
public:
    // The member pointer says which field of the workshop to watch, so one class serves the
    // chisels, the colours and the decals.
    ChoiceMarker(Workshop& workshop, int Workshop::*choice) : workshop_(workshop), choice_(choice) {}

    void OnFrame() override {
        constexpr float kLift = 34, kSharpness = 18;
        for (int i = 0; i < Owner().ChildCount(); ++i) {
            Object& tool = Owner().Child(i);
            // The child's index is taken as the table's index, so the group may hold nothing but
            // the buttons, in table order. Only y differs from the present position, which leaves
            // the spacing of the row alone. A choice that matches no child lowers them all.
            const Vec3 goal = WithY(tool.LocalPosition(), i == (*workshop_).*choice_ ? kLift : 0);
            tool.SetLocalPosition(Lerp(tool.LocalPosition(), goal, DampFactor(kSharpness, Time::Delta())));
        }
    }

private:
    Ref<Workshop> workshop_;
    int Workshop::*choice_;
};

/// A row of buttons, one for each entry of a table, each of which makes its entry the choice and is then dressed.
template <class Info>
Object& AddTools(Object& canvas, Workshop& workshop, int Workshop::*choice, const std::vector<Info>& table,
                 const auto& dress) {
    Object& group = Hidden(AddGroup(canvas, "Tools", Bottom(kToolsUp)));
    group.Add<PopIn>();
    group.Add<ChoiceMarker>(workshop, choice);
    const auto count = static_cast<float>(table.size());
    // The row fills the safe width until the buttons would grow past the largest size. Three
    // entries at the full pitch of 204 stand at -204, 0 and 204, each 190 wide with 14 between
    // them. An empty table divides by zero in floating point, the minimum then picks 204, and the
    // loop adds nothing.
    const float pitch = std::min((kSafeWidth + kToolGap) / count, kLargestTool + kToolGap);
    for (int i = 0; i < Count(table); ++i) {
        const Vec2 at{(static_cast<float>(i) - (count - 1) / 2) * pitch, 0};
        Button& button = Ui::AddButton(group, table[i].name, at, Vec2(pitch - kToolGap), kCream);
        button.style.shadow = 8;
        // The handler runs long after this call has returned, so it takes the reference, the
        // member pointer and the index by value.
        button.onClick = [workshop = Ref(workshop), choice, i] { (*workshop).*choice = i; };
        dress(button, i);
    }
    return group;
}

void AddPicture(Button& button, const TexturePtr& picture) {
    Ui::AddImage(button.Owner(), {0, button.style.lip / 2}, button.size * 0.72f, picture);
}

void AddToolGroups(CanvasController& canvas, Workshop& workshop) {
    Object& root = canvas.Owner();
    // The dressing lambdas may capture by reference because AddTools calls them before it returns.
    // A click handler set inside one may not, hence the Ref.
    canvas.turningToolsGroup =
        AddTools(root, workshop, &Workshop::chosenChisel, workshop.chisels, [&](Button& button, int i) {
            AddPicture(button, workshop.chisels[i].buttonTexture);
            // Replaces the handler that AddTools has just set: a chisel is changed through the
            // workshop's method, not by writing the index alone.
            button.onClick = [workshop = Ref(workshop), i] { workshop->UseChisel(i); };
        });
    canvas.colorPaintingToolsGroup =
        AddTools(root, workshop, &Workshop::chosenColor, workshop.colors.colorInfoList, [&](Button& button, int i) {
            // A colour has no picture to show, so a round panel filled with it takes that place.
            Ui::AddPanel(button.Owner(), {0, button.style.lip / 2}, button.size * 0.7f,
                         workshop.colors.GetColorInfo(i).color, {.radius = kFullyRound});
        });
    canvas.decalPaintingToolsGroup =
        AddTools(root, workshop, &Workshop::chosenDecal, workshop.decals.decalInfoList,
                 [&](Button& button, int i) { AddPicture(button, workshop.decals.GetDecalInfo(i).texture); });
}

void AddStateButtons(CanvasController& canvas, Ref<Workshop> workshop) {
    const auto add = [&](std::string_view caption, float x, float width, Color color,
                         std::function<void()> click) -> Object& {
        Button& button =
            Ui::AddButton(canvas.Owner(), std::string(caption), Bottom(kButtonsUp, x), {width, 160}, color, caption);
        button.onClick = std::move(click);
        return button.Owner();
    };
    // Reset and Next reach from 210 to 500 on either side of the middle. The hidden button between
    // them covers -185 to 185, so the three can be shown together with 25 to spare.
    canvas.resetStateButton = add("Reset", -355, 290, kOrange, [workshop] { workshop->ResetState(); });
    canvas.nextStateButton = add("Next", 355, 290, kMint, [workshop] { workshop->NextState(); });
    canvas.tryAgain = Hidden(add("Try again", 0, 370, kBlue, Scene::Reload));
    canvas.tryAgain->Add<PopIn>();
}

void AddEvaluation(CanvasController& canvas) {
    Object& card = Hidden(AddCard(canvas.Owner(), Bottom(400), {kSafeWidth, 300})).Owner();
    card.Add<PopIn>();
    auto& panel = card.Add<EvaluatingPanel>();
    constexpr Vec2 kBarAt{0, -65}, kBarSize{880, 64};
    Ui::AddPanel(card, kBarAt, kBarSize, kStone.Lighter(0.55f), {.radius = kFullyRound});
    // The coloured bar lies exactly over the pale track and starts with nothing filled. It must be
    // added after the track to be drawn on top of it.
    panel.accuracyBarImage = Ui::AddImage(card, kBarAt, kBarSize, nullptr, kMint);
    panel.accuracyBarImage->radius = kBarSize.y / 2;
    panel.accuracyBarImage->fill = 0;
    // The two labels start from -440 and 440, the ends of the 880 wide bar, and are aligned
    // inwards from there.
    panel.accuracyText = Ui::AddLabel(card, {-440, 45}, "Accuracy: 0%", InkText(68, 570, Align::Left));
    panel.rewardMoneyText = Ui::AddLabel(card, {440, 45}, "+ $0", {.size = 76, .color = kGold, .align = Align::Right});
    canvas.evaluatingPanel = panel;

    canvas.resultText =
        Hidden(Ui::AddLabel(canvas.Owner(), Bottom(590), "Result", {.size = 110, .color = kTitleColor})).Owner();
    canvas.resultText->Add<PopIn>();
}

// Returns the label and not the pill, so that the caller can keep it and change its text. The text
// may take 270 of the 320, which leaves 25 at each end for the rounding.
Label& AddPill(Object& canvas, float x, std::string_view text, Color color) {
    Object& pill = Ui::AddPanel(canvas, Top(90, x), {320, 100}, kPillColor, {.radius = kFullyRound}).Owner();
    return Ui::AddLabel(pill, {}, text, {.size = 58, .color = color, .maxWidth = 270});
}

}  // namespace

void AddHud(Workshop& workshop) {
    Ui::SetClickFeedback([] { Audio::Play(Sounds::Click()); });
    Object& root = Scene::Add("Canvas", {Screen::Center(), 0});
    auto& canvas = root.Add<CanvasController>();
    // The level is written once, here, while the money label starts empty and is handed to the
    // canvas to be filled. LevelManager must already exist and have its data.
    AddPill(root, -340, fmt::format("Level {}", LevelManager::Instance().playerData.levelIndex), kWhite);
    canvas.moneyText = AddPill(root, 340, "", kTitleColor);
    workshop.hint = Ui::AddLabel(root, Top(215), "", {.size = 54, .maxWidth = kSafeWidth});
    AddToolGroups(canvas, workshop);
    AddStateButtons(canvas, workshop);
    AddEvaluation(canvas);
}

}  // namespace TurningSample
