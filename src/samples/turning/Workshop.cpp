/*
 * Leads one piece through turning, colour painting, decals and evaluation. OnStart loads the level
 * and mounts its pattern; after that NextState ends the present stage and enters the next, raising
 * events for the panels on the way. OnFrame turns pointer input into paint or stickers according
 * to step_, while cutting and evaluating run as routines over several frames. The last step saves
 * the next level and reloads the scene.
 */
#include "samples/turning/Workshop.h"

#include "art/Sounds.h"
#include "engine/audio/Audio.h"
#include "engine/core/Error.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"
#include "samples/turning/EvaluatingPanel.h"
#include "samples/turning/GUIEventDispatcher.h"
#include "samples/turning/LevelManager.h"
#include "samples/turning/PatternShape.h"

namespace TurningSample {
namespace {

constexpr float kTurningSpin = 500, kPaintingSpin = 330, kShowingSpin = 24;  // Degrees per second.
constexpr float kCutSeconds = 2.5f;
constexpr float kBrushSize = 96, kDecalSize = 150;
/// A fast stroke is filled in with stamps this many pixels apart, up to a limit for each frame.
constexpr float kStampSpacing = 30;
constexpr int kMostStampsPerFrame = 4;
constexpr float kGoodAccuracy = 0.5f;

void Raise(GUIEventID id, const EventParam& param = {}) {
    GUIEventDispatcher::Instance().NotifyEvent(id, param);
}

PlayerData& Record() {
    return LevelManager::Instance().playerData;
}

}  // namespace

void Workshop::OnStart() {
    // Must come before the pattern is read, as it sets PatternShape::Current.
    LevelManager::Instance().Load(false);
    const std::optional<PatternShape>& pattern = PatternShape::Current();
    if (!pattern)
        Fail("the pattern of level {} is missing from assets/turning/Patterns; restore it", Record().levelIndex);
    piece->Owner().SetPosition(startValues->targetSpawnTransform->Position());
    piece->Mount(pattern->TransformedPoints());
    Raise(GUIEventID::StartLevel);
    Raise(GUIEventID::UpdateMoney, Record().moneyScore);
    EnterTurning();
}

void Workshop::OnFrame() {
    // Decided at the press and kept until release, so a drag that starts on a panel paints nothing
    // when it reaches the wood.
    if (Pointer::Pressed()) stroking_ = !Ui::IsPointerOver();
    // Runs each frame of the hold, even with the pointer at rest, because the wood turns beneath
    // it.
    if (stroking_ && step_ == Step::ColorPainting) Stroke();
    if (stroking_ && step_ == Step::DecalPainting && Pointer::Pressed()) StickDecal();
    // Checked last, so that a tap already released in this frame still leaves its mark.
    stroking_ = stroking_ && Pointer::Held();
}

void Workshop::NextState() {
    switch (step_) {
        case Step::Turning:
            PutChiselBack();
            // Completes the profile even if the cut was broken off or never begun.
            piece->CutTo(1);
            Raise(GUIEventID::ExitTurning);
            EnterColorPainting();
            break;
        case Step::ColorPainting:
            Raise(GUIEventID::ExitColorPainting);
            EnterDecalPainting();
            break;
        case Step::DecalPainting:
            Raise(GUIEventID::ExitDecalPainting);
            StartRoutine(Evaluate());
            break;
        case Step::Evaluating:
            // With a maximum of 10, level 3 leads to 4, and 10 leads to 10 % 10 + 1 = 1.
            Record().levelIndex = Record().levelIndex % LevelManager::Instance().maxLevelIndex + 1;
            Record().Save();
            Scene::Reload();
            break;
    }
}

void Workshop::ResetState() {
    switch (step_) {
        case Step::Turning:
            PutChiselBack();
            piece->CutTo(0);
            break;
        case Step::ColorPainting:
            painter->subject->ResetState();
            piece->ForgetBrush();
            break;
        case Step::DecalPainting:
            painter->subject->SetTexture(beforeDecals_);
            // The snapshot has just become the live texture. Without a new copy the next stickers
            // would go into the snapshot too, and a second reset would remove nothing.
            beforeDecals_ = painter->subject->GetCopyTexture();
            break;
        // The level has not been advanced yet, so the same one starts again.
        case Step::Evaluating: Scene::Reload(); break;
    }
}

void Workshop::EnterTurning() {
    piece->degreesPerSecond = kTurningSpin;
    hint->SetText("Tap a chisel to turn the pattern");
    Raise(GUIEventID::EnterTurning);
}

void Workshop::EnterColorPainting() {
    step_ = Step::ColorPainting;
    piece->degreesPerSecond = kPaintingSpin;
    painter->brushTexture = startValues->painterTexture;
    painter->brushSize = kBrushSize;
    hint->SetText("Pick a colour and hold it to the wood");
    Raise(GUIEventID::EnterColorPainting);
}

void Workshop::EnterDecalPainting() {
    step_ = Step::DecalPainting;
    piece->degreesPerSecond = kShowingSpin;
    // Taken before the first sticker, so that a reset keeps the colours.
    beforeDecals_ = painter->subject->GetCopyTexture();
    // Replaces the paint colour that Stroke left behind.
    painter->color = kWhite;
    painter->brushSize = kDecalSize;
    hint->SetText("Pick a sticker and tap the wood");
    Raise(GUIEventID::EnterDecalPainting);
}

Routine Workshop::Evaluate() {
    step_ = Step::Evaluating;
    const float accuracy = piece->BrushedShare();
    hint->SetText("More paint earns more money");
    Raise(GUIEventID::StartEvaluating, accuracy);
    // Waits as long as the share takes to fill: at a rate of 0.5 a second, 0.8 would take 1.6
    // seconds. The money is added after that.
    co_await Seconds(accuracy / EvaluatingPanel::kFillPerSecond);

    Record().moneyScore = SaturatingAdd(Record().moneyScore, RoundToInt(accuracy * EvaluatingPanel::kFullReward));
    Record().Save();
    Raise(GUIEventID::UpdateMoney, Record().moneyScore);
    Raise(GUIEventID::CanRestartOrGoNext);
    // 25 of the piece's 50 stretches are just enough; 24 offer another try.
    if (accuracy < kGoodAccuracy) {
        Raise(GUIEventID::LetTryAgain);
    } else {
        confetti->Play();
        Audio::Play(Art::Sounds::Win());
    }
}

void Workshop::UseChisel(int index) {
    // There is room for one chisel and one routine, so a cut still under way ends here.
    PutChiselBack();
    chosenChisel = index;
    const Object& rest = *startValues->chiselSpawnTransform;
    chisel_ = chisels.at(index).prefab->SpawnAt(rest.Position(), rest.Rotation());
    cutting_ = StartRoutine(Cut());
}

Routine Workshop::Cut() {
    shavings->Play();
    // The share is tested before it grows, so the last pass reaches 1 or more and CutTo leaves no
    // blank. A frame of 0.1 seconds adds 0.04, which makes about 25 passes.
    for (float share = 0; share < 1;) {
        share += Time::Delta() / kCutSeconds;
        const Vec2 cut = piece->CutTo(share);
        // The radius is laid along negative z, so the tip touches the surface and not the axis.
        const Vec3 tip = piece->Owner().Position() + Vec3(cut.x, 0, -cut.y);
        chisel_->SetPosition(tip);
        shavings->Owner().SetPosition(tip);
        co_await NextFrame();
    }
    Audio::Play(Art::Sounds::Chime());
    PutChiselBack();
}

void Workshop::PutChiselBack() {
    // Stopped before the chisel is destroyed, since Cut moves it every frame.
    StopRoutine(cutting_);
    shavings->Stop();
    if (chisel_) chisel_->Destroy();
}

void Workshop::Stroke() {
    painter->color = colors.GetColorInfo(chosenColor).color;
    const Vec2 moved = Pointer::Delta();
    // A move of 75 pixels gives 3 stamps, 50, 25 and 0 pixels behind the pointer. One of 300 would
    // need 10 but gets 4, and no move at all still gets 1.
    const int stamps = std::clamp(CeilToInt(Length(moved) / kStampSpacing), 1, kMostStampsPerFrame);
    for (int left = stamps - 1; left >= 0; --left) {
        const Vec2 pixel = Pointer::Position() - moved * (static_cast<float>(left) / static_cast<float>(stamps));
        painter->PaintAt(pixel);
        // Noted for each stamp, so that the accuracy follows what was painted, gaps included.
        piece->NoteBrush(pixel, kBrushSize);
    }
    constexpr float kSprayDepth = 10;  // Just short of the piece.
    spray->Owner().SetPosition(Camera::Main().ScreenToWorld(Pointer::Position(), kSprayDepth));
    spray->SetColor(painter->color).Emit(1);
}

void Workshop::StickDecal() {
    // Set at each tap, so a new choice of sticker counts from the next one on.
    painter->brushTexture = decals.GetDecalInfo(chosenDecal).texture;
    painter->Paint();
    Audio::Play(Art::Sounds::Pop());
}

}  // namespace TurningSample
