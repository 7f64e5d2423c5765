#pragma once

#include "samples/soft-bodies/Softbody.h"

namespace SoftBodiesSample {
using namespace Tarvo;

/// Wires eight corner bones into a jelly cube when the scene starts. A, B, F, E are one face, and D, C, G, H lie across
/// from them.
class BoneCube final : public Component, public Softbody::Settings {
public:
    Ref<Object> A, B, C, D, E, F, G, H;
    Ref<Line> PrefabLine;
    bool ViewLines = true;

    void OnStart() override {
        Softbody::Init(*this, {}, PrefabLine, ViewLines);
        for (const Ref<Object>& corner : {A, B, C, D, E, F, G, H}) Softbody::AddCollider(*corner);
        const std::pair<Ref<Object>, Ref<Object>> springs[] = {
            {A, D}, {B, C}, {F, G}, {E, H},  // From face to face.
            {A, G}, {B, H}, {F, D}, {E, C},  // Through the middle.
            {A, B}, {B, F}, {F, E}, {E, A},  // Round one face,
            {D, C}, {C, G}, {G, H}, {H, D},  // and round the other.
        };
        for (const auto& [from, to] : springs) Softbody::AddSpring(*from, *to);
    }
};

}  // namespace SoftBodiesSample
