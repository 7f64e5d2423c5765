/*
 * Builds the game's interface on top of the shared panels and hands each widget to the component
 * that will drive it. AddHeroPanels runs the steps: it rearranges the HUD, gives the hero his
 * health bar, then adds the skill bar, the upgrade pick and the shop. Offer cards and shop cards
 * act by their index, so their order of creation carries meaning. Sibling order decides what is
 * drawn on top and what gets the pointer first.
 */
#include "games/hero/scene/HeroPanels.h"

#include "art/Cues.h"
#include "art/Sounds.h"
#include "art/motion/PopIn.h"
#include "art/panels/Panels.h"
#include "art/panels/Shop.h"
#include "games/hero/scene/ShownInPlay.h"
#include "games/hero/ui/HeroUpgradeUI.h"
#include "games/hero/ui/SkillsUI.h"
#include "games/hero/ui/UpgradesUI.h"

namespace HeroGame {
namespace {

// The pitch leaves a gap of 124 - 108 = 16 between slots.
constexpr float kSlotSize = 108, kSlotPitch = 124;
constexpr Vec2 kCardSize{940, 260};

/// `place` counts slots from the left margin.
SkillSlotUI& AddSlot(Object& bar, int place, Color color) {
    // Positions count from the bar's centre, so subtracting the half width moves to the left edge;
    // half a slot more puts the slot's own edge, not its centre, on the margin.
    const float x = Art::kMargin + kSlotSize / 2 - Art::kHalfWidth + kSlotPitch * static_cast<float>(place);
    Object& object =
        Art::Hidden(Ui::AddPanel(bar, {x, 0}, Vec2(kSlotSize), color, {.radius = 28, .shadow = 5})).Owner();
    object.Add<Art::PopIn>();
    auto& slot = object.Add<SkillSlotUI>();
    slot.image = Ui::AddIcon(object, {0, 4}, "", 80);
    // Added after the icon and before the label, so it dims the icon but not the level. It sweeps
    // like a clock hand, and a fill of 0 leaves the icon clear.
    slot.mask = Ui::AddImage(object, {}, Vec2(kSlotSize), nullptr, Art::kInk.WithAlpha(0.3f));
    slot.mask->fillMode = FillMode::Radial;
    slot.mask->radius = 28;
    slot.mask->fill = 0;
    slot.lvlText = Ui::AddLabel(object, {0, -52}, "", {.size = 38, .outline = 0.12f});
    return slot;
}

/// Attacks fill it from the left and passives from the right.
void AddSkillBar(Object& parent, const UpgradesConfig& config) {
    auto& bar = Art::AddGroup(parent, "SkillsUI", Art::Top(340)).Add<SkillsUI>();
    for (const UpgradeItem& item : config.upgrades) {
        if (item.isPassive) {
            // Counts back from the last place by the passives added so far. With eight upgrades,
            // three of them passive, the passives take places 7, 6 and 5 and the attacks 0 to 4,
            // so the two groups cannot overlap. Within each list the order stays that of the
            // config.
            const int place = Count(config.upgrades) - 1 - Count(bar.skillsPassive);
            bar.skillsPassive.emplace_back(AddSlot(bar.Owner(), place, Art::kMint.Lighter(0.6f)));
        } else {
            bar.skillsAttack.emplace_back(AddSlot(bar.Owner(), Count(bar.skillsAttack), Art::kCream));
        }
    }
}

UpgradesUIItem& AddOfferCard(Object& panel, int index, Zorero& hero) {
    // Cards are 260 high with 24 between them, so their centres lie at 50, -234, -518 and so on
    // downward.
    const Vec2 at{0, 50 - (kCardSize.y + 24) * static_cast<float>(index)};
    Button& button = Ui::AddButton(panel, fmt::format("Offer{}", index), at, kCardSize, Art::kCream);
    // The button knows only its index, not which upgrade the card shows. SelectUpgrade therefore
    // has to count the offers in the same order as the cards.
    button.onClick = [hero = Ref(hero), index] { hero->SelectUpgrade(index); };
    Object& object = button.Owner();
    object.Add<Art::PopIn>(0.25f + 0.08f * static_cast<float>(index));

    auto& card = object.Add<UpgradesUIItem>();
    Object& tile = Ui::AddPanel(object, {-345, 0}, Vec2(190), Art::kMint.Lighter(0.55f)).Owner();
    // Covers the mint tile at the same size, so the mint shows only while `bg` is hidden.
    card.bg = Ui::AddPanel(tile, {}, Vec2(190), Art::kViolet.Lighter(0.2f), {.bottomColor = Art::kViolet.Darker(0.2f)})
                  .Owner();
    card.image = Ui::AddIcon(tile, {}, "", 140);
    card.nameText = Ui::AddLabel(object, {-215, 66}, "", Art::InkText(68, 440, Align::Left));
    card.descText = Ui::AddLabel(object, {-215, -38}, "", Art::InkText(42, 640, Align::Left));
    card.descText->style.color = Art::kInk.Lighter(0.25f);

    Object& badge = Ui::AddPanel(object, {355, 66}, {150, 68}, Art::kBlue, {.radius = kFullyRound}).Owner();
    Ui::AddLabel(badge, {-22, 0}, "lv", {.size = 42, .outlined = false});
    card.levelText = Ui::AddLabel(badge, {24, 0}, "", {.size = 46, .outlined = false});
    return card;
}

void AddPick(Object& parent, Zorero& hero) {
    Object& panel = Art::AddGroup(parent, "UpgradesUI");
    auto& pick = panel.Add<UpgradesUI>();
    Art::AddBackdrop(panel).color = Art::kInk.WithAlpha(0.35f);
    Ui::AddLabel(panel, {0, 245}, "Pick an upgrade", {.size = 88, .color = Art::kTitleColor});
    for (int i = 0; i < UpgradesUI::kCards; ++i) pick.upgradesUIItems[i] = AddOfferCard(panel, i, hero);
    // The backdrop would keep the pointer from the HUD's restart button, so the pick goes beneath the HUD.
    panel.SetSiblingIndex(0);
}

void AddShop(const Art::Panels& panels) {
    Object& object = Art::AddGroup(panels.own, "HeroUpgradeUI");
    auto& shop = object.Add<HeroUpgradeUI>();
    struct Ware {
        std::string_view name, emoji, effect;
        Color color;
        void (HeroUpgradeUI::*buy)() const;
    };
    // The row number is the track: it goes to Price and picks the places in `buttons` and
    // `costTexts`. Reordering the rows changes which price each card shows.
    constexpr Ware kWares[] = {{"Speed", "⚡", "Heart +5%", Art::kBlue, &HeroUpgradeUI::UpgradeSpeed},
                               {"Power", "💥", "Damage +5%", Art::kViolet, &HeroUpgradeUI::UpgradePower},
                               {"Offline", "🌙", "More coins", Art::kCoral, &HeroUpgradeUI::UpgrageOffline}};
    for (int track = 0; track < Count(kWares); ++track) {
        const Ware& ware = kWares[track];
        // The callbacks outlive this function and its table, so they copy the track number and the
        // member pointer instead of holding on to `ware`.
        const Art::ShopCard card =
            Art::AddShopCard(object, track, Count(kWares),
                             {ware.name, ware.emoji, ware.color, [track] { return HeroUpgradeUI::Price(track); },
                              [shop = Ref(shop), buy = ware.buy] { (*shop.*buy)(); }});
        // The level label sits in a holder of its own, so the parent is switched off to hide both.
        card.level.Owner().Parent()->SetActive(false);
        card.effect.SetText(ware.effect);
        shop.buttons[track] = card.button;
        shop.costTexts[track] = card.cost;
    }
    // Lifts the tutorial's prompt to 80 above the height of the shop cards.
    panels.tutorial.Owner().Find("Prompt")->SetLocalPosition({Art::Bottom(Art::kShopHeight + 80), 0});
}

}  // namespace

void AddHeroPanels(Zorero& hero) {
    const Art::Panels panels = Art::AddPanels(
        {.title = "Hero", .hint = "Drag to run, grab gems, stay alive", .gesture = "circle", .handAt = {0.76f, 0.54f}});

    // The clock moves up between the corner widgets, to leave its row to the experience bar.
    panels.hud._scoreText->Owner().Parent()->SetLocalPosition({Art::Top(95), 0});
    panels.hud._scoreText->style.size = 100;
    panels.hud.SliderExp->Owner().SetActive(true);
    panels.hud.SliderExp->Owner().Add<ShownInPlay>();

    // The camera keeps the hero in the middle, so the bar only ever needs to move up and down.
    hero.hpUI = Ui::AddSlider(panels.canvas, {}, {150, 28}, Art::kCoral);
    hero.hpUI->value = 1;
    hero.hpUI->padding = 4;
    hero.hpUI->Owner().Add<ShownInPlay>();

    // Needs the upgrades config already loaded into the hero, since one slot is made for each
    // entry.
    AddSkillBar(panels.own, hero.upgradesConfig);
    AddPick(panels.canvas, hero);
    // Has to come after AddPick, which also moves its panel to index 0. Done last, this puts the
    // health bar at 0 and the pick at 1, so the pick's backdrop covers the bar.
    hero.hpUI->Owner().SetSiblingIndex(0);
    AddShop(panels);
}

}  // namespace HeroGame
