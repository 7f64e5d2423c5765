#pragma once

#include "engine/scene/Object.h"

namespace Tarvo {

class DrawList;

/// A component that shows something in the 3D world. A subclass that overrides OnEnable or OnDisable calls these too.
class Drawable : public Component {
public:
    /// Called once per drawn frame and camera while live. It must not change the simulation: frames may go undrawn.
    virtual void Draw(DrawList& list) = 0;

    void OnEnable() override;
    void OnDisable() override;

    /// Every live one, in no particular order.
    static const std::vector<Drawable*>& All();

private:
    int slot_ = 0;  ///< The place in All() while live.
};

}  // namespace Tarvo
