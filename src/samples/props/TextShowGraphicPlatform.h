#pragma once

#include "engine/render/GraphicsApi.h"
#include "engine/ui/Label.h"

namespace PropsSample {
using namespace Tarvo;

/// Writes the name of the graphics API into its object's label.
class TextShowGraphicPlatform final : public Component {
public:
    void OnStart() override { Owner().Get<Label>()->SetText(kGraphicsApi); }
};

}  // namespace PropsSample
