/*
 * Lays out the survival canvas: two bars at the top, a message panel that starts hidden, and the
 * row of inventory slots at the bottom. The inventory passed in is handed to the HUD, to the drop
 * handler of the row and to the click handler of each slot, so they all work on the same one.
 */
#include "samples/survival/scene/SurvivalHud.h"

#include "art/Palette.h"
#include "art/panels/Layout.h"
#include "art/panels/Panels.h"
#include "engine/ui/Widgets.h"
#include "samples/survival/HealthBar.h"
#include "samples/survival/ItemClickHandler.h"
#include "samples/survival/ItemDragHandler.h"
#include "samples/survival/ItemDropHandler.h"

namespace SurvivalSample {
namespace {

using namespace Art;

constexpr float kSlot = 100;      ///< Pixels, the side of a slot button.
constexpr float kSlotStep = 111;  ///< Pixels from one slot to the next.
constexpr Vec2 kBar{380, 56};     ///< Pixels.

void AddBar(Object& parent, std::string name, float x, std::string_view emoji, Color color) {
    Object& bar = AddGroup(parent, std::move(name), {x, 0});
    // The pill is 12 pixels larger than the bar both ways, which leaves a rim of 6 all round.
    Ui::AddPanel(bar, {}, kBar + 12.0f, kPillColor, {.radius = kFullyRound});
    Image& fill = Ui::AddImage(bar, {}, kBar, nullptr, color);
    fill.radius = kBar.y / 2;
    Ui::AddIcon(bar, {-kBar.x / 2 - 10, 0}, emoji, 76);
    Label& text = Ui::AddLabel(bar, {24, 0}, "", {.size = 40});
    auto& health = bar.Add<HealthBar>();
    health.ImgHealthBar = fill;
    health.TxtHealth = text;
}

void AddSlot(Object& panel, int id, Inventory& inventory) {
    // Slot 4 is the middle one at x = 0, so ids 0 to 8 run from -444 to 444. Another number of
    // slots needs another middle.
    Object& view = AddGroup(panel, "Slot" + std::to_string(id + 1), {kSlotStep * (static_cast<float>(id) - 4), 0});
    Button& button = Ui::AddButton(view, "SlotButton", {}, Vec2(kSlot), kCream);
    button.style = {.radius = 26, .lip = 9};

    Icon& image = Ui::AddIcon(button.Owner(), {6, 2}, "", 62);
    // The drag handler sits on the icon and not on the button, so the icon has to take the pointer
    // itself.
    image.catchesPointer = true;
    image.Owner().name = "ItemImage";
    image.Owner().Add<ItemDragHandler>();
    image.Owner().SetActive(false);
    Ui::AddLabel(button.Owner(), {30, -24}, "", {.size = 36});
    Ui::AddLabel(view, {-38, 36}, std::to_string(id + 1),
                 {.size = 22, .color = kInk.WithAlpha(0.6f), .outlined = false});

    auto& click = button.Owner().Add<ItemClickHandler>();
    click._Inventory = inventory;
    // Counts on the digit keys being consecutive: id 0 gives Digit1 and id 8 gives Digit9.
    click._Key = static_cast<Tarvo::Key>(static_cast<int>(Tarvo::Key::Digit1) + id);
    // The callback outlives this function, so it keeps its own Ref to the handler instead of
    // capturing the local reference.
    button.onClick = [handler = Ref(click)] { handler->OnItemClicked(); };
}

}  // namespace

HUD& AddHud(Inventory& inventory) {
    Object& canvas = AddCanvas();
    canvas.name = "Canvas";
    auto& hud = canvas.Add<HUD>();
    hud.Inventory = inventory;

    Object& bars = AddGroup(canvas, "Bars_Panel", Top(440));
    // The icon sticks out on the left of each bar, so the two offsets are uneven to keep the pair
    // about centred.
    AddBar(bars, "HealthBar", -220, "❤️", kRed);
    AddBar(bars, "FoodBar", 250, "🍗", kOrange);

    Object& message = AddGroup(canvas, "MessagePanel", Bottom(330));
    Ui::AddPanel(message, {}, {760, 96}, kPillColor, {.radius = kFullyRound});
    Ui::AddLabel(message, {}, "", {.size = 44, .maxWidth = 700}).Owner().name = "Text";
    message.SetActive(false);
    hud.MessagePanel = message;

    // The slots take 8 * 111 + 100 = 988 pixels of a width of 1013, which leaves 12.5 at either
    // end.
    Panel& panel = Ui::AddPanel(canvas, Bottom(150), {kSlotStep * 9 + 14, kSlot + 30}, kPillColor, {.radius = 36});
    panel.Owner().name = "InventoryPanel";
    panel.Owner().Add<ItemDropHandler>().Inventory = inventory;
    for (int id = 0; id < Inventory::SLOTS; ++id) AddSlot(panel.Owner(), id, inventory);
    return hud;
}

}  // namespace SurvivalSample
