/*
 * Checks the inventory together with the panel that shows it. Items go in through the same calls
 * as a real pickup, a step lets the panel catch up, and the tests then compare slots, labels,
 * images and the items in the world. Keys, taps and drags go through the input feed, so the path
 * from pointer to item is covered too.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "samples/survival/FirstAid.h"
#include "samples/survival/Food.h"
#include "samples/survival/Gem.h"
#include "samples/survival/ItemDragHandler.h"
#include "samples/survival/PlayerController.h"
#include "support/Playtest.h"

namespace SurvivalSample {
namespace {

using namespace Playtest;

class SurvivalInventory : public testing::Test {
protected:
    SurvivalInventory() {
        game.Step();
        player = Scene::Find<PlayerController>();
        inventory = player->Inventory;
        inventory->ItemAdded.push_back({player, [this](auto&, const InventoryEventArgs&) { ++added; }});
    }

    template <class Kind = Gem>
    Kind& NewItem(const std::string& name) {
        // The reference stays valid only while the object lives; using up a consumable destroys
        // it.
        auto& item = Scene::Add(name, kUp * 0.1f).Add<Kind>();
        item.Name = name;
        item.Image = "💎";
        return item;
    }

    /// Into the inventory as a pickup puts it there.
    template <class Kind = Gem>
    Kind& Stored(const std::string& name) {
        Kind& item = NewItem<Kind>(name);
        // A new item gets a step to start before it is added, and another after the pickup for the
        // panel to show it.
        game.Step();
        EXPECT_TRUE(inventory->AddItem(item));
        item.OnPickup();
        game.Step();
        return item;
    }

    // These helpers depend on the order of children: each slot holds a button, whose first child
    // is the image and whose second is the count.
    static Object& SlotButton(int id) { return Scene::Find("InventoryPanel")->Child(id).Child(0); }
    static std::string CountText(int id) { return SlotButton(id).Child(1).Get<Label>()->Text(); }
    static Vec2 ImageAt(int id) { return Vec2(SlotButton(id).Child(0).Position()); }

    void Drag(Vec2 from, Vec2 to) {
        InputFeed::Down(from);
        game.Step();
        // Ten equal moves with a frame each make this a drag rather than a jump: from x = 0 to 100
        // the pointer goes in tens and ends exactly on the target.
        for (int i = 1; i <= 10; ++i) {
            InputFeed::Move(from + (to - from) * (static_cast<float>(i) / 10));
            game.Step();
        }
        InputFeed::Up();
        game.Step(2);
    }

    Session game{"survival"};
    Ref<PlayerController> player;
    Ref<Inventory> inventory;
    int added = 0;
};

TEST_F(SurvivalInventory, StacksByNameInTheFirstSlotAndRefusesANewNameWhenFull) {
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h", "i"}) Stored(name);
    EXPECT_EQ(added, 9);
    // A single item shows no number; the label is filled from two upwards.
    EXPECT_EQ(CountText(0), "");

    Gem& tenth = NewItem("j");
    game.Step();
    EXPECT_FALSE(inventory->AddItem(tenth));
    // A refused item must stay untouched: it has no slot, and no event is raised for it.
    EXPECT_EQ(tenth.Slot, nullptr);
    EXPECT_EQ(added, 9);

    // Known names still stack when all slots are taken. The name e was the fifth, so its slot is
    // 4, and 1 + 12 makes 13.
    for (int more = 0; more < 12; ++more) Stored("e");
    EXPECT_EQ(inventory->Slot(4).Count(), 13);
    EXPECT_EQ(CountText(4), "13");
    EXPECT_EQ(inventory->Slot(0).Count(), 1);
}

TEST_F(SurvivalInventory, RemovalTakesOutThatVeryItemAndShowsWhatIsLeft) {
    Gem& first = Stored("Gem");
    Gem& second = Stored("Gem");
    EXPECT_EQ(first.Slot, second.Slot);
    EXPECT_EQ(CountText(0), "2");

    // The bottom one, which removal by name would have left listed while the top one vanished.
    EXPECT_TRUE(inventory->RemoveItem(first));
    EXPECT_FALSE(inventory->RemoveItem(first));
    game.Step();
    EXPECT_EQ(inventory->Slot(0).FirstItem().Get(), &second);
    EXPECT_EQ(CountText(0), "");
    // The image must now hand out the item that is left, or a drag would act on one already
    // removed.
    EXPECT_EQ(SlotButton(0).Child(0).Get<ItemDragHandler>()->Item.Get(), &second);

    EXPECT_TRUE(inventory->RemoveItem(second));
    game.Step();
    EXPECT_TRUE(inventory->Slot(0).IsEmpty());
    EXPECT_FALSE(SlotButton(0).Child(0).IsActive());
}

TEST_F(SurvivalInventory, AnImageDroppedOutsideThePanelLandsUnderThePointer) {
    Gem& gem = Stored("Gem");
    // Slot 5 is still inside the panel, so this isn't a drop: the item stays and the image returns
    // to its place.
    Drag(ImageAt(0), ImageAt(5));
    EXPECT_EQ(inventory->Slot(0).Count(), 1);
    EXPECT_FALSE(gem.Owner().IsActive());
    EXPECT_EQ(Vec2(SlotButton(0).Child(0).LocalPosition()), Vec2(0));

    const Vec3 spot = player->Owner().Position() + Vec3(0.8f, -0.02f, 1.2f);
    Drag(ImageAt(0), Vec2(Camera::Main().WorldToScreen(spot)));
    EXPECT_TRUE(inventory->Slot(0).IsEmpty());
    EXPECT_TRUE(gem.Owner().IsActive());
    EXPECT_NEAR(Distance(gem.Owner().Position(), spot), 0, 0.05f);

    // Dropped on the player, it lands on the ground behind the player, not on the player's head.
    EXPECT_TRUE(inventory->AddItem(gem));
    gem.OnPickup();
    game.Step();
    const Vec3 chest = player->Owner().Position() + kUp;
    Drag(ImageAt(0), Vec2(Camera::Main().WorldToScreen(chest)));
    EXPECT_TRUE(gem.Owner().IsActive());
    EXPECT_LT(gem.Owner().Position().y, player->Owner().Position().y + 0.1f);
    EXPECT_LT(Distance(Vec2(gem.Owner().Position().x, gem.Owner().Position().z),
                       Vec2(player->Owner().Position().x, player->Owner().Position().z)),
              3.0f);
}

TEST_F(SurvivalInventory, AKeyOrATapUsesTheItemInItsSlot) {
    Gem& gem = Stored("Gem");
    PressKey(game, Key::Digit1);
    EXPECT_EQ(player->GetCurrentItem().Get(), &gem);
    EXPECT_TRUE(gem.Owner().IsActive());
    EXPECT_TRUE(gem.Owner().IsWithin(*player->Hand));

    player->Health = 50;
    FirstAid& aid = Stored<FirstAid>("First aid");
    aid.ItemType = EItemType::Consumable;
    // Using the kit destroys its object, so a Ref is taken beforehand; unlike the plain reference,
    // it can be tested afterwards.
    const Ref<Object> kit = aid.Owner();
    Tap(game, ImageAt(1));
    game.Step();
    // The kit heals 20, and using it leaves the gem in the hand.
    EXPECT_EQ(player->Health, 70);
    EXPECT_FALSE(kit);
    EXPECT_TRUE(inventory->Slot(1).IsEmpty());
    EXPECT_EQ(player->GetCurrentItem().Get(), &gem);

    Food& apple = Stored<Food>("Apple");
    apple.ItemType = EItemType::Consumable;
    // Far more than is missing, so the food has to stop at its starting value. The apple takes
    // slot 1, which the kit has left empty, hence the second key.
    apple.FoodPoints = 500;
    PressKey(game, Key::Digit2);
    EXPECT_EQ(player->Food, player->startFood);
    EXPECT_TRUE(inventory->Slot(1).IsEmpty());
}

}  // namespace
}  // namespace SurvivalSample
