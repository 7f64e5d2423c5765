/*
 * Adds sound, dust, tilt and crash effects to the cars by watching the game's state in
 * OnLateFrame, without being called by it. DriverShow follows the player's speed and its activated
 * flag. ParkedCarShow reads the object's tag, which Car changes as a car joins or leaves the
 * column, and moves the drawn part of the model alone.
 */
#include "games/giant/scene/CarShow.h"

#include <algorithm>

#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/CameraRig.h"
#include "engine/tweens/Tween.h"
#include "framework/GameManager.h"
#include "framework/ui/InGameUI.h"
#include "games/giant/Car.h"
#include "games/giant/PropCar.h"
#include "games/giant/scene/Layouts.h"

namespace GiantGame {
namespace {

constexpr float kRoofHeight = 1.15f;

void ShowCrash(Object& car) {
    Art::PlayOnceAt(Art::AddExplosion(car).SetScale(0.8f), car.Position());
    Audio::Play(Art::Sounds::Explosion(), 0.7f);
    Tween::ShakePosition(CameraRig::Live()->Owner(), Vec3(0.2f), 0.3f);
    InGameUI::Instance().ShowDanger();
}

}  // namespace

void DriverShow::OnStart() {
    motor_ = Owner().Add<AudioSource>(Art::Sounds::MotorLoop());
    motor_->loop = true;
    motor_->volume = 0;
    motor_->Play();
    dust_ = Art::AddDustTrail(Owner().AddChild("Exhaust", {0, -0.4f, -1})).SetScale(0.7f);
}

void DriverShow::OnLateFrame() {
    const Car& car = *Owner().Get<Car>();
    // Drops to 0 once driving has ended, although speed keeps its last value, so the motor falls
    // silent and the dust stops. At half speed the volume is 0.3 and the pitch 1.1.
    const float pace = car.activated ? car.speed / car.maxSpeed : 0;
    motor_->volume = 0.6f * pace;
    motor_->pitch = 0.7f + 0.8f * pace;
    if (pace > 0.2f) {
        dust_->Play();
    } else {
        dust_->Stop();
    }

    const float x = Owner().Position().x;
    // The exchange stores this frame's x while returning the last one. With no time passed it is
    // skipped, which avoids dividing by zero. Moving 0.1 in 0.02 s gives 5 per second, and so a
    // yaw of 12.5 degrees to ease towards.
    const float sideways = Time::Delta() > 0 ? (x - std::exchange(lastX_, x)) / Time::Delta() : 0;
    yaw_ = Lerp(yaw_, Clamp(sideways * 2.5f, -22, 22), DampFactor(12, Time::Delta()));
    look_->SetLocalAngles({0, yaw_, yaw_ * 0.3f});

    // Goes on only in the frame where the flag has changed. A wreck has set FAILURE by then, so
    // the other case is the finish line.
    if (std::exchange(driving_, car.activated) == car.activated) return;
    if (GameManager::IsPhase(GamePhase::FAILURE)) {
        ShowCrash(Owner());
        Owner().Get<Collider>()->SetFriction(0.6f);
    } else {
        Audio::Play(Art::Sounds::Whoosh(), 1, 0.5f);
    }
}

void ParkedCarShow::OnLateFrame() {
    const Ref<Object> model = Owner().Get<PropCar>()->car;
    // The model is chosen in PropCar::OnStart and may not be there yet.
    if (!model) return;
    if (tag_ != Owner().tag) {
        tag_ = Owner().tag;
        if (tag_ == "Player") {
            Join();
        } else {
            Leave();
        }
    }
    // The column gets to a parked car before the player does, and burrows under it.
    lift_ = Lerp(lift_, tag_ == "Item" && IsOverColumn() ? kRoofHeight : 0, DampFactor(16, Time::Delta()));
    // The column is laid out from where physics has the player's car, which is drawn a little behind that.
    const Car& player = Car::Instance();
    const bool isPushed = tag_ == "Player" && player.activated;
    const float lag = isPushed ? player.Owner().DrawPosition().z - player.Owner().Position().z : 0;
    // Moves the drawn child and leaves the model with its trigger in place. Starting from the
    // model's position each frame keeps the offsets from adding up.
    model->Child(0).SetPosition(model->Position() + Vec3(0, lift_, lag));
}

bool ParkedCarShow::IsOverColumn() const {
    const std::vector<Ref<Object>>& column = Car::Instance().propCars;
    // Skips the anchor in entry 0. The size test also covers a column that is still empty, where
    // begin() + 1 would be invalid.
    return column.size() > 1 && std::any_of(column.begin() + 1, column.end(), [this](const Ref<Object>& car) {
               const Vec3 gap = Owner().Position() - car->Position();
               return std::abs(gap.x) < 1.2f && gap.z > -2 && gap.z < 3.5f;
           });
}

void ParkedCarShow::Join() {
    // Starts at roof height, from where OnLateFrame eases it down to 0, so the car drops into the
    // column.
    lift_ = kRoofHeight;
    Art::PlayOnceAt(Art::AddTwinkle(Owner()).SetScale(1.5f), Owner().Position() + kUp);
    // The pitch climbs with the column: 0.88 for the first car, 1.2 for the fifth.
    Audio::Play(Art::Sounds::Pop(), 1, 0.8f + 0.08f * static_cast<float>(Car::Instance().StackedCount()));
}

void ParkedCarShow::Leave() const {
    // Out of the way of the column, and of the traps.
    Owner().SetLayerOfSubtree(Layer::kDebris);
    ShowCrash(Owner());
}

}  // namespace GiantGame
