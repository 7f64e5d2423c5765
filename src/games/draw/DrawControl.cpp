/*
 * Turns a held pointer into points on the pen's plane and, on release, into balls. OnFrame extends
 * or finishes the stroke first and then copies the points to the Line, so a stroke leaves the line
 * in the frame in which its balls appear. Ink is counted in screen pixels over all strokes, and
 * drawing stops when it runs out.
 */
#include "games/draw/DrawControl.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/ui/TutorialUI.h"
#include "games/draw/DrawShooterGameManager.h"

namespace Tarvo {
namespace {

constexpr float kZoneLift = 100;  // Pixels above the middle of the screen.
constexpr float kInkShareToStart = 0.2f;

}  // namespace

Vec2 DrawControl::ZoneCenter() {
    return glm::floor(Screen::Center()) + Vec2(0, kZoneLift);
}

Vec3 DrawControl::ToWorldPoint(Vec2 screenPos) const {
    const Camera& camera = Camera::Main();
    // The depth is a difference in z, so the camera has to look straight along that axis.
    return camera.ScreenToWorld(screenPos, Owner().Position().z - camera.Owner().Position().z);
}

void DrawControl::OnStart() {
    line_ = Owner().Get<Line>();
}

void DrawControl::OnFrame() {
    if (Pointer::Held()) {
        // The ink is checked before the step is added, so the last step may overrun it a little.
        if (IsInZone(Pointer::Position()) && InkUsed() < 1) DrawTo(Pointer::Position());
    } else if (Pointer::Released()) {
        FinishStroke();
    }
    line_->points = poses;
}

bool DrawControl::IsInZone(Vec2 point) const {
    const Vec2 offset = point - ZoneCenter();
    return std::abs(offset.x) <= range.x && std::abs(offset.y) <= range.y;
}

float DrawControl::InkUsed() const {
    return length / static_cast<float>(DrawShooterGameManager::Instance().ink);
}

void DrawControl::DrawTo(Vec2 point) {
    if (isDrawing) {
        const float step = Distance(lastPos_, point);
        // lastPos_ stays where it was, so slow movement adds up until it reaches minDist.
        if (step < minDist) return;
        length += step;
        TutorialUI::Instance().UpdateSlider(1 - InkUsed());
    }
    isDrawing = true;
    lastPos_ = point;
    poses.push_back(ToWorldPoint(point));
}

void DrawControl::FinishStroke() {
    isDrawing = false;
    if (poses.size() < 2) return;
    for (const Vec3& point : poses) ballPrefab->SpawnAt(point, kNoRotation, Owner());
    // With 500 pixels of ink, the button appears once more than 100 are used.
    if (InkUsed() > kInkShareToStart) TutorialUI::Instance().button->SetActive(true);
    poses.clear();
}

}  // namespace Tarvo
