/*
 * Looks up, overrides and mirrors poses by bone name, working on copies.
 */
#include "engine/animation/Posture.h"

namespace Tarvo {

BonePose Posture::Of(std::string_view bone) const {
    const auto found = std::ranges::find(bones_, bone, &BonePose::bone);
    return found != bones_.end() ? *found : BonePose{std::string(bone)};
}

Posture Posture::With(const Posture& changes) const {
    Posture changed = *this;
    for (const BonePose& change : changes.bones_) {
        // The whole pose is replaced, not single properties. Erasing first matters because Of
        // returns the first match.
        std::erase_if(changed.bones_, [&](const BonePose& pose) { return pose.bone == change.bone; });
        changed.bones_.push_back(change);
    }
    return changed;
}

Posture Posture::Mirrored() const {
    Posture mirrored = *this;
    for (BonePose& pose : mirrored.bones_) {
        if (pose.bone.ends_with('L')) {
            pose.bone.back() = 'R';
        } else if (pose.bone.ends_with('R')) {
            pose.bone.back() = 'L';
        }
        // Turns about y and z change sense in the mirror, those about x do not: ArmR at {0, 0,
        // 140} becomes ArmL at {0, 0, -140}.
        pose.angles *= Vec3(1, -1, -1);
        pose.offset.x = -pose.offset.x;
    }
    return mirrored;
}

}  // namespace Tarvo
