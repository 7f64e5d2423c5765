/*
 * Bends a chain of pieces toward this object by repeated passes. Initialize wraps each piece in a
 * pivot whose up axis runs along the chain, so the passes can ignore how the piece itself is
 * turned. Solve straightens the chain toward the pole, then alternates a pass from the tip, which
 * turns and drags the pieces, with one from the root, which puts the chain back on its base.
 * OnLateFrame solves only when the target has moved.
 */
#include "games/crusher/IKSolver.h"

#include "engine/scene/Scene.h"

namespace CrusherGame {
namespace {

constexpr float kSamePlace = 1e-5f;

/// Keeps the pivot facing along z as far as it can, so that pieces never spin about their length.
void SetUp(Object& pivot, Vec3 direction) {
    const Vec3 up = Normalized(direction);
    // A zero direction, as when pivot and goal coincide, leaves the rotation as it was.
    if (up != kZero) pivot.SetRotation(LookRotation(ProjectOnPlane(kForward, up), up));
}

Vec3 TipOf(const IKSolver::Bone& bone) {
    // Up points away from the tip, hence the minus.
    return bone.bone->Position() - bone.bone->Up() * bone.length;
}

}  // namespace

void IKSolver::OnStart() {
    lastTargetPosition_ = Owner().Position();
    Initialize();
}

void IKSolver::OnLateFrame() {
    if (Distance(Owner().Position(), lastTargetPosition_) > kSamePlace) Solve();
}

void IKSolver::Initialize() {
    if (initialized_ || bones.empty()) return;
    Vec3 tip = endPointOfLastBone->Position();
    for (Bone& entry : bones) {
        Object& piece = *entry.bone;
        entry.origPos = piece.Position();
        entry.origScale = piece.LocalScale();
        entry.origRot = piece.Rotation();
        // Measured before any pivot moves, from this piece to the one before it, or to the end
        // point for the first.
        entry.length = Distance(tip, entry.origPos);

        Object& pivot = Scene::Add(piece.name, entry.origPos);
        SetUp(pivot, entry.origPos - tip);
        pivot.SetParent(piece.Parent());
        piece.SetParent(pivot);
        entry.bone = pivot;
        tip = entry.origPos;
    }
    initialized_ = true;
}

void IKSolver::ResetHierarchy() {
    if (initialized_) {
        for (Bone& entry : bones) {
            Object& pivot = *entry.bone;
            Object& piece = pivot.Child(0);
            piece.SetParent(pivot.Parent());
            // Solving has moved the piece along with its pivot, so the recorded pose is set again
            // once it is back under its old parent.
            piece.SetPose(entry.origPos, entry.origRot).SetLocalScale(entry.origScale);
            pivot.Destroy();
            entry.bone = piece;
        }
    }
    lastTargetPosition_ = kZero;
    initialized_ = false;
}

void IKSolver::Solve() {
    if (!initialized_) return;
    // Noted before the passes, because ReachFromTip pulls the last pivot off its place.
    const Vec3 root = bones.back().bone->Position();
    lastTargetPosition_ = Owner().Position();
    AimAtPole(root);
    for (int i = 0; i < iterations; ++i) {
        ReachFromTip(lastTargetPosition_);
        HangFromRoot(root);
    }
}

void IKSolver::AimAtPole(Vec3 root) {
    Vec3 joint = root;
    for (auto entry = bones.rbegin(); entry != bones.rend(); ++entry) {
        // Each joint is placed before its direction to the pole is taken, since that direction
        // depends on where the joint now stands.
        SetUp(entry->bone->SetPosition(joint), joint - poleTarget->Position());
        joint = TipOf(*entry);
    }
}

void IKSolver::ReachFromTip(Vec3 goal) {
    for (const Bone& entry : bones) {
        Object& pivot = *entry.bone;
        SetUp(pivot, pivot.Position() - goal);
        // The piece's tip lands on the goal, and its pivot becomes the goal of the next piece.
        // With a pivot at height 5, a goal at 0 and a length of 2, the pivot drops to 2.
        goal += pivot.Up() * entry.length;
        pivot.SetPosition(goal);
    }
}

void IKSolver::HangFromRoot(Vec3 root) {
    Vec3 joint = root;
    for (auto entry = bones.rbegin(); entry != bones.rend(); ++entry) {
        // Only positions change here; the pieces keep the directions that the tip pass gave them.
        entry->bone->SetPosition(joint);
        joint = TipOf(*entry);
    }
}

}  // namespace CrusherGame
