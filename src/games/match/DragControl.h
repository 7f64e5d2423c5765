#pragma once

#include "engine/physics/Physics.h"
#include "framework/Singleton.h"
#include "games/match/MatchObject.h"

namespace Tarvo {

/// Picks up the object under the pointer and carries it over the drag surface, in any phase.
class DragControl final : public Singleton<DragControl> {
public:
    Physics::Layers targetLayer = 0;  ///< Every collider on these belongs to a MatchObject.
    Physics::Layers wallLayer = 0;    ///< The drag surface.
    Ref<Object> hand;                 ///< Optional; shown at the pointer during a drag.

    Ref<MatchObject> target;  ///< A drag is on exactly while this is set.
    Vec3 startPos;

    void OnFrame() override;

private:
    void Pick();
    void Carry() const;
};

}  // namespace Tarvo
