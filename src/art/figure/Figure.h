#pragma once

#include "art/figure/Clips.h"
#include "art/figure/FigureMesh.h"
#include "art/figure/Skeleton.h"
#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshView.h"

namespace Tarvo::Art {

/// Where props go: make them children of a socket. A hand's socket is in the fist, with z along the forearm and y out
/// of the thumb's side, so a gun modelled along z and a sword along y sit right. The head's is on its crown, the back's
/// between the shoulder blades; both face as the figure does.
enum class Socket { RightHand, LeftHand, Head, Back };

/// The toy person of every game: 1.8 tall, facing +z, with its origin between its feet. Its object also has the
/// Animator and the SkinnedMeshView, and can be copied, scaled and pooled like any other.
class Figure final : public Component, public ClipListener {
public:
    Animator& Anim() const { return *animator_; }
    SkinnedMeshView& View() const { return *view_; }
    Object& BoneAt(Bone bone) const { return *view_->bones[static_cast<int>(bone)]; }
    Object& SocketAt(Socket socket) const { return *sockets_[static_cast<int>(socket)]; }

    const Outfit& Wearing() const { return outfit_; }
    void Wear(const Outfit& outfit);
    /// For good. Any face but the smile also overrules PullFace, and so the clips.
    void SetFace(Face face);
    /// Until the animator changes state. Crowds keep their faces, and so their draw calls.
    void PullFace(Face face);
    /// One piece of `outfit` as an object of its own, to be switched on and off over a figure that is bare there. Give
    /// it the figure's physique.
    Object& AddGarment(Garment garment, const Outfit& outfit);

    /// Returns every bone to its rest pose.
    void Straighten();

    void OnClipEvent(std::string_view name) override;
    void OnLateFrame() override;

private:
    friend Figure& AddFigure(Object& parent, const Outfit& outfit, StateMachinePtr machine);

    void AddBones();
    void AddSockets();
    void AddLimbs();

    Outfit outfit_;
    std::optional<std::string> pulledIn_;  ///< The state in which a face was pulled.
    Ref<Animator> animator_;
    Ref<SkinnedMeshView> view_;
    std::array<Ref<Object>, 4> sockets_;
};

/// Adds a child named "Figure".
Figure& AddFigure(Object& parent, const Outfit& outfit = {}, StateMachinePtr machine = StockMachine());

}  // namespace Tarvo::Art
