/*
 * Keeps the stock outfits in one constant table and hands out copies, so a caller may change what
 * it gets. Both forms of OutfitOf end at the same lookup, which takes a preset's number as its
 * index. An entry names only what differs from the defaults in Outfit, so the first, an empty one,
 * is the default outfit itself, and a changed default alters each preset that does not set that
 * field. A new preset needs a place in the enum, a higher kPresetCount and an entry at the same
 * position here.
 */
#include "art/figure/Outfit.h"

namespace Tarvo::Art {
namespace {

constexpr Color kBlond = Color::Hex(0xFFCF54), kGinger = Color::Hex(0xE8702E), kDarkHair = Color::Hex(0x35304A);
// The soldier's jacket, trousers and helmet all come from kOlive, the trousers 0.25 darker, so one
// change recolours the whole uniform.
constexpr Color kOlive = Color::Hex(0x6FA055), kLeather = Color::Hex(0x8A5636), kSilver = Color::Hex(0xC3CCDD);

// clang-format off
/// In the order of Preset.
constexpr std::array<Outfit, kPresetCount> kPresets{{
    {},
    {.topColor = kYellow, .pants = Pants::Skirt, .pantsColor = kCoral, .hair = Hair::Buns, .hairColor = kDarkHair,
     .shoeColor = kMint, .skin = kSkinTones[2], .brows = Brows::Raised, .physique = Physique::Slim},
    {.top = Shirt::Tank, .topColor = kMint, .pants = Pants::Shorts, .hair = Hair::Curly, .hairColor = kDarkHair,
     .shoeColor = kOrange, .skin = kSkinTones[3], .brows = Brows::Thick, .physique = Physique::Strong},
    {.top = Shirt::Jacket, .topColor = kViolet, .pantsColor = kInk, .hair = Hair::Mohawk, .hairColor = kCoral,
     .shoes = Shoes::Boots, .shoeColor = kYellow, .skin = kSkinTones[1], .brows = Brows::Stern},
    {.top = Shirt::Stripes, .topColor = kRed, .pants = Pants::Shorts, .hair = Hair::Ponytail, .hairColor = kGinger,
     .hat = Hat::Cap, .hatColor = kBlue, .shoeColor = kBlue},
    {.top = Shirt::Dress, .topColor = kPink, .pants = Pants::Trunks, .pantsColor = kCream, .hair = Hair::Bob,
     .hairColor = kBlond, .hat = Hat::Crown, .shoeColor = kViolet, .physique = Physique::Slim},
    {.top = Shirt::Jacket, .topColor = kOrange, .hat = Hat::Cowboy, .hatColor = kBark, .shoes = Shoes::Boots,
     .shoeColor = kLeather, .skin = kSkinTones[1], .brows = Brows::Thick},
    {.top = Shirt::Jacket, .topColor = kOlive, .pantsColor = kOlive.Darker(0.25f), .hat = Hat::Helmet, .hatColor = kOlive,
     .shoes = Shoes::Boots, .shoeColor = kInk, .trim = kSand, .skin = kSkinTones[2], .brows = Brows::Stern},
    {.top = Shirt::Armor, .topColor = kSilver, .pantsColor = kSteel, .hat = Hat::Helmet, .hatColor = kSilver,
     .shoes = Shoes::Boots, .shoeColor = kSilver, .trim = kBlue, .physique = Physique::Strong},
    {.top = Shirt::Tank, .topColor = kRed, .pantsColor = kLeather, .hair = Hair::Bob, .hairColor = kGinger,
     .hat = Hat::Horns, .hatColor = kSteel, .shoes = Shoes::Boots, .shoeColor = kSand, .brows = Brows::Thick,
     .face = Face::Angry, .physique = Physique::Stout},
    {.top = Shirt::Sweater, .topColor = kWater, .pantsColor = kBark, .hair = Hair::Spiky, .hairColor = kBlond,
     .hat = Hat::Glasses, .hatColor = kInk, .shoeColor = kInk, .physique = Physique::Slim},
    {.top = Shirt::Stripes, .topColor = kViolet.Darker(0.2f), .pants = Pants::Shorts, .pantsColor = kInk,
     .hair = Hair::Spiky, .hairColor = kDarkHair, .shoes = Shoes::Bare, .trim = kStone, .skin = Color::Hex(0x9BDB7C),
     .brows = Brows::Stern, .face = Face::Surprised},
}};
// clang-format on

}  // namespace

Outfit Outfit::ForCrowd() const {
    // lowDetail takes part in comparing outfits, so the plain copy gets a mesh of its own, apart
    // from the detailed one. It also makes Figure::PullFace leave the face alone.
    Outfit plain = *this;
    plain.lowDetail = true;
    return plain;
}

Outfit OutfitOf(Preset preset) {
    return OutfitOf(static_cast<int>(preset));
}

Outfit OutfitOf(int index) {
    // Wrapping lets a caller dress a row of figures by a running number: 12 gives the first preset
    // again, and 14 the third.
    return kPresets[WrapIndex(index, kPresetCount)];
}

}  // namespace Tarvo::Art
