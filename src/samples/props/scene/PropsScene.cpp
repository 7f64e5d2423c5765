/*
 * Builds a mirror with a few exhibits in front of it and a camera that sways. The reflection is a
 * texture: a probe, kept at the camera's mirror image, draws kMirroredLayer into it, and the glass
 * shows it. AddMirror joins probe and glass, while AddExhibits and BuildScene put the exhibits and
 * the ground on that layer.
 */
#include "samples/props/scene/PropsScene.h"

#include "art/Playground.h"
#include "art/Props.h"
#include "art/figure/Figure.h"
#include "art/motion/Idle.h"
#include "engine/render/CameraRig.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/scene/Scene.h"
#include "gameplay/utilities/AnimationControllerProxy.h"
#include "gameplay/utilities/FaceCamara.h"
#include "samples/props/BasicAnimator.h"
#include "samples/props/RealtimeReflection1.h"
#include "samples/props/RotationTest.h"
#include "samples/props/TextShowGraphicPlatform.h"

namespace PropsSample {
namespace {

using namespace Art;

// Anything new that should appear in the glass has to be put on this layer.
constexpr int kMirroredLayer = 8;
constexpr Vec2 kGlass{4.4f, 3.4f};
// Its z has to stay 0, because RealtimeReflection1 mirrors the camera in that plane.
constexpr Vec3 kGlassAt{0, 2, 0};

class Choreographer final : public Component {
public:
    void OnStart() override { Next(); }
    void OnFrame() override {
        if (Pointer::Pressed()) Next();
    }

private:
    void Next() {
        constexpr std::array kStates{"Dance", "Cheer", "Cheer2", "Sulk"};
        // The remainder makes the list loop: the fifth call has shown_ at 4 and is back at
        // "Dance".
        Owner().Get<AnimationControllerProxy>()->Play(kStates.at(shown_++ % kStates.size()));
    }

    unsigned shown_ = 0;
};

Model Glass() {
    return Model().Add(Shapes::Quad(kGlass), kWhite);
}
Model Frame() {
    // The box is 0.3 deep and its centre 0.17 back, so its front lies 0.02 behind the glass and
    // the two do not share a plane.
    return Model(Shapes::kHigh).Box({kGlass + 0.5f, 0.3f}, kGold, {.at = kForward * 0.17f, .round = 0.14f});
}
Model CenteredCrate() {
    return Model().Add(Crate(), {.at = kDown * 0.5f});
}
Model Card() {
    return Model().Extrude(Outlines::Heart(1), 0.03f, kCoral, {.round = 0});
}
Model Post() {
    return Model().Rod(kZero, kUp * 1.2f, 0.05f, kWood);
}

void AddMirror() {
    Object& eye = Scene::Add("Probe");
    // The probe comes before the glass, whose material needs its texture.
    auto& probe = eye.Add<ReflectionProbe>(1024);
    // It looks through the mirror from behind, so it must not see the frame or the trees on that side.
    probe.layers = 1U << kMirroredLayer;
    eye.Add<RealtimeReflection1>();

    Object& mirror = Scene::Add("Mirror", kGlassAt);
    mirror.Add<MeshView>(MeshOf<Frame>(), Material{.glow = 0.3f});
    mirror.Add<MeshView>(MeshOf<Glass>(), Material{.gloss = 1, .reflection = probe.texture});
}

void AddExhibits() {
    Object& shelf = Scene::Add("Exhibits");
    Place(shelf, MeshOf<CenteredCrate>(), {0, 1, -5.2f}, 30, 1.15f, {.glow = 0.2f}).Add<RotationTest>().magnitude =
        0.35f;

    auto& bob = Place(shelf, MeshOf<Gem>(), {1.5f, 1, -3.4f}, 0, 0.9f, {.glow = 0.2f}).Add<BasicAnimator>();
    // BasicAnimator::OnCreate reads these values, so they must be set before it runs.
    bob.enabledByDefault = true;
    bob.limitMin = 0.6f;
    bob.limitMax = 1.4f;
    bob.animSpeed = 1;

    Place(Place(shelf, MeshOf<Post>(), {-1.6f, 0, -3.6f}), MeshOf<Card>(), kUp * 1.6f, 0, 1, {.glow = 0.6f})
        .Add<FaceCamara>();

    Object& dancer = AddFigure(shelf.AddChild("Dancer", {0, 0, -1.6f}).SetAngles({0, 180, 0})).Owner();
    // Choreographer looks for the proxy on its own object, so both go on the dancer.
    dancer.Add<AnimationControllerProxy>();
    dancer.Add<Choreographer>();
    // This comes last so that it takes in the exhibits added above; one left off the layer would
    // be missing from the glass.
    shelf.SetLayerOfSubtree(kMirroredLayer);
}

}  // namespace

void BuildScene() {
    Object& ground = AddPlayground({7.5f, 7.5f}, false).SetPosition(kBack * 3.5f).SetLayer(kMirroredLayer);
    ground.Child(0).SetLayer(kMirroredLayer);
    AddMirror();
    AddExhibits();

    // It sways, so that the billboard and the mirror have something to answer to.
    Object& boom = Scene::Add("Boom", kBack * 2.5f);
    boom.Add<Idle>(IdleMotion{.rock = {0, 22, 0}, .seconds = 14});
    boom.AddChild("Camera", {0, 4.4f, -11}).LookAt({0, 1.5f, -2.5f}).Add<CameraRig>().fieldOfView = 48;

    Object& canvas = AddCaption("Props", "Drag to turn the crate, tap for another dance");
    Ui::AddLabel(canvas, Bottom(90), "", {.size = 52}).Owner().Add<TextShowGraphicPlatform>();
}

}  // namespace PropsSample
