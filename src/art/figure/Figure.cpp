/*
 * Builds a figure as a tree of bone objects under one skinned mesh, and swaps that mesh when the
 * clothes or the face change. AddFigure creates the components first, then the bones, and only
 * then the sockets and limbs, which look their bones up in view_->bones. outfit_ holds the lasting
 * look. A face pulled by a clip event changes the mesh alone, and OnLateFrame brings outfit_ back
 * once the animator's state name differs from the one in pulledIn_.
 */
#include "art/figure/Figure.h"

namespace Tarvo::Art {
namespace {

/// A toy's arms are short for its head; they give a little rather than let go of a bar.
constexpr float kArmStretch = 1.4f;
constexpr float kGloss = 0.18f;

// The skeleton table gives positions in figure space, so a child's local position is its own less
// its parent's; a bone with no parent keeps its own.
Vec3 RestPosition(const BoneSpec& spec) {
    return spec.parent ? spec.at - SpecOf(*spec.parent).at : spec.at;
}

}  // namespace

Figure& AddFigure(Object& parent, const Outfit& outfit, StateMachinePtr machine) {
    Object& object = parent.AddChild("Figure");
    Figure& figure = object.Add<Figure>();
    figure.animator_ = object.Add<Animator>(std::move(machine));
    figure.view_ = object.Add<SkinnedMeshView>();
    figure.view_->material.gloss = kGloss;
    figure.AddBones();
    figure.AddSockets();
    figure.AddLimbs();
    figure.Wear(outfit);
    return figure;
}

void Figure::Wear(const Outfit& outfit) {
    outfit_ = outfit;
    // If this stayed set, OnLateFrame would call Wear again on every frame spent in another state.
    pulledIn_.reset();
    view_->mesh = FigureMesh(outfit);
}

void Figure::SetFace(Face face) {
    outfit_.face = face;
    Wear(outfit_);
}

void Figure::PullFace(Face face) {
    if (outfit_.lowDetail || outfit_.face != Face::Smile) return;
    // Only a copy gets the face. outfit_ still says Smile, so a second pull passes the test above
    // and replaces the first.
    Outfit pulled = outfit_;
    pulled.face = face;
    view_->mesh = FigureMesh(pulled);
    pulledIn_ = animator_->StateName();
}

void Figure::OnClipEvent(std::string_view name) {
    if (const std::optional<Face> face = FaceOfEvent(name)) PullFace(*face);
}

void Figure::OnLateFrame() {
    if (pulledIn_ && *pulledIn_ != animator_->StateName()) Wear(outfit_);
}

Object& Figure::AddGarment(Garment garment, const Outfit& outfit) {
    auto& view = Owner().AddChild("Garment").Add<SkinnedMeshView>(FigureMesh(outfit, garment), view_->material);
    // The garment is skinned to the figure's own bones, so it follows every pose without a
    // skeleton of its own.
    view.bones = view_->bones;
    view.bindPoses = view_->bindPoses;
    return view.Owner();
}

void Figure::Straighten() {
    for (int i = 0; i < Count(kSkeleton); ++i) view_->bones[i]->SetLocalPose(RestPosition(kSkeleton[i]), kNoRotation);
}

void Figure::AddBones() {
    // Parents must come before their children in kSkeleton, and its order must match Bone, because
    // BoneAt indexes the list being filled here. Bones rest unrotated, so a shift by -spec.at is
    // all the bind pose needs.
    for (const BoneSpec& spec : kSkeleton) {
        Object& parent = spec.parent ? BoneAt(*spec.parent) : Owner();
        view_->bones.emplace_back(parent.AddChild(spec.name, RestPosition(spec)));
        view_->bindPoses.push_back(PoseMatrix(-spec.at));
    }
}

void Figure::AddSockets() {
    const Vec3 crown = kHeadCenter + kUp * kHeadRadius - SpecOf(Bone::Head).at;
    // In the order of Socket, which SocketAt uses as an index.
    sockets_ = {BoneAt(Bone::HandR).AddChild("RightHandSocket").SetLocalAngles({90, 0, 0}),
                BoneAt(Bone::HandL).AddChild("LeftHandSocket").SetLocalAngles({90, 0, 0}),
                BoneAt(Bone::Head).AddChild("HeadSocket", crown),
                BoneAt(Bone::Chest).AddChild("BackSocket", {0, 0.2f, -0.18f})};
}

void Figure::AddLimbs() {
    const auto add = [this](Limb limb, Bone bone, Vec3 joint, Vec3 pole, float stretch) {
        Object& end = BoneAt(bone);
        // The chain is read upward from its end, as in hand, forearm, upper arm, so an end bone
        // needs two ancestors.
        animator_->SetLimb(limb, {end.Parent()->Parent(), end.Parent(), end, joint, pole, stretch});
    };
    add(Limb::RightHand, Bone::HandR, kBack, {1, -0.8f, -0.4f}, kArmStretch);
    add(Limb::LeftHand, Bone::HandL, kBack, {-1, -0.8f, -0.4f}, kArmStretch);
    add(Limb::RightFoot, Bone::FootR, kForward, {0.15f, 0.3f, 1}, 1);
    add(Limb::LeftFoot, Bone::FootL, kForward, {-0.15f, 0.3f, 1}, 1);
}

}  // namespace Tarvo::Art
