/*
 * Binds models to bones by giving each vertex two bone indices with weights that depend on its
 * height, and appends the pieces to one mesh. Paired limbs are sewn once as given and once
 * mirrored in x.
 */
#include "art/figure/Tailor.h"

namespace Tarvo::Art::Detail {
namespace {

constexpr float kJointBlend = 0.05f;

Model Reflected(const Model& model) {
    return Model().Add(model, {.scale = {-1, 1, 1}});
}

}  // namespace

void Tailor::SewAcross(const Model& model, Bone lower, Bone upper, float from, float to) {
    MeshData piece = model.Data();
    for (const Vertex& vertex : piece.vertices) {
        // The share belongs to `upper`. For a knee at 0.38 the blend runs from 0.33 to 0.43, so a
        // vertex at 0.405 follows the thigh by 0.75 and the shin by 0.25. Sew names one bone
        // twice, so there the split makes no difference.
        const float share = InverseLerp(from, to, vertex.position.y);
        piece.skin.push_back(
            {{static_cast<std::uint8_t>(lower), static_cast<std::uint8_t>(upper)}, {1 - share, share, 0, 0}});
    }
    mesh.Append(piece);
}

void Tailor::SewPair(const Model& model, Bone bone) {
    Sew(model, bone);
    Sew(Reflected(model), LeftOf(bone));
}

void Tailor::SewJointedPair(const Model& model, Bone lower) {
    // A bone without a parent blends with itself, which makes it rigid.
    const Bone upper = SpecOf(lower).parent.value_or(lower);
    const float joint = SpecOf(lower).at.y;
    SewAcross(model, lower, upper, joint - kJointBlend, joint + kJointBlend);
    SewAcross(Reflected(model), LeftOf(lower), LeftOf(upper), joint - kJointBlend, joint + kJointBlend);
}

}  // namespace Tarvo::Art::Detail
