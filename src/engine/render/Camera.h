#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/scene/Object.h"

namespace Tarvo {

/// Looks along its object's z axis. Most scenes add none: they add CameraRigs, which steer the main one.
class Camera : public Component {
public:
    /// The camera that draws to the screen. A scene that has none is given one, on an object of its own.
    static Camera& Main();
    /// Of the live cameras without a target, the one enabled last; it may be empty.
    static Ref<Camera> FindMain();
    /// Every live camera.
    static const std::vector<Ref<Camera>>& All();

    /// Vertical, in degrees. A screen narrower than 9:16 shows more above and below, so that it loses nothing at the
    /// sides. The live CameraRig sets this.
    float fieldOfView = 60;
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of an orthographic view, in world units.
    float nearClip = 0.2f, farClip = 500;
    std::uint32_t layers = ~0U;  ///< Bit n shows the objects on layer n.

    /// Set this to a MakeRenderTexture to draw into it every frame instead of to the screen.
    TexturePtr target;
    /// A flat colour, which may be clear, in place of the sky.
    std::optional<Color> background;

    /// Pixels from the lower left (of the target, if there is one), and in z how far ahead of the camera the point is.
    /// Behind the camera z is negative and the pixels are mirrored.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The inverse of WorldToScreen.
    Vec3 ScreenToWorld(Vec3 pixelAndDepth) const;
    Vec3 ScreenToWorld(Vec2 pixel, float depth) const { return ScreenToWorld(Vec3(pixel, depth)); }
    /// From the near clip plane through a pixel.
    Ray ScreenRay(Vec2 pixel) const;

    /// Width over height.
    float Aspect() const;
    View CurrentView() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 PixelSize() const;
};

}  // namespace Tarvo
