#pragma once

#include "engine/core/Transient.h"
#include "engine/effects/Effect.h"
#include "engine/effects/Ribbon.h"

namespace Tarvo {

struct TrailOptions {
    float width = 0.3f;  ///< At the head, in world units.
    float endWidth = 0;
    float seconds = 0.3f;   ///< How long a place stays part of the trail.
    Gradient colors;        ///< From head to tail.
    bool fades = true;      ///< To nothing at the tail.
    float spacing = 0.05f;  ///< The least distance between two recorded places.
    bool realTime = false;
    Material material = RibbonMaterial();
};

/// A ribbon along the way that its object came. Deactivating the object clears it.
class Trail final : public Effect {
public:
    explicit Trail(TrailOptions settings = {}) : options(std::move(settings)) {}

    /// Call after a jump, or the trail runs across it.
    void Clear() { marks_.clear(); }
    /// Of all that is showing, in world units.
    float VisibleLength() const;

    void OnDisable() override;
    void Draw(DrawList& list) override;

    TrailOptions options;
    /// When off, what is there fades out where it is; on again, a new stroke begins.
    bool emitting = true;

private:
    struct Mark {
        Vec3 position;
        float age = 0;
        bool startsStroke = false;
    };

    void Advance() override;
    void Record(Vec3 position);
    void TrimTail();

    Transient<std::vector<Mark>> marks_;  ///< Oldest first.
    Transient<Ribbon> ribbon_;
    bool wasEmitting_ = false;
};

}  // namespace Tarvo
