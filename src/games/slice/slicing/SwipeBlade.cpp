/*
 * Turns pointer movement into cuts. OnFrame moves the blade to the pointer and passes the step to
 * Sweep, which keeps in entries_ the pieces entered but not yet left, so one cut can span several
 * frames.
 */
#include "games/slice/slicing/SwipeBlade.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "framework/GameManager.h"
#include "games/slice/slicing/Cutting.h"

namespace SliceGame {
namespace {

/// A blade that leaves this near to where it went in has only nicked the piece.
constexpr float kShortestCut = 0.3f;

}  // namespace

void SwipeBlade::OnFrame() {
    trail->emitting = Pointer::Held() && GameManager::IsPhase(GamePhase::GAME);
    if (Pointer::Pressed()) {
        // Forgetting old entries keeps a cut from joining two separate swipes.
        entries_.clear();
        trail->Clear();
    }
    // The frame of the release still goes through, so the last step can finish a cut.
    if (!Pointer::Held() && !Pointer::Released()) return;

    const Vec3 from = Owner().Position();
    const Vec3 to = Plane{kBack, kZero}.Intersect(Camera::Main().ScreenRay(Pointer::Position())).value_or(from);
    Owner().SetPosition(to);
    // The first frame of a press only places the blade; otherwise the jump from the previous swipe
    // would cut whatever lay between.
    if (!Pointer::Pressed() && from != to && GameManager::IsPhase(GamePhase::GAME)) Sweep(from, to);
}

void SwipeBlade::Sweep(Vec3 from, Vec3 to) {
    // The list is rebuilt on each sweep, so pieces that were left or no longer exist drop out.
    const std::vector<Entry> earlier = std::exchange(entries_, {});
    const std::vector<Ref<Sliceable>> pieces = Scene::FindAll<Sliceable>();
    for (const Ref<Sliceable>& piece : pieces) {
        const Vec2 start(piece->Owner().PointToLocal(from)), end(piece->Owner().PointToLocal(to));
        const auto known = std::ranges::find(earlier, piece, &Entry::piece);
        if (known == earlier.end() && !Touches(piece->Shape(), start, end)) continue;

        const Vec2 entry = known == earlier.end() ? start : known->at;
        if (Outlines::Contains(piece->Shape(), end)) {
            entries_.push_back({piece, entry});
        } else if (Distance(entry, end) >= kShortestCut && Count(pieces) < mostPieces) {
            piece->CutAlong(entry, end);
        }
    }
}

}  // namespace SliceGame
