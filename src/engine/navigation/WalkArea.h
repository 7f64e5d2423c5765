#pragma once

#include "engine/navigation/Navigation.h"

namespace Tarvo {

/// Bakes the scene's navigation mesh when it starts: while a scene is being built, no collider is live yet.
class WalkArea final : public Component {
public:
    explicit WalkArea(const Navigation::BakeOptions& bakeOptions = {}) : options(bakeOptions) {}

    Navigation::BakeOptions options;

    void Rebuild() const { Navigation::Bake(options); }

    void OnStart() override { Rebuild(); }
};

}  // namespace Tarvo
