/*
 * Picks one piece from each of six lists and shows it by making its object active. The choice is
 * kept as indices, so that another character whose lists have the same order can wear it too.
 */
#include "games/pullups/RandomCloth.h"

#include "engine/core/Random.h"

namespace PullupsGame {
namespace {

int AnyOf(const std::vector<Ref<Object>>& pieces) {
    return Random().Int(0, Count(pieces));
}

void Hide(const std::vector<Ref<Object>>& pieces) {
    for (const Ref<Object>& piece : pieces) piece->SetActive(false);
}

}  // namespace

void RandomCloth::OnStart() {
    chosen = {AnyOf(clothes), AnyOf(pants), AnyOf(hairs), AnyOf(heads), AnyOf(shoes), AnyOf(eyebrows)};
    Dress();
}

void RandomCloth::Dress() const {
    // A choice copied from another character must fit these lists, since `at` throws past the end.
    clothes.at(chosen.clothIndex)->SetActive(true);
    pants.at(chosen.pantsIndex)->SetActive(true);
    hairs.at(chosen.hairIndex)->SetActive(true);
    heads.at(chosen.headIndex)->SetActive(true);
    shoes.at(chosen.shoeIndex)->SetActive(true);
    eyebrows.at(chosen.eyebrowIndex)->SetActive(true);
}

void RandomCloth::Undress(bool all) const {
    Hide(clothes);
    Hide(pants);
    if (all) {
        for (const auto* pieces : {&hairs, &heads, &shoes, &eyebrows}) Hide(*pieces);
    } else {
        // Top and bottom are drawn separately, so they need not match.
        Random().Pick(bikinis)->SetActive(true);
        Random().Pick(panties)->SetActive(true);
    }
}

}  // namespace PullupsGame
