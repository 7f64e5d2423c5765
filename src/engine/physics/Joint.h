#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/JointOptions.h"

namespace Tarvo {

namespace Detail {
class JointLink;
}

/// Ties the Body of its object to another, or with none to the world, as they stand when the joint is created. The
/// two do not collide. The joint lets go while either body is not live; Remove ends it.
class Joint : public Component {
public:
    Joint(const Joint&) = default;
    ~Joint() override;

    Ref<Body> Connected() const { return connected_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    Joint(const Ref<Body>& connected, const Detail::JointOptions& options)
        : connected_(connected), toWorld_(!connected), options_(options) {}

    /// The change takes effect before the next step.
    Detail::JointOptions& EditOptions();

private:
    friend class Detail::JointLink;

    /// The joint's object at rest, seen from the connected body's object or the world.
    struct Rest {
        Vec3 anchor;
        Quat rotation;
    };
    struct Link {
        Detail::JointLink* joint = nullptr;  ///< Set while live.
    };

    Vec3 Anchor() const;

    Ref<Body> connected_;
    bool toWorld_;
    Detail::JointOptions options_;
    std::optional<Rest> rest_;
    Transient<Link> link_;
};

}  // namespace Tarvo
