#pragma once

#include "art/Palette.h"

namespace Tarvo::Art {

/// A bare top or bare pants leave a plain vest and shorts.
enum class Shirt { Bare, Tee, Sweater, Tank, Stripes, Jacket, Dress, Armor, Swimsuit };
enum class Pants { Bare, Trousers, Shorts, Skirt, Trunks, SwimRing };
enum class Hair { Bald, Short, Spiky, Bob, Ponytail, Buns, Curly, Mohawk };
enum class Hat { None, Cap, Beanie, Headband, Helmet, Horns, Crown, Cowboy, Glasses };
enum class Shoes { Bare, Sneakers, Boots, Flippers };
enum class Brows { None, Soft, Thick, Stern, Raised };
enum class Face { Smile, Grin, Angry, Sad, Cry, Hurt, Surprised };
enum class Physique { Regular, Slim, Stout, Strong };

inline constexpr std::array kSkinTones{Color::Hex(0xFFD2B0), Color::Hex(0xF3B88C), Color::Hex(0xD2935F),
                                       Color::Hex(0x9C6644)};
inline constexpr Color kBrownHair = Color::Hex(0x74452B);
inline constexpr Color kDenim = Color::Hex(0x3D4F86);

/// All that decides how a figure looks. Figures with equal outfits share a mesh and are drawn in one call. Each new
/// outfit's mesh is kept for good, so pick colours from a list; to flash or fade a figure, use its material.
struct Outfit {
    Shirt top = Shirt::Tee;
    Color topColor = kBlue;
    Pants pants = Pants::Trousers;
    Color pantsColor = kDenim;
    Hair hair = Hair::Short;
    Color hairColor = kBrownHair;
    Hat hat = Hat::None;
    Color hatColor = kCoral;
    Shoes shoes = Shoes::Sneakers;
    Color shoeColor = kCoral;
    Color trim = kCream;  ///< Collars, stripes, badges.
    Color skin = kSkinTones[0];
    Brows brows = Brows::Soft;
    Face face = Face::Smile;
    Physique physique = Physique::Regular;
    bool lowDetail = false;  ///< For crowds: 700 to 950 triangles.

    Outfit ForCrowd() const;

    bool operator==(const Outfit&) const = default;
};

enum class Preset { Player, Sunny, Sporty, Punk, Sailor, Princess, Cowboy, Soldier, Knight, Viking, Scholar, Zombie };
inline constexpr int kPresetCount = 12;

Outfit OutfitOf(Preset preset);
/// Any index: they wrap round.
Outfit OutfitOf(int index);

}  // namespace Tarvo::Art
