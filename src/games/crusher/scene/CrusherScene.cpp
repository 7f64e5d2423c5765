/*
 * Assembles the demolition game: its manager, coins, site, structures, machine, camera and panels.
 * BuildScene creates the manager first, because the layouts and the camera are registered with it,
 * and the machine before the fuel bar that is assigned to it. The callbacks set up here hold Refs
 * to scene objects and read the game's state when they run, so coin sounds, camera shake and the
 * bar follow play without the game classes knowing of them.
 */
#include "games/crusher/scene/CrusherScene.h"

#include "art/Cues.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/panels/Panels.h"
#include "art/panels/Shop.h"
#include "engine/audio/Audio.h"
#include "engine/tweens/Tween.h"
#include "framework/GoPool.h"
#include "games/crusher/CrushGameManager.h"
#include "games/crusher/CrushGround.h"
#include "games/crusher/CrushUpgradeUI.h"
#include "games/crusher/scene/Machine.h"
#include "games/crusher/scene/Site.h"
#include "games/crusher/scene/Structures.h"

namespace CrusherGame {
namespace {

constexpr Vec3 kMachineAt{-3.8f, 0, 0};
constexpr Vec3 kStructureAt{1.9f, 0, 0};

/// Only the structure that will show is filled in.
void AddLayouts(CrushGameManager& manager) {
    const std::vector<Blueprint> blueprints = LoadBlueprints();
    for (const Blueprint& blueprint : blueprints) {
        // Every blueprint gets a template, even if it stays empty, so that an index into
        // LevelPrefabs means the same level as in the blueprints.
        manager.LevelPrefabs.emplace_back(Scene::AddTemplate(blueprint.name).SetPosition(kStructureAt));
    }
    const int shown = GameManager::LevelIndex(Count(blueprints));
    BuildStructure(*manager.LevelPrefabs[shown], blueprints[shown]);
}

void AddCoins(GoPool& pool) {
    Object& coin = Scene::AddTemplate("FlyingCoin");
    Ui::AddIcon(coin, {}, Art::kCoinEmoji, 56);
    pool.Stock(InGameUI::kPooledFlyer, coin, 60);
    // Every fourth coin rings, or a collapse would be one long buzz.
    pool.Owner().Add<Art::OnRise>([] { return std::floor(GameManager::Coins() / 4); },
                                  [](float) { Audio::Play(Art::Sounds::Coin(), 0.4f); });
}

void AddCamera(CrushGameManager& manager) {
    Object& camera = Scene::Add("Camera", {2.5f, 9, -26}).LookAt({-0.1f, 5, 0});
    auto& rig = camera.Add<CameraRig>();
    rig.fieldOfView = 46;
    manager.vcams = {rig};

    // Until GenerateLevel has found the structure there is no connectivity, and nothing counts as
    // fallen.
    const auto fallen = [game = Ref(manager)] { return game->connectivity ? 1 - game->connectivity->Integrity() : 0; };
    camera.Add<Art::OnRise>(fallen, [shaken = Ref(camera)](float share) {
        // The shake grows with the share but is capped: 0.1 gives 0.13, and anything from 0.27 up
        // gives 0.3.
        Tween::ShakePosition(*shaken, Vec3(std::min(0.03f + share, 0.3f)), 0.25f);
        if (share > 0.15f) Audio::Play(Art::Sounds::Explosion(), 0.6f, 0.7f);
    });
}

void AddFuelBar(Crusher& crusher, Object& parent) {
    Slider& bar = Ui::AddSlider(parent, Art::Top(230, 30), {640, 60}, Art::kOrange);
    Ui::AddIcon(bar.Owner(), {-360, 4}, "⛽", 96);
    // The bar starts hidden and appears when play begins.
    GameManager::Subscribe(crusher, [shown = Ref(Art::Hidden(bar).Owner())](GamePhase, GamePhase phase) {
        if (phase == GamePhase::GAME) shown->SetActive(true);
    });
    // Crusher's OnStart writes the tank's size into this bar, so it must be set by then.
    crusher.energyBar = bar;
}

void AddShop(const Art::Panels& panels) {
    Object& object = Art::AddGroup(panels.own, "CrushUpgradeUI");
    auto& shop = object.Add<CrushUpgradeUI>();
    // Wraps a purchase method as a plain callback bound to this shop, which lets the cards below
    // share one form.
    const auto selling = [ref = Ref(shop)](void (CrushUpgradeUI::*buy)() const) {
        return [ref, buy] { (*ref.*buy)(); };
    };
    // The order must match the track indices in CrushUpgradeUI: the loop below stores each card's
    // button and labels by position, and Price and RefreshUI read them back the same way. Swapping
    // two rows would show one upgrade's price on another's card.
    const Art::ShopCardOptions tracks[] = {
        {"Length", "📏", Art::kBlue, Crusher::LengthCost, selling(&CrushUpgradeUI::UpgradeLength)},
        {"Fuel", "⛽", Art::kOrange, Crusher::FuelCost, selling(&CrushUpgradeUI::UpgrageFuel)},
        {"Power", "💥", Art::kViolet, Crusher::DamageCost, selling(&CrushUpgradeUI::UpgradePower)},
    };
    for (int i = 0; i < Count(tracks); ++i) {
        const Art::ShopCard card = Art::AddShopCard(object, i, Count(tracks), tracks[i]);
        card.level.Owner().Parent()->SetActive(false);
        shop.buttons[i] = card.button;
        shop.effectTexts[i] = card.effect;
        shop.costTexts[i] = card.cost;
    }
    // Lifts the prompt 70 beyond the height of the shop, so that the cards don't cover it.
    panels.tutorial.Owner().Find("Prompt")->SetLocalPosition({Art::Bottom(Art::kShopHeight + 70), 0});
}

}  // namespace

void BuildScene() {
    auto& manager = Scene::Add("CrushGameManager").Add<CrushGameManager>();
    manager.gravity = 16;
    manager.confettiPs = Art::AddConfetti(manager.Owner());
    AddCoins(Scene::Add("GoPool").Add<GoPool>());
    AddSite().Add<CrushGround>();
    AddLayouts(manager);
    Crusher& crusher = AddMachine(kMachineAt);
    AddCamera(manager);

    // The panels come before the fuel bar and the shop, which are both added to the panels' own
    // object.
    const Art::Panels panels = Art::AddPanels({.title = "Crusher",
                                               .hint = "Drag to smash it, mind the fuel",
                                               .gesture = "sideways",
                                               .handAt = {0.5f, 0.42f},
                                               .showsScore = false});
    AddFuelBar(crusher, panels.own);
    AddShop(panels);
}

}  // namespace CrusherGame
