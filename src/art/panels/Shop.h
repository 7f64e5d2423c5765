#pragma once

#include "art/panels/Layout.h"
#include "framework/ui/UpgradeUI.h"

namespace Tarvo::Art {

/// How far up the screen a row of shop cards reaches.
inline constexpr float kShopHeight = 400;

struct ShopCardOptions {
    std::string_view name;  ///< Its heading, and its button's name.
    std::string_view emoji;
    Color color;
    std::function<int()> price;  ///< The card greys out while the coins fall short of it.
    std::function<void()> buy;
};

/// The labels that a shop's rules fill in.
struct ShopCard {
    Button& button;
    Label& level;
    Label& effect;
    Label& cost;
};

/// Card number `index` of a row of up to four along the bottom of the screen.
ShopCard AddShopCard(Object& shop, int index, int count, const ShopCardOptions& options);

/// The shop of the four shared upgrades.
UpgradeUI& AddUpgradeShop(Object& canvas);

}  // namespace Tarvo::Art
