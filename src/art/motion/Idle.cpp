/*
 * Sways an object about the local pose it had in OnStart, with one sine wave driving drift, rock
 * and swell, while spin grows steadily with time.
 */
#include "art/motion/Idle.h"

#include "engine/core/Time.h"

namespace Tarvo::Art {

void Idle::OnStart() {
    position_ = Owner().LocalPosition();
    rotation_ = Owner().LocalRotation();
    scale_ = Owner().LocalScale();
}

void Idle::OnFrame() {
    time_ += Time::Delta();
    // A phase of 0.25 begins at SinDeg(90) = 1, the far end of the swing.
    const float swing = SinDeg(360 * (time_ / motion_.seconds + motion_.phase));
    Owner().SetLocalPose(position_ + motion_.drift * swing,
                         rotation_ * Euler(motion_.rock * swing + motion_.spin * time_));
    // Without swell the scale is left alone, so a tween may drive it.
    if (motion_.swell != 0) Owner().SetLocalScale(scale_ * (1 + motion_.swell * swing));
}

}  // namespace Tarvo::Art
