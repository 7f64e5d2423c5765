/*
 * Lays out a row of purchase cards and connects each one to a price and a buying action.
 * AddUpgradeShop creates the UpgradeUI first, then makes one card per table entry and stores the
 * card's level, effect and cost labels in it. Those labels start empty, so their text has to come
 * from the UpgradeUI. From then on, a component on each card switches its button by the current
 * coins.
 */
#include "art/panels/Shop.h"

#include "framework/GameManager.h"

namespace Tarvo::Art {
namespace {

constexpr float kGap = 16;
constexpr float kWidestCard = 290;

// Asks for the price every late frame, so a change in coins or cost needs no notification. It also
// overwrites any other value given to interactable.
class EnableIfAffordable final : public Component {
public:
    EnableIfAffordable(Button& button, std::function<int()> price) : button_(button), price_(std::move(price)) {}

    void OnLateFrame() override { button_->interactable = GameManager::Coins() >= static_cast<float>(price_()); }

private:
    Ref<Button> button_;
    std::function<int()> price_;
};

}  // namespace

ShopCard AddShopCard(Object& shop, int index, int count, const ShopCardOptions& options) {
    // The pitch is one card plus one gap. The extra kGap makes up for the last card having no gap
    // after it. The cap of 306 keeps a short row from stretching.
    const float pitch = std::min((kSafeWidth + kGap) / static_cast<float>(count), kWidestCard + kGap);
    const Vec2 size{pitch - kGap, kShopHeight - kMargin};
    // Centres the row: four cards at the full pitch of 306 stand at -459, -153, 153 and 459.
    const Vec2 at =
        Bottom(kMargin + size.y / 2, pitch * (static_cast<float>(index) - static_cast<float>(count - 1) / 2));
    const float textWidth = size.x - 30;

    Button& button = Ui::AddButton(shop, std::string(options.name), at, size, options.color);
    button.style.radius = 40;
    button.onClick = options.buy;
    Object& card = button.Owner();
    card.Add<EnableIfAffordable>(button, options.price);

    Ui::AddLabel(card, {0, 138}, options.name, {.size = 44, .maxWidth = textWidth, .outline = 0.09f});
    Ui::AddIcon(card, {0, 52}, options.emoji, 104);
    Object& badge = Ui::AddPanel(card, {70, 28}, {62, 54}, kWhite, {.radius = kFullyRound}).Owner();
    Object& tag = Ui::AddPanel(card, {0, -108}, {textWidth, 74}, kWhite, {.radius = 28}).Owner();
    Ui::AddIcon(tag, {38 - textWidth / 2, 0}, kCoinEmoji, 54);
    // At full width the cost text begins 70 from the tag's left edge, clear of the coin icon, and
    // ends 14 short of the right.
    return {button, Ui::AddLabel(badge, {}, "", InkText(34, 50)),
            Ui::AddLabel(card, {0, -36}, "", {.size = 40, .maxWidth = textWidth, .outline = 0.09f}),
            Ui::AddLabel(tag, {28, 0}, "", InkText(44, textWidth - 84))};
}

UpgradeUI& AddUpgradeShop(Object& canvas) {
    Object& object = AddGroup(canvas, "UpgradeUI");
    auto& shop = object.Add<UpgradeUI>();
    const auto selling = [ref = Ref(shop)](void (UpgradeUI::*buy)() const) { return [ref, buy] { (*ref.*buy)(); }; };
    const ShopCardOptions tracks[] = {
        {"Speed", "⚡", kBlue, GameManager::SpeedCost, selling(&UpgradeUI::UpgradeSpeed)},
        {"Power", "💥", kViolet, GameManager::PowerCost, selling(&UpgradeUI::UpgradePower)},
        {"Coins", "💰", kMint, GameManager::CoinCost, selling(&UpgradeUI::UpgrageCoin)},
        {"Offline", "🌙", kCoral, GameManager::OfflineCost, selling(&UpgradeUI::UpgrageOffline)},
    };
    // The table's order decides the slot in all three label arrays, so it must agree with the
    // order UpgradeUI uses.
    for (int i = 0; i < Count(tracks); ++i) {
        const ShopCard card = AddShopCard(object, i, Count(tracks), tracks[i]);
        shop.lvTexts[i] = card.level;
        shop.effectTexts[i] = card.effect;
        shop.costTexts[i] = card.cost;
    }
    return shop;
}

}  // namespace Tarvo::Art
