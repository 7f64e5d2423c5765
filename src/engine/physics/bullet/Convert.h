/*
 * Copies vectors, poses, rotations and bounds between the engine's math types and Bullet's.
 */
#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

#include "engine/math/Math.h"

// Bullet's arithmetic has no handedness, so values cross unchanged.
namespace Tarvo::Detail {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(Vec3 position, Quat q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
// The engine's Quat takes w first and Bullet's takes it last. A mix-up would still compile, as all
// four are floats.
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

// The box can be slightly larger than the shape, because Bullet may include its collision margin.
inline Bounds BoundsOf(const btCollisionShape& shape, const btTransform& pose) {
    btVector3 min, max;
    shape.getAabb(pose, min, max);
    return {FromBullet(min), FromBullet(max)};
}

}  // namespace Tarvo::Detail
