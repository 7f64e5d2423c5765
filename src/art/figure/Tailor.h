#pragma once

#include "art/figure/Outfit.h"
#include "art/figure/Skeleton.h"
#include "engine/shapes/Model.h"

namespace Tarvo::Art::Detail {

/// Sews models, made in the figure's space and rest pose, onto bones.
class Tailor {
public:
    explicit Tailor(const Outfit& outfit) : outfit(outfit) {}

    const Outfit& outfit;
    MeshData mesh;

    /// The first in full detail, the second for crowds.
    int Sides(int fine, int coarse) const { return outfit.lowDetail ? coarse : fine; }

    void Sew(const Model& model, Bone bone) { SewAcross(model, bone, bone, 0, 1); }
    /// Carried by `lower` up to the height `from`, by `upper` from `to` on, and by both between.
    void SewAcross(const Model& model, Bone lower, Bone upper, float from, float to);
    /// The model is of a right limb, and is mirrored for the left.
    void SewPair(const Model& model, Bone bone);
    /// The same for one that bends at the pivot of `lower`.
    void SewJointedPair(const Model& model, Bone lower);
};

// Garments are a little larger than the bare body, so that they can also be worn over it as meshes of their own.
void SewBody(Tailor& tailor);
void SewTop(Tailor& tailor);
void SewPants(Tailor& tailor);
void SewShoes(Tailor& tailor);

// These are modelled round the centre of the head.
Model HeadModel(const Outfit& outfit);
Model BrowsModel(const Outfit& outfit);
Model HairModel(const Outfit& outfit);
Model HatModel(const Outfit& outfit);

}  // namespace Tarvo::Art::Detail
