/*
 * Eases the local height between two limits along one curve, read forwards while rising and
 * backwards while falling, so that the height does not jump at the turn. OnCreate prepares the
 * speed and duration that OnFrame then runs on.
 */
#include "samples/props/BasicAnimator.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace PropsSample {

void BasicAnimator::OnCreate() {
    AnimEnabled = enabledByDefault;
    if (!AnimEnabled) return;
    setLimits(limitMin, limitMax);
    eAnimSpeedY_ = animSpeed;
    duration_ = Random().Float(0.75f, 1.25f);
}

void BasicAnimator::OnFrame() {
    constexpr float kDegreesPerSecond = 30;
    if (!AnimEnabled) return;
    t_ += Time::Delta() * eAnimSpeedY_;
    if (t_ < duration_) {
        // With duration_ 0.8 and t_ 0.2, the curve is read at 0.2 when rising and at 0.6 when
        // falling.
        const float height = Lerp(limits_[0], limits_[1], SmoothStep(rising_ ? t_ : duration_ - t_));
        for (Object* moved : {&Owner(), animChildOnlyMoving.Get()}) {
            if (moved) moved->SetLocalPosition(WithY(moved->LocalPosition(), height));
        }
    } else {
        t_ = 0;
        rising_ = !rising_;
    }
    if (enabledRotation) Owner().TurnAboutSelf(kUp * (kDegreesPerSecond * Time::Delta()));
}

}  // namespace PropsSample
