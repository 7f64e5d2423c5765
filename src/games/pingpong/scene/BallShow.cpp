#include "games/pingpong/scene/BallShow.h"

#include "art/Palette.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Synth.h"
#include "engine/render/MeshView.h"
#include "engine/shapes/Model.h"
#include "games/pingpong/scene/Court.h"

namespace PingpongGame {
namespace {

Model Ball() {
    return Model().Ball(kBallRadius, kWhite).Torus(kBallRadius - 0.012f, 0.025f, Art::kOrange);
}

Model Shadow() {
    return Model().Add(Shapes::Disc(kBallRadius * 1.1f), kWhite);
}

const AudioClip& Tock() {
    static const AudioClip clip =
        Synth()
            .Add(Tone{.seconds = 0.07f, .hertz = 980, .endHertz = 820, .envelope = {0.001f, 9}})
            .Add(Noise{.seconds = 0.02f, .cutoff = 5000, .volume = 0.5f, .envelope = {0.001f, 8}})
            .Clip();
    return clip;
}

}  // namespace

void BallShow::OnCreate() {
    ball_ = Owner().Get<PingpongBall>();
    Owner().Add<MeshView>(MeshOf<Ball>(), Material{.glow = 0.6f, .castsShadow = false});
    trail_ = Owner().Add<Trail>(TrailOptions{.width = 1.8f * kBallRadius, .seconds = 0.28f});
    shadow_ = Owner().AddChild("BallShadow");
    shadow_->Add<MeshView>(MeshOf<Shadow>(), Material{.color = Art::kInk.WithAlpha(0.4f), .gloss = 0, .order = -1});
}

void BallShow::OnLateFrame() {
    const Vec3 at = Owner().Position();
    const bool overTable = std::abs(at.x) < kTableSize.x / 2 && std::abs(at.z) < kTableSize.y / 2;
    shadow_->SetPose(WithY(at, (overTable ? kTableY : kFloorY) + 0.03f), kNoRotation);
    trail_->emitting = !Owner().Parent();

    if (ball_->isStage1 == std::exchange(wasStage1_, ball_->isStage1)) return;
    Audio::Play(Tock(), 1, ball_->isStage1 ? 0.75f : 1.3f);
    const bool curves = ball_->speed > ball_->normalSpeed;
    trail_->options.colors = {{kWhite, curves ? Art::kViolet : Art::kYellow, curves ? Art::kViolet : Art::kOrange}};
}

}  // namespace PingpongGame
