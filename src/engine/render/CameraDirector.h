#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"

namespace Tarvo {

/// Moves the rigs each frame and puts the main camera where the live one is, gliding when that changes.
class CameraDirector final : public System {
public:
    void Add(CameraRig& rig) { rigs_.emplace_back(rig); }
    void Remove(CameraRig& rig) { std::erase(rigs_, Ref<CameraRig>(rig)); }
    Ref<CameraRig> Live() const { return rigs_.empty() ? nullptr : rigs_.back(); }

    /// Until the scene's first frame has been filmed, cuts to the live rig, so that starting components see the view.
    void Prepare(Camera& camera);

    void Run(Stage stage) override;

private:
    void Film();
    void BeginGlide(CameraRig& rig);
    Shot Glide(CameraRig& rig);

    std::vector<Ref<CameraRig>> rigs_;  ///< The enabled ones, in the order in which they were enabled.
    bool rolling_ = false;              ///< This scene has had a frame.
    Ref<CameraRig> shown_;

    float progress_ = 1;  ///< Of the glide to `shown_`, 0 to 1.
    Shot from_;
    Ref<CameraRig> leaving_;  ///< Keeps `from_` moving, even if disabled, so that the view does not stop with a jolt.
};

}  // namespace Tarvo
