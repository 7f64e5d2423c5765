#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/text/TextBlock.h"

namespace Tarvo {

class QuadList;
struct View;

/// Text in the 3D world, unlit. Unless it faces the camera it lies in its object's xy plane and reads when seen along
/// the object's forward axis.
class WorldLabel : public Component {
public:
    /// World units per em, times the object's scale. The style's `size` only gives `maxWidth` its meaning.
    float height;
    TextStyle style;
    bool facesCamera = true;
    bool onTop = false;  ///< Shows through whatever is in front of it.

    explicit WorldLabel(std::string_view text = "", float emHeight = 1, TextStyle look = {})
        : height(emHeight), style(look) {
        SetText(text);
    }

    void SetText(std::string_view text) { block_.SetText(text); }
    const std::string& Text() const { return block_.Text(); }

    void Paint(QuadList& quads, const View& view) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    TextBlock block_;
};

}  // namespace Tarvo
