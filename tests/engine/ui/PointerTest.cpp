/*
 * Feeds presses, moves and releases into the input and checks which widgets react. The helpers
 * play one gesture each over one or more frames, and the widgets write what happened into a shared
 * list that Release hands over and empties. The tests cover clicks, overlap and order, turned and
 * scaled areas, buttons that vanish, drag and drop, scrolling and sliders.
 */
#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"
#include "support/EngineTest.h"

namespace Tarvo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

constexpr Vec2 kHere{500, 500}, kElsewhere{500, 1500};

// Moves its object along with the pointer, so at the moment of the drop it lies over whatever is
// to receive it. Only the beginning and the end are logged.
struct Draggable : Component, DragHandler {
    explicit Draggable(Events& log) : events(&log) {}
    void OnDragBegin(const PointerEvent&) override { events->push_back("begin"); }
    void OnDrag(const PointerEvent& event) override { Owner().SetPosition(Vec3(event.position, 0)); }
    void OnDragEnd(const PointerEvent&) override { events->push_back("end"); }
    Events* events;
};

struct Bin : Component, DropHandler {
    explicit Bin(Events& log) : events(&log) {}
    void OnDrop(const PointerEvent& event) override { events->push_back(event.dragged->name + " in " + Owner().name); }
    Events* events;
};

class UiPointer : public EngineTest {
protected:
    // Covers 200 to either side and 50 above and below its place. Buttons made without a place lie
    // exactly on top of each other, which the tests on order make use of.
    Button& AddButton(Object& parent, const std::string& name, Vec2 at = kHere) {
        Button& button = Ui::AddButton(parent, name, at, {400, 100}, kWhite, name);
        // The name is copied, since the click comes long after the argument has gone.
        button.onClick = [this, name] { events.push_back(name); };
        return button;
    }

    void Press(Vec2 at) {
        InputFeed::Down(at);
        Frames();
    }

    void MoveTo(Vec2 at) {
        InputFeed::Move(at);
        Frames();
    }

    Events Release() {
        InputFeed::Up();
        Frames();
        // Empties the list but leaves the list object where it is, so the pointers to it in
        // Draggable and Bin stay valid.
        return std::exchange(events, {});
    }

    /// Within one frame.
    Events Tap(Vec2 at = kHere) {
        // No frame runs between press and release, so both have to be handled in the same one.
        InputFeed::Down(at);
        return Release();
    }

    Events Swipe(Vec2 from, Vec2 to) {
        Press(from);
        MoveTo(to);
        return Release();
    }

    Object& root = Scene::Add("Root");
    Events events;
};

TEST_F(UiPointer, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
    Button& button = AddButton(root, "A");
    AddButton(root, "B", kElsewhere);
    EXPECT_THAT(Tap(), ElementsAre("A"));
    EXPECT_THAT(Swipe(kHere, kElsewhere), IsEmpty());
    EXPECT_THAT(Swipe({0, 0}, kHere), IsEmpty());

    Press(kHere);
    EXPECT_TRUE(button.IsSunk());
    MoveTo(kElsewhere);
    EXPECT_FALSE(button.IsSunk());
    // Still within the button, whose edge is 200 from its centre. Leaving and coming back doesn't
    // lose the click.
    MoveTo(kHere + Vec2(150, 0));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(Release(), ElementsAre("A"));
    EXPECT_FALSE(button.IsSunk());
}

TEST_F(UiPointer, AGreyButtonIsSilentButStillCoversWhatIsBeneath) {
    Ui::SetClickFeedback([this] { events.push_back("sound"); });
    AddButton(root, "Under");
    Button& over = AddButton(root, "Over");
    EXPECT_THAT(Tap(), ElementsAre("sound", "Over"));
    over.interactable = false;
    EXPECT_THAT(Tap(), IsEmpty());
    EXPECT_TRUE(Ui::IsPointerOver());
}

TEST_F(UiPointer, TreeOrderDecidesAndOnlyCatchersCount) {
    // Comes after the root in the scene, so its button lies on top although it was made first.
    Object& later = Scene::Add("Later");
    AddButton(later, "Top");
    Button& second = AddButton(root, "Second");
    AddButton(root, "Third");
    Panel& sheet = Ui::AddPanel(later, kHere, {900, 900});
    Ui::AddSlider(later, kHere, {900, 900}, kWhite);
    EXPECT_THAT(Tap(), ElementsAre("Top"));
    // Only the plain panel and the slider, which isn't interactable, reach this far up, and
    // neither of them catches the pointer.
    Tap(kHere + Vec2(0, 300));
    EXPECT_FALSE(Ui::IsPointerOver());

    sheet.style.modal = true;
    EXPECT_THAT(Tap(), IsEmpty());
    EXPECT_FALSE(Ui::VisibleButtons().front().reachable);

    // Fading to nothing takes the whole branch out of play, its modal sheet included.
    later.Add<Fade>(0);
    EXPECT_THAT(Tap(), ElementsAre("Third"));
    second.Owner().SetSiblingIndex(1);
    EXPECT_THAT(Tap(), ElementsAre("Second"));
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("Third", "Second"));
    EXPECT_TRUE(Ui::VisibleButtons().back().reachable);
}

TEST_F(UiPointer, TheAreaFollowsScaleAndRotation) {
    Object& button = AddButton(root, "A").Owner().SetLocalScale(2).SetLocalAngles({0, 0, 45});
    // The button is now 800 by 200 along a diagonal. Both points are about 354 from its centre:
    // one lies along its length, within 400, and the other across it, beyond 100.
    EXPECT_THAT(Tap(kHere + Vec2(250, 250)), ElementsAre("A"));
    EXPECT_THAT(Tap(kHere + Vec2(250, -250)), IsEmpty());
    button.SetLocalScale(0);
    EXPECT_THAT(Tap(), IsEmpty());
}

TEST_F(UiPointer, AButtonThatHidesItselfStillCountsForTheRestOfTheFrame) {
    AddButton(root, "A").onClick = [this] { root.SetActive(false); };
    Tap();
    // The click has already hidden everything, yet the game must still learn that this press
    // belonged to the interface.
    EXPECT_TRUE(Ui::IsPointerOver());
    Frames();
    EXPECT_FALSE(Ui::IsPointerOver());
}

TEST_F(UiPointer, AButtonMayVanishInMidPress) {
    AddButton(root, "Under");
    Button& button = AddButton(root, "A");
    Press(kHere);
    button.Owner().SetActive(false);
    EXPECT_THAT(Release(), IsEmpty());
    button.Owner().SetActive(true);
    EXPECT_FALSE(button.IsSunk());

    Press(kHere);
    button.Owner().Destroy();
    // Lets the destruction take effect while the pointer is still down.
    Frames();
    EXPECT_THAT(Release(), IsEmpty());
}

TEST_F(UiPointer, ADragCancelsTheClickAndDropsOnWhatIsBeneathOrElseOnItsContainer) {
    // Catches the drops that land on nothing, because the dragged image is a descendant of the
    // root.
    root.Add<Bin>(events);
    Object& bin = Ui::AddPanel(root, kElsewhere, {200, 200}, kWhite, {.modal = true}).Owner();
    bin.Add<Bin>(events);
    Image& item = Ui::AddImage(AddButton(root, "Slot").Owner(), {}, {80, 80}, nullptr);
    item.catchesPointer = true;
    item.Owner().Add<Draggable>(events);

    // A move of 5 is too short for a drag, so the click goes to the button that holds the image.
    EXPECT_THAT(Swipe(kHere, kHere + Vec2(5, 0)), ElementsAre("Slot"));
    EXPECT_THAT(Swipe(kHere, kElsewhere), ElementsAre("begin", "Image in Panel", "end"));
    // Starts where the last drag left the image. Nothing lies at the end point, so the drop goes
    // to the root's bin.
    EXPECT_THAT(Swipe(kElsewhere, {50, 50}), ElementsAre("begin", "Image in Root", "end"));
}

TEST_F(UiPointer, AScrollViewClipsAndFollowsTheFinger) {
    ScrollView& view = Ui::AddScrollView(root, kHere, {600, 400}, 1400);
    AddButton(*view.content, "First", {0, -50});
    AddButton(*view.content, "Last", {0, -1350});
    Frames();
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("First"));
    EXPECT_THAT(Tap(kHere + Vec2(0, 150)), ElementsAre("First"));

    // The content is 1000 taller than the view, so dragging by 250 takes the position from 1 to
    // 0.75. Having scrolled, the press no longer counts as a click.
    EXPECT_THAT(Swipe(kHere + Vec2(0, 150), kHere + Vec2(0, 400)), IsEmpty());
    EXPECT_FLOAT_EQ(view.position, 0.75f);
    // The button has moved along to this point, but it lies outside the view, which ends 200 above
    // its centre.
    EXPECT_THAT(Tap(kHere + Vec2(0, 400)), IsEmpty());

    view.easing = 10;
    // Far past the end, so nothing is visible at first. Easing brings it back to the end of the
    // list, where the last button is 150 below the centre.
    view.position = -3;
    Frames();
    EXPECT_THAT(Ui::VisibleTexts(), IsEmpty());
    RunFor(2);
    EXPECT_THAT(Tap(kHere - Vec2(0, 150)), ElementsAre("Last"));
}

TEST_F(UiPointer, OnlyAnInteractableSliderIsDragged) {
    Slider& slider = Ui::AddSlider(root, kHere, {400, 40}, kWhite);
    slider.min = 10;
    slider.max = 20;
    Tap();
    EXPECT_EQ(slider.value, 0);
    slider.interactable = true;
    Tap();
    // The tap in the middle gives halfway between 10 and 20.
    EXPECT_FLOAT_EQ(slider.value, 15);
    // Ends far outside the slider in both directions. It goes on following the pointer, and the
    // value stops at the maximum.
    Swipe(kHere, {1000, 0});
    EXPECT_FLOAT_EQ(slider.value, 20);
}

}  // namespace

}  // namespace Tarvo
