/*
 * Turns an outfit, or one piece of it, into a skinned mesh, and keeps the result so that an equal
 * request gets the same mesh. FigureMesh searches its list and calls Make only on a miss. Make
 * sews body and clothes through a Tailor, and gathers what sits on the head in one Model.
 */
#include "art/figure/FigureMesh.h"

#include "art/figure/Tailor.h"

namespace Tarvo::Art {
namespace {

constexpr Vec3 kHeadShape{1.08f, 1, 1};

MeshData Make(const Outfit& outfit, Garment garment) {
    using namespace Detail;
    Tailor tailor(outfit);
    // Whole asks for every piece, but a single piece never asks for Whole, so a garment comes
    // without body or head.
    const auto wanted = [garment](Garment piece) { return garment == Garment::Whole || garment == piece; };
    Model head;
    if (wanted(Garment::Whole)) {
        SewBody(tailor);
        head.Add(HeadModel(outfit));
    }
    if (wanted(Garment::Top)) SewTop(tailor);
    if (wanted(Garment::Pants)) SewPants(tailor);
    if (wanted(Garment::Shoes)) SewShoes(tailor);
    if (wanted(Garment::Brows)) head.Add(BrowsModel(outfit));
    if (wanted(Garment::Hair)) head.Add(HairModel(outfit));
    if (wanted(Garment::Hat)) head.Add(HatModel(outfit));
    tailor.Sew(Model().Add(head, {.at = kHeadCenter, .scale = kHeadShape}), Bone::Head);
    // A member of a local is copied on return unless it is moved.
    return std::move(tailor.mesh);
}

}  // namespace

MeshPtr FigureMesh(const Outfit& outfit, Garment garment) {
    struct Made {
        Outfit outfit;
        Garment garment;
        MeshPtr mesh;
    };
    static std::vector<Made> cache;
    for (const Made& made : cache) {
        if (made.garment == garment && made.outfit == outfit) return made.mesh;
    }
    cache.push_back({outfit, garment, MakeMesh(Make(outfit, garment))});
    return cache.back().mesh;
}

}  // namespace Tarvo::Art
