#include "engine/physics/Joint.h"

#include "engine/physics/bullet/PhysicsWorld.h"

namespace Tarvo {

// Still live here only when an error has cut the shutdown short.
Joint::~Joint() {
    Joint::OnDisable();
}

void Joint::OnEnable() {
    if (link_.joint) return;
    const Vec3 anchor = Owner().PointToWorld(Anchor());
    // A joint to the world holds wherever its object reappears; one between bodies keeps its first rest pose.
    if (toWorld_) {
        rest_ = {anchor, Owner().Rotation()};
    } else if (!rest_ && connected_) {
        const Object& other = connected_->Owner();
        rest_ = {other.PointToLocal(anchor), Inverse(other.Rotation()) * Owner().Rotation()};
    }
    Service<Detail::PhysicsWorld>().Add(*this);
}

void Joint::OnDisable() {
    if (link_.joint) Service<Detail::PhysicsWorld>().Remove(*link_.joint);
}

Detail::JointOptions& Joint::EditOptions() {
    if (link_.joint) link_.joint->Detach();
    return options_;
}

Vec3 Joint::Anchor() const {
    return std::visit([](const auto& options) { return options.anchor; }, options_);
}

}  // namespace Tarvo
