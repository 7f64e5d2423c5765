/*
 * Adds a bare figure and fills its RandomCloth with every garment it may wear, one list for each
 * kind. All the pieces are made at once and hidden, so the figure stays bare until some are
 * switched on. The side decides only the skin tone and the four team colours that run through the
 * lists.
 */
#include "games/pullups/scene/Wardrobe.h"

namespace PullupsGame {
namespace {

using namespace Art;

constexpr Color kBlond = Color::Hex(0xFFCF54), kGinger = Color::Hex(0xE8702E);

/// Makes one garment for each pair of a cut and a colour.
struct Rack {
    Figure& figure;

    // The two member pointers say which fields of an outfit to vary, so one function serves all
    // kinds. Each piece starts from a copy of what the figure wears and changes only those two:
    // for a top, perhaps `top` to Tee and `topColor` to team[1].
    template <class Cut>
    std::vector<Ref<Object>> Of(Garment garment, Cut Outfit::*cut, Color Outfit::*color,
                                const std::vector<std::pair<Cut, Color>>& styles) const {
        std::vector<Ref<Object>> pieces;
        for (const auto& style : styles) {
            Outfit outfit = figure.Wearing();
            outfit.*cut = style.first;
            outfit.*color = style.second;
            pieces.emplace_back(figure.AddGarment(garment, outfit))->SetActive(false);
        }
        return pieces;
    }
};

// clang-format off
void Stock(RandomCloth& cloth, const Rack& rack, const std::array<Color, 4>& team) {
    cloth.clothes = rack.Of(Garment::Top, &Outfit::top, &Outfit::topColor,
        {{Shirt::Tank, team[0]}, {Shirt::Tee, team[1]}, {Shirt::Stripes, team[2]}, {Shirt::Tank, team[3]}});
    cloth.pants = rack.Of(Garment::Pants, &Outfit::pants, &Outfit::pantsColor,
        {{Pants::Shorts, kInk}, {Pants::Trousers, kDenim}, {Pants::Shorts, team[0].Darker(0.3f)}});
    cloth.hairs = rack.Of(Garment::Hair, &Outfit::hair, &Outfit::hairColor,
        {{Hair::Short, kBrownHair}, {Hair::Spiky, kBlond}, {Hair::Ponytail, kGinger}, {Hair::Buns, kInk}, {Hair::Mohawk, team[0]}});
    cloth.heads = rack.Of(Garment::Hat, &Outfit::hat, &Outfit::hatColor,
        {{Hat::Headband, team[0]}, {Hat::Headband, kCream}, {Hat::Glasses, kInk}});
    cloth.shoes = rack.Of(Garment::Shoes, &Outfit::shoes, &Outfit::shoeColor,
        {{Shoes::Sneakers, team[1]}, {Shoes::Sneakers, kYellow}, {Shoes::Boots, team[2]}});
    // Brows take their colour from `hairColor`. Since each piece has its own copy of the outfit,
    // this does not recolour the hair.
    cloth.eyebrows = rack.Of(Garment::Brows, &Outfit::brows, &Outfit::hairColor,
        {{Brows::Soft, kBrownHair}, {Brows::Thick, kInk}, {Brows::Raised, kBrownHair}});
    // Swimwear uses the same garment kinds as tops and pants but has lists of its own, so a pick
    // from the everyday lists cannot turn it up.
    cloth.bikinis = rack.Of(Garment::Top, &Outfit::top, &Outfit::topColor,
        {{Shirt::Swimsuit, kPink}, {Shirt::Swimsuit, kRed}, {Shirt::Swimsuit, kMint}});
    cloth.panties = rack.Of(Garment::Pants, &Outfit::pants, &Outfit::pantsColor,
        {{Pants::SwimRing, kPink}, {Pants::SwimRing, kRed}});
}
// clang-format on

}  // namespace

Figure& AddDressedFigure(Object& parent, Side side, StateMachinePtr machine) {
    const bool isPlayer = side == Side::Player;
    // Everything is bare because the garments are pieces of their own; anything worn here would
    // show beneath all of them.
    const Outfit bare{.top = Shirt::Bare,
                      .pants = Pants::Bare,
                      .hair = Hair::Bald,
                      .shoes = Shoes::Bare,
                      .skin = kSkinTones[isPlayer ? 0 : 1],
                      .brows = Brows::None};
    Figure& figure = AddFigure(parent, bare, std::move(machine));
    figure.Owner().SetLocalAngles({0, 180, 0});
    // The RandomCloth goes on the figure's own object, not on `parent`, and is to be looked up
    // there.
    Stock(figure.Owner().Add<RandomCloth>(), {figure},
          isPlayer ? std::array{kBlue, kBlue, kBlue, kBlue.Darker(0.2f)} : std::array{kCoral, kOrange, kRed, kViolet});
    return figure;
}

}  // namespace PullupsGame
