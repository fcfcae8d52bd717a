/*
 * Feeds simulated pointer, wheel and key input to small scenes, frame by frame, and compares the
 * events that arrive with the expected ones, in order. Probes on the scene's objects write a line
 * such as "A:Down" to one shared journal, and taking the journal empties it, so each check sees
 * only what came since the last. The fixtures build a scene of boxes, a draggable list or world
 * sprites; a case then rearranges it before the input is sent. Many tests run a table of such
 * cases, each on a new fixture, so no hover, press or selection carries over. The last test asks
 * the masks directly, without input.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Console.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/events/ICanvasRaycastFilter.h"
#include "platform/engine/graphics/SortingGroup.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/testing/EventFixture.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/widgets/Mask.h"
#include "platform/engine/ui/widgets/RectMask2D.h"

namespace Tovak::Engine {
namespace {

using Testing::EventFixture;
using Lines = std::vector<std::string>;

// Two overlapping boxes that hear the pointer: A at (100, 100) and B at (300, 300), both 400 x 400; B comes
// later, so it is drawn over A.
struct TwoBoxes : EventFixture {
    // Members are initialised in the order they are declared, after the base: the canvas exists
    // before the boxes, and the boxes before the probes that are put on them.
    RectTransform& a = AddBox(canvasObject, "A", {100, 100}, {400, 400});
    RectTransform& b = AddBox(canvasObject, "B", {300, 300}, {400, 400});
    Testing::PointerProbe& probeA = AddProbe(a.Object(), "A");
    Testing::PointerProbe& probeB = AddProbe(b.Object(), "B");
};

// The lines of a tap by a pointer that was not over the target before. A second tap on the same
// target has no Enter, because the hover is still there.
Lines TapOn(const std::string& name) {
    return {name + ":Enter", name + ":Down", name + ":Up", name + ":Click"};
}

// What decides the target under a point: each arrangement of the two boxes, a point, and the tap's events
// there.
struct TargetCase {
    const char* name;
    // Runs on a finished fixture before the tap, or under a resting pointer in the test of
    // repeated casts.
    std::function<void(TwoBoxes&)> arrange;
    Vector2 tap;
    Lines expected;
};

// The arrangements capture nothing and change only the fixture they are given, so one case can be
// applied to several fixtures. A spans 100 to 500 and B 300 to 700 on both axes: (200, 200) is in
// A alone, (400, 400) in both and (800, 800) in neither.
std::vector<TargetCase> TargetCases() {
    return {
        {"only A there", [](TwoBoxes&) {}, {200, 200}, TapOn("A")},
        {"B drawn over A", [](TwoBoxes&) {}, {400, 400}, TapOn("B")},
        {"nothing there", [](TwoBoxes&) {}, {800, 800}, {}},
        {"B is no raycast target",
         [](TwoBoxes& f) { f.b.Object().GetComponent<Image>()->SetRaycastTarget(false); },
         {400, 400},
         TapOn("A")},
        {"B's canvas group blocks no raycasts",
         [](TwoBoxes& f) { f.b.Object().AddComponent<CanvasGroup>().SetBlocksRaycasts(false); },
         {400, 400},
         TapOn("A")},
        {"B's canvas group blocks raycasts but is not interactable: B still hears it",
         [](TwoBoxes& f) { f.b.Object().AddComponent<CanvasGroup>().SetInteractable(false); },
         {400, 400},
         TapOn("B")},
        {"a disabled canvas group counts for nothing",
         [](TwoBoxes& f) {
             // The flag that would let the tap through is set first, so only the disabling can
             // explain that B still hears it.
             auto& group = f.b.Object().AddComponent<CanvasGroup>();
             group.SetBlocksRaycasts(false);
             group.SetEnabled(false);
         },
         {400, 400},
         TapOn("B")},
        {"B inactive", [](TwoBoxes& f) { f.b.Object().SetActive(false); }, {400, 400}, TapOn("A")},
        {"B scaled to nothing",
         [](TwoBoxes& f) {
             f.b.SetLocalScale({0, 0, 1});
         },
         {400, 400},
         TapOn("A")},
        {"B's parent scaled to nothing on one axis, away from where B would be",
         [](TwoBoxes& f) {
             // The holder fills the screen and comes after A, so its own image would catch the tap
             // if it stayed a raycast target.
             RectTransform& holder = EventFixture::AddBox(f.canvasObject, "Holder", {0, 0}, {1080, 1920});
             holder.Object().GetComponent<Image>()->SetRaycastTarget(false);
             f.b.Object().SetParent(&holder.Object());
             // Flattens the holder and B with it to no height. The tap at (200, 200) lies outside
             // B's original area, so a B without height must not count as hit there either.
             holder.SetLocalScale({1, 0, 1});
         },
         {200, 200},
         TapOn("A")},
        {"B scaled down but not to nothing",
         [](TwoBoxes& f) {
             // B shrinks towards its lower left corner to 200 x 200 and spans 300 to 500, which
             // still holds (450, 450). A lies there too, so a missed B would show as a tap on A.
             f.b.SetLocalScale({0.5f, 0.5f, 1});
         },
         {450, 450},
         TapOn("B")},
        {"B's image disabled",
         [](TwoBoxes& f) { f.b.Object().GetComponent<Image>()->SetEnabled(false); },
         {400, 400},
         TapOn("A")},
        {"A on a nested canvas sorted above",
         [](TwoBoxes& f) {
             // A stays the earlier sibling; only the sorting order of its own canvas lifts it over
             // B.
             auto& nested = f.a.Object().AddComponent<Canvas>();
             nested.SetOverrideSorting(true);
             nested.SetSortingOrder(1);
         },
         {400, 400},
         TapOn("A")},
        {"A moved after B", [](TwoBoxes& f) { f.a.Object().SetAsLastSibling(); }, {400, 400}, TapOn("A")},
        {"B under a mask that ends at 350",
         [](TwoBoxes& f) {
             // The clip box ends at 350, so at (400, 400) neither the box itself nor the part of B
             // inside it is there to be hit.
             RectTransform& clip = EventFixture::AddBox(f.canvasObject, "Clip", {0, 0}, {350, 350});
             clip.Object().AddComponent<Mask>();
             f.b.Object().SetParent(&clip.Object());
         },
         {400, 400},
         TapOn("A")},
        {"B under a switched-off mask",
         [](TwoBoxes& f) {
             // The same box as in the case before, with the mask disabled: B is hit again beyond
             // the box's edge.
             RectTransform& clip = EventFixture::AddBox(f.canvasObject, "Clip", {0, 0}, {350, 350});
             clip.Object().AddComponent<Mask>().SetEnabled(false);
             f.b.Object().SetParent(&clip.Object());
         },
         {400, 400},
         TapOn("B")},
        {"B under a rect mask padded down to (300, 300)-(390, 390)",
         [](TwoBoxes& f) {
             // A bare rectangle, 100 x 100 at (300, 300), since a rect mask needs no graphic.
             RectTransform& clip = EventFixture::AddRect(f.canvasObject, "Clip", {0, 0}, {0, 0}, {0, 0},
                                                         {300, 300}, {100, 100});
             // Takes 10 off the right and the top, so the clip ends at 390. The tap at 395 is
             // inside the unpadded rectangle, which ends at 400, so only the padding can turn it
             // away.
             clip.Object().AddComponent<RectMask2D>().SetPadding({0, 0, 10, 10});
             f.b.Object().SetParent(&clip.Object());
         },
         {395, 395},
         TapOn("A")},
    };
}

TEST(EventSystemTests, ATapReachesTheTopmostTargetUnderThePointer) {
    for (const TargetCase& c : TargetCases()) {
        TwoBoxes f;
        c.arrange(f);
        f.Tap(c.tap);
        EXPECT_EQ(f.journal->Take(), c.expected) << c.name;
    }
}

// Counts the casts that reach its object.
struct CastCounter : Component, ICanvasRaycastFilter {
    // Accepts each cast, so counting does not change which object is hit.
    bool IsRaycastLocationValid(Vector2, const Camera*) const override {
        ++casts;
        return true;
    }
    // Mutable because the filter method that counts is const.
    mutable int casts = 0;
};

TEST(EventSystemTests, AStillPointerIsCastAgainOnlyWhenWhatItHitsCanHaveChanged) {
    // The pointer rests over each arrangement's point, then the arrangement is made under it: the hover
    // follows in the next frame as it does when the pointer moves a hair there, which casts anew, and the
    // tap after it reaches what the arrangement puts on top.
    const auto rest = [](const TargetCase& c, Vector2 nudge) {
        // A new scene for each run, so the run with the nudge and the one without start from the
        // same state.
        TwoBoxes f;
        f.MoveTo(c.tap);
        // Lets the hover settle, so that what is taken after the arrangement comes from the
        // arrangement alone.
        f.driver.StepFrames(3);
        f.journal->Take();
        c.arrange(f);
        // With a nudge of zero the pointer stays where it was, and only the changed scene can
        // bring a new cast.
        f.Pointer().MovePointer(c.tap + nudge);
        f.driver.Step();
        Lines hover = f.journal->Take();
        f.Tap(c.tap + nudge);
        return std::pair{hover, f.journal->Take()};
    };
    for (const TargetCase& c : TargetCases()) {
        const auto [hover, tap] = rest(c, {0, 0});
        // The nudged run is the reference: a hundredth of a pixel counts as a move but is too
        // little to reach another box.
        EXPECT_EQ(hover, rest(c, {0.01f, 0}).first) << c.name;
        Lines expected = c.expected;
        // The hover was brought up to date in the frame before the tap, so the Enter belongs to
        // the hover's lines and not to the tap's.
        std::erase_if(expected, [](const std::string& line) { return line.ends_with(":Enter"); });
        EXPECT_EQ(tap, expected) << c.name;
    }

    // Over a still screen the resting pointer is not cast again; a move, a press or a change is.
    TwoBoxes f;
    const CastCounter& counter = f.b.Object().AddComponent<CastCounter>();
    f.MoveTo({400, 400});
    // How many casts the first move takes is left open; the checks below count only what is added
    // to this number.
    const int first = counter.casts;
    EXPECT_GE(first, 1);
    f.driver.StepFrames(10);
    EXPECT_EQ(counter.casts, first);
    // One pixel is enough to ask for a new cast, though B still lies under the pointer. The ten
    // frames after it bring one cast, not ten.
    f.b.SetAnchoredPosition({301, 300});
    f.driver.StepFrames(10);
    EXPECT_EQ(counter.casts, first + 1);
    f.Press({400, 400});
    f.driver.StepFrames(5);
    f.Release({400, 400});
    // One more cast for the press and one for the release make first + 1 + 2; the five frames in
    // which the button is held add none.
    EXPECT_EQ(counter.casts, first + 3);
    f.MoveTo({410, 400});
    EXPECT_EQ(counter.casts, first + 4);
    // A single Enter in the whole run: casting again must not enter a target that is already
    // hovered.
    EXPECT_EQ(f.journal->Take(), (Lines{"B:Enter", "B:Down", "B:Up", "B:Click"}));
}

TEST(EventSystemTests, EachEventGoesToTheNearestObjectAboveTheHitThatHandlesIt) {
    EventFixture f;
    // A row that takes the press and a card that takes the click, around an icon that takes nothing.
    RectTransform& card = EventFixture::AddBox(f.canvasObject, "Card", {100, 100}, {400, 400});
    RectTransform& row = EventFixture::AddBox(card.Object(), "Row", {0, 0}, {400, 100});
    RectTransform& icon = EventFixture::AddBox(row.Object(), "Icon", {10, 10}, {80, 80});
    // Handles the press and its release but neither the click nor the enter, so those have to look
    // further up.
    struct Row : Component, IPointerDownHandler, IPointerUpHandler {
        explicit Row(std::shared_ptr<Testing::Journal> j) : journal(std::move(j)) {}
        std::shared_ptr<Testing::Journal> journal;
        void OnPointerDown(PointerEventData&) override { journal->Add("Row:Down"); }
        void OnPointerUp(PointerEventData&) override { journal->Add("Row:Up"); }
    };
    row.Object().AddComponent<Row>(f.journal);
    f.AddProbe(card.Object(), "Card");

    // The offsets add up along the parents: 100 for the card, 0 for the row, 10 for the icon and
    // half its size of 80 make 150.
    ASSERT_TRUE(Testing::Near(icon.WorldCenter(), {150, 150, 0}));
    f.Tap({150, 150});
    // The enter walks up from the icon to every object that was not entered yet.
    EXPECT_EQ(f.journal->Take(), (Lines{"Card:Enter", "Row:Down", "Row:Up", "Card:Click"}));
    // Moving from the row to the card's own area leaves the row, not the card.
    f.MoveTo({300, 400});
    // The row spans 100 to 200 in height, so (300, 400) is off the row but still within the card,
    // which ends at 500.
    EXPECT_EQ(f.journal->Take(), Lines{});
    f.MoveTo({900, 900});
    EXPECT_EQ(f.journal->Take(), Lines{"Card:Exit"});
}

TEST(EventSystemTests, APressReleasedAwayFromWhereItStartedDoesNotClick) {
    struct Case {
        const char* name;
        std::vector<Vector2> moves;
        Vector2 release;
        Lines expected;
    };
    // The Up goes to the object that took the press, wherever the pointer is by then. The click
    // also needs the release to be over that object: B, entered on the way, gets neither, and a
    // pointer that came back to A does click.
    const std::vector<Case> cases = {
        {"released outside", {{900, 900}}, {900, 900}, {"A:Enter", "A:Down", "A:Exit", "A:Up"}},
        {"released on another target",
         {{600, 600}},
         {600, 600},
         {"A:Enter", "A:Down", "A:Exit", "B:Enter", "A:Up"}},
        {"out and back in again",
         {{900, 900}, {200, 200}},
         {200, 200},
         {"A:Enter", "A:Down", "A:Exit", "A:Enter", "A:Up", "A:Click"}},
    };
    for (const Case& c : cases) {
        TwoBoxes f;
        // No drag handler anywhere: the moves are only hovering.
        f.Press({200, 200});
        for (const Vector2 move : c.moves) {
            f.MoveTo(move);
        }
        f.Release(c.release);
        EXPECT_EQ(f.journal->Take(), c.expected) << c.name;
    }
}

// A list that drags (L, 0..1080 x 0..1920) around a button that clicks (B at (100, 100), 400 x 400).
struct DraggedList : EventFixture {
    // The list fills the screen and is the button's parent, so a press on the button can find the
    // list's drag handler on its way up.
    RectTransform& list = AddBox(canvasObject, "List", {0, 0}, {1080, 1920});
    RectTransform& button = AddBox(list.Object(), "Button", {100, 100}, {400, 400});
    Testing::DragProbe& dragged = AddDragProbe(list.Object(), "L");
    Testing::PointerProbe& clicked = AddProbe(button.Object(), "B");
};

TEST(EventSystemTests, ADragPastTheThresholdGoesToTheListAndTakesTheClickFromTheButton) {
    struct Case {
        const char* name;
        int threshold;
        Vector2 to;
        // How many moves the way is divided into.
        int steps;
        Lines expected;
    };
    const Lines click = {"B:Enter", "B:Down", "B:Up", "B:Click"};
    // The distance from the press at (200, 200) decides. 209 is 9 pixels away and stays a click at
    // a threshold of 10. Going to 230 in three steps reaches 210 first, which is 10 pixels: the
    // drag begins, the button's press is lifted, and this step and the two after it bring one Drag
    // each. At a threshold of 40 the same 30 pixels remain a click.
    const std::vector<Case> cases = {
        {"a 9-pixel wobble clicks", 10, {209, 200}, 3, click},
        {"10 pixels begin the drag, which lifts the button's press",
         10,
         {230, 200},
         3,
         {"B:Enter", "B:Down", "L:BeginDrag", "B:Up", "L:Drag", "L:Drag", "L:Drag", "L:EndDrag"}},
        {"a drag that comes back to the button still takes the click", 10, {200, 200}, 1, click},
        {"with no threshold any move drags",
         0,
         {201, 200},
         1,
         {"B:Enter", "B:Down", "L:BeginDrag", "B:Up", "L:Drag", "L:EndDrag"}},
        {"a raised threshold lets 30 pixels click", 40, {230, 200}, 3, click},
    };
    for (const Case& c : cases) {
        DraggedList f;
        // Set before the press, so it holds for the whole gesture.
        f.events.SetPixelDragThreshold(c.threshold);
        f.Drag({200, 200}, c.to, c.steps);
        EXPECT_EQ(f.journal->Take(), c.expected) << c.name;
    }
}

TEST(EventSystemTests, DragEventsCarryThePositionsAndTheMoveOfEachFrame) {
    DraggedList f;
    f.Press({200, 200});
    f.MoveTo({200, 240});
    // No drag event has reached the list if this is null, and the checks below would then read
    // through a null pointer.
    ASSERT_NE(f.dragged.last, nullptr);
    EXPECT_TRUE(f.dragged.last->dragging);
    // The press position stays where the gesture began while the position follows the pointer.
    EXPECT_TRUE(Testing::Near(f.dragged.last->pressPosition, {200, 200}));
    EXPECT_TRUE(Testing::Near(f.dragged.last->position, {200, 240}));
    EXPECT_TRUE(Testing::Near(f.dragged.last->delta, {0, 40}));
    f.MoveTo({210, 250});
    // The delta is the step from the last position, (210, 250) less (200, 240), and not the whole
    // way from the press.
    EXPECT_TRUE(Testing::Near(f.dragged.last->delta, {10, 10}));
    f.Release({210, 250});
    EXPECT_FALSE(f.dragged.last->dragging);
    // The release also lets go of the drag target, so the next press starts without one.
    EXPECT_EQ(f.dragged.last->pointerDrag.Get(), nullptr);
}

// A slow frame loop brings a press, its moves and its release several to a frame: the press is still
// taken where it began, the moves drag before the release ends the drag, and a wobble still clicks.
TEST(EventSystemTests, ADragFedOverFewFramesDragsAsFarAsOneFedFrameByFrame) {
    struct Case {
        const char* name;
        Vector2 to;
        int moves;
        // How many frames the input is spread over; with fewer frames than moves, several moves
        // fall into one frame.
        int frames;
        Lines expected;
    };
    // The list gets one Drag for each frame that moves the pointer, not one for each move: four
    // moves give two Drags over two frames and a single one in one frame. The end at x = 700 lies
    // beyond the button's right edge at 500, hence the B:Exit in the drag cases.
    const std::vector<Case> cases = {
        {"four moves over two frames",
         {700, 200},
         4,
         2,
         {"B:Enter", "B:Down", "L:BeginDrag", "B:Up", "L:Drag", "L:Drag", "L:EndDrag", "B:Exit"}},
        {"four moves over three frames",
         {700, 200},
         4,
         3,
         {"B:Enter", "B:Down", "L:BeginDrag", "B:Up", "L:Drag", "B:Exit", "L:Drag", "L:Drag", "L:EndDrag"}},
        {"press, moves and release in one frame",
         {700, 200},
         4,
         1,
         {"B:Enter", "B:Down", "L:BeginDrag", "B:Up", "L:Drag", "L:EndDrag", "B:Exit"}},
        {"a wobble in one frame still clicks", {205, 200}, 2, 1, {"B:Enter", "B:Down", "B:Up", "B:Click"}},
    };
    for (const Case& c : cases) {
        DraggedList f;
        f.QuickDrag({200, 200}, c.to, c.moves, c.frames);
        EXPECT_EQ(f.journal->Take(), c.expected) << c.name;
        // Only the drag cases expect more than the four lines of a click. In the wobble the list
        // hears no drag, so there is no event data to look at.
        if (c.expected.size() > 4) {
            EXPECT_TRUE(Testing::Near(f.dragged.last->pressPosition, {200, 200})) << c.name;
            EXPECT_TRUE(Testing::Near(f.dragged.last->position, c.to)) << c.name;
        }
    }
}

TEST(EventSystemTests, AHandlerThatKeepsThePressCanTakeItsClickAway) {
    TwoBoxes f;
    f.Press({200, 200});
    // What a long press does when its time comes: the release then only lifts the press.
    std::shared_ptr<PointerEventData> press = f.probeA.last;
    ASSERT_NE(press, nullptr);
    // Holding the button for half a minute's worth of no input is not needed; these frames only
    // show that a long hold by itself sends nothing.
    f.driver.StepFrames(30);
    // The probe holds the same data object that the event system reads at the release, so clearing
    // the flag here is enough to drop the click.
    press->eligibleForClick = false;
    f.Release({200, 200});
    EXPECT_EQ(f.journal->Take(), (Lines{"A:Enter", "A:Down", "A:Up"}));
}

TEST(EventSystemTests, PressesOnTheSameTargetInQuickSuccessionCountUp) {
    TwoBoxes f;
    f.Tap({200, 200});
    EXPECT_EQ(f.probeA.last->clickCount, 1);
    f.Tap({200, 200});
    EXPECT_EQ(f.probeA.last->clickCount, 2);
    // After half a second the next press no longer counts as quick, so the count starts again at
    // 1.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
    f.Tap({200, 200});
    EXPECT_EQ(f.probeA.last->clickCount, 1);
    // Follows at once, but on another target: B starts its own count instead of taking on A's.
    f.Tap({400, 400});
    EXPECT_EQ(f.probeB.last->clickCount, 1);
}

TEST(EventSystemTests, ThePointerIsOverNothingUntilItIsFirstSeen) {
    EventFixture f;
    // Placed at the origin, where a pointer with a zero position would lie, so a hover before any
    // input would show up here.
    RectTransform& corner = EventFixture::AddBox(f.canvasObject, "Corner", {0, 0}, {100, 100});
    f.AddProbe(corner.Object(), "C");
    f.driver.StepFrames(3);
    EXPECT_EQ(f.journal->Take(), Lines{});
    EXPECT_FALSE(f.events.IsPointerOverGameObject());
    // The first report counts even though it names the position (0, 0), so a change of coordinates
    // cannot be what marks the pointer as seen.
    f.MoveTo({0, 0});
    EXPECT_EQ(f.journal->Take(), Lines{"C:Enter"});
    EXPECT_TRUE(f.events.IsPointerOverGameObject());
}

TEST(EventSystemTests, TheWheelScrollsWhatIsUnderThePointer) {
    TwoBoxes f;
    f.MoveTo({200, 200});
    f.journal->Take();
    // Both turns fall into one frame and are added up: one Scroll event with 2 + 1 = 3.
    f.Pointer().ScrollWheel({0, 2});
    f.Pointer().ScrollWheel({0, 1});
    f.driver.Step();
    EXPECT_EQ(f.journal->Take(), Lines{"A:Scroll"});
    EXPECT_TRUE(Testing::Near(f.probeA.last->scrollDelta, {0, 3}));
    // A frame without a turn sends nothing, so the sum is not carried over.
    f.driver.Step();
    EXPECT_EQ(f.journal->Take(), Lines{});
}

TEST(EventSystemTests, SelectionMovesWithDeselectAndSelectAndTheSubmitKeyGoesToTheSelected) {
    TwoBoxes f;
    f.events.SetSelectedGameObject(&f.a.Object());
    f.events.SetSelectedGameObject(&f.b.Object());
    // Selecting what is already selected sends neither Deselect nor Select.
    f.events.SetSelectedGameObject(&f.b.Object());
    EXPECT_EQ(f.journal->Take(), (Lines{"A:Select", "A:Deselect", "B:Select"}));
    // The selection changes within the call; no frame has been stepped yet.
    EXPECT_EQ(f.events.CurrentSelectedGameObject(), &f.b.Object());

    // The key only takes effect when the next frame is stepped.
    f.Pointer().PressKey(Key::Return);
    f.driver.Step();
    EXPECT_EQ(f.journal->Take(), Lines{"B:Submit"});

    // A press on what does not take selection clears it; a press on the selected keeps it.
    f.Tap({400, 400});
    EXPECT_EQ(f.journal->Take(), TapOn("B"));
    // Nothing lies at (900, 900): the pointer leaves B first, and the press on empty ground then
    // clears the selection.
    f.Tap({900, 900});
    EXPECT_EQ(f.journal->Take(), (Lines{"B:Exit", "B:Deselect"}));
    EXPECT_EQ(f.events.CurrentSelectedGameObject(), nullptr);
}

TEST(EventSystemTests, SelectingFromInsideASelectionChangeIsRefused) {
    TwoBoxes f;
    struct Greedy : Component, ISelectHandler {
        SceneObject* other = nullptr;
        // Calls back into the event system while it is still sending the Select of the first
        // change.
        void OnSelect(BaseEventData&) override { EventSystem::Current()->SetSelectedGameObject(other); }
    };
    f.a.Object().AddComponent<Greedy>().other = &f.b.Object();
    // In place before the selection, because the error is written during that call.
    Core::ConsoleCapture console;
    f.events.SetSelectedGameObject(&f.a.Object());
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "already selecting"));
    // The refused inner call leaves the outer one whole: A stays selected and B never is.
    EXPECT_EQ(f.events.CurrentSelectedGameObject(), &f.a.Object());
    // The guard is released once the outer change is done; otherwise each later selection would be
    // refused too.
    EXPECT_FALSE(f.events.AlreadySelecting());
}

TEST(EventSystemTests, OnlyTheCurrentEventSystemSendsEvents) {
    TwoBoxes f;
    // A second event system does not push out the current one just by being added.
    auto& second = f.scene.CreateObject("Second EventSystem").AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::Current(), &f.events);
    f.Tap({200, 200});
    EXPECT_EQ(f.journal->Take(), TapOn("A"));

    // The first one lets go of what it hovers; the second one takes over.
    EventSystem::SetCurrent(second);
    EXPECT_EQ(EventSystem::Current(), &second);
    // The Exit comes from the switch itself, without a frame in between.
    EXPECT_EQ(f.journal->Take(), Lines{"A:Exit"});
    f.Tap({400, 400});
    EXPECT_EQ(f.journal->Take(), TapOn("B"));
    // The second system tracks the hover in its own pointer data, so it starts from no hover and
    // sends a full Enter to B.
    EXPECT_EQ(second.PointerData()->pointerEnter.Get(), &f.b.Object());

    // Disabling the current system hands over to the one that is still enabled.
    second.SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), &f.events);
    // Throws away whatever the handover wrote; only the refusal below is of interest.
    f.journal->Take();
    Core::ConsoleCapture console;
    EventSystem::SetCurrent(second);
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "enabled event system"));
    // A disabled system is turned down with an error, and the current one stays in place.
    EXPECT_EQ(EventSystem::Current(), &f.events);
}

TEST(EventSystemTests, ATargetDestroyedDuringAPressGetsNothingMoreAndTheNextPressWorks) {
    TwoBoxes f;
    f.Press({400, 400});
    // Destroyed between press and release, while the event system still has B as pressed and
    // hovered.
    f.b.Object().Destroy();
    f.driver.Step();
    f.Release({400, 400});
    // The box under B now takes the pointer, without a press of its own.
    EXPECT_EQ(f.journal->Take(), (Lines{"B:Enter", "B:Down", "A:Enter"}));
    // A is already hovered since the frame after the destruction, so this tap has no Enter.
    f.Tap({400, 400});
    EXPECT_EQ(f.journal->Take(), (Lines{"A:Down", "A:Up", "A:Click"}));
}

TEST(EventSystemTests, DisablingTheEventSystemEndsTheHoverAndThePressInProgress) {
    DraggedList f;
    f.Press({200, 200});
    // Moves 100 pixels, which begins the list's drag and lifts the button's press.
    f.MoveTo({200, 300});
    f.journal->Take();
    f.events.SetEnabled(false);
    // Sent by the disabling itself. There is no B:Up, because the press was lifted when the drag
    // began.
    EXPECT_EQ(f.journal->Take(), (Lines{"B:Exit", "L:EndDrag"}));
    // There is no other event system in this scene to take over.
    EXPECT_EQ(EventSystem::Current(), nullptr);
    f.Release({200, 300});
    EXPECT_EQ(f.journal->Take(), Lines{});
}

// A probe whose handler of the press or of the click also runs an action.
class ActingProbe : public Testing::PointerProbe {
public:
    using PointerProbe::PointerProbe;
    // Left empty, an action does nothing, so a test sets only the one it needs.
    std::function<void()> onDown;
    std::function<void()> onClick;

    void OnPointerDown(PointerEventData& data) override {
        // The line is written before the action runs, so the events the action causes come after
        // it in the journal.
        PointerProbe::OnPointerDown(data);
        // Calling an empty std::function throws, hence the check.
        if (onDown) {
            onDown();
        }
    }
    void OnPointerClick(PointerEventData& data) override {
        PointerProbe::OnPointerClick(data);
        if (onClick) {
            onClick();
        }
    }
};

TEST(EventSystemTests, AHandlerThatDisablesTheEventSystemEndsItsEventsThere) {
    struct Case {
        const char* name;
        bool onDown;
        Lines expected;
    };
    // Disabling during the press still owes A an Exit and an Up, and the rest of the tap brings
    // nothing. By the time of the click the Up has been sent, so only the Exit is left.
    const std::vector<Case> cases = {
        {"disabled by the press", true, {"A:Enter", "A:Down", "A:Exit", "A:Up"}},
        {"disabled by the click", false, {"A:Enter", "A:Down", "A:Up", "A:Click", "A:Exit"}},
    };
    for (const Case& c : cases) {
        EventFixture f;
        RectTransform& a = EventFixture::AddBox(f.canvasObject, "A", {100, 100}, {400, 400});
        // Lies apart from A, so the later tap on it shows a complete new series from Enter to
        // Click.
        RectTransform& b = EventFixture::AddBox(f.canvasObject, "B", {600, 600}, {400, 400});
        auto& probe = a.Object().AddComponent<ActingProbe>("A", f.journal);
        f.AddProbe(b.Object(), "B");
        (c.onDown ? probe.onDown : probe.onClick) = [&f] { f.events.SetEnabled(false); };
        f.Tap({200, 200});
        // The press and the hover end once, and nothing follows: no hover taken up again, no press kept.
        EXPECT_EQ(f.journal->Take(), c.expected) << c.name;
        EXPECT_FALSE(f.events.IsPointerOverGameObject()) << c.name;

        // Takes the actions away before the event system is enabled again, so nothing can disable
        // it a second time.
        probe.onDown = probe.onClick = nullptr;
        f.events.SetEnabled(true);
        f.Tap({700, 700});
        EXPECT_EQ(f.journal->Take(), TapOn("B")) << c.name;
    }
}

// World sprites seen by an orthographic camera at (0, 0, -10) that shows 10 units of height on the
// 1920-pixel screen: 192 pixels a unit, the world's origin at the screen's centre (540, 960).
struct SpriteScene : EventFixture {
    // The order of the members matters: making the button calls AddSprite, which uses the square,
    // so the square has to be declared before the button.
    Camera& camera = MakeCamera();
    std::shared_ptr<Sprite> square = Sprite::Create(Texture::Create(100, 100, "Square"), {0, 0, 100, 100});
    // The sprite button the cases tap: a unit square at the origin.
    SpriteRenderer* button = &AddSprite("S", {0, 0, 0});

    Camera& MakeCamera() {
        SceneObject& object = scene.CreateObject("Camera");
        object.Transform().SetPosition({0, 0, -10});
        auto& made = object.AddComponent<Camera>();
        made.SetOrthographic(true);
        // The size is half the height shown: 2 * 5 = 10 units over 1920 pixels give 192 pixels a
        // unit.
        made.SetOrthographicSize(5);
        return made;
    }
    // The canvas drawn by the camera at the distance, with a box U over the screen's centre.
    void ShowCanvasThroughCamera(float distance) {
        canvas.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
        canvas.SetWorldCamera(&camera);
        // The camera stands at z = -10, so a distance of 5 puts the canvas at z = -5, before the
        // sprites at 0, and one of 20 puts it at z = 10, behind them.
        canvas.SetPlaneDistance(distance);
        AddProbe(AddBox(canvasObject, "U", {500, 900}, {100, 100}).Object(), "U");
    }
    // A one-unit square sprite at the position.
    SpriteRenderer& AddSprite(std::string name, Vector3 position, int order = 0) {
        SceneObject& object = scene.CreateObject(std::move(name));
        object.Transform().SetPosition(position);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(square);
        renderer.SetSortingOrder(order);
        return renderer;
    }
};

TEST(EventSystemTests, WorldSpritesThatSomethingHearsAreHitThroughTheirCamera) {
    struct Case {
        const char* name;
        std::function<void(SpriteScene&)> arrange;
        Vector2 tap;
        Lines expected;
    };
    // The button reaches half a unit, or 96 pixels, from the centre: 95 is inside and 100 is
    // outside.
    const std::vector<Case> cases = {
        {"the sprite at the centre", [](SpriteScene&) {}, {540, 960}, TapOn("S")},
        {"just inside its right edge", [](SpriteScene&) {}, {540 + 95, 960}, TapOn("S")},
        {"beside it", [](SpriteScene&) {}, {540 + 100, 960}, {}},
        {"under a decoration nobody hears",
         [](SpriteScene& f) {
             // Nearer and of a higher order than the button, so it is on top by both measures. It
             // has no handler, and the tap passes through to S.
             f.AddSprite("Sparkle", {0, 0, -1}, 5);
         },
         {540, 960},
         TapOn("S")},
        {"a child drawn over the edge of the button is the button's",
         [](SpriteScene& f) {
             // The icon spans 0.3 to 1.3 units across and the tap is at 192 pixels, or 1 unit,
             // well past the button's edge at 0.5. The icon is hit, and the event walks up to its
             // parent.
             f.AddSprite("Icon", {0.8f, 0, 0}, 5).Object().SetParent(&f.button->Object());
         },
         {540 + 192, 960},
         TapOn("S")},
        {"another heard sprite with a higher order on top",
         [](SpriteScene& f) {
             // T spans -0.3 to 0.7 units across. The tap at 50 pixels, about 0.26 units, lies in
             // both sprites, so only the order can decide.
             f.AddProbe(f.AddSprite("T", {0.2f, 0, 0}, 1).Object(), "T");
         },
         {540 + 50, 960},
         TapOn("T")},
        {"the same order: the nearer on top",
         [](SpriteScene& f) {
             // With equal orders the distance decides: z = -1 is 9 units from the camera and the
             // button is 10.
             f.AddProbe(f.AddSprite("T", {0.2f, 0, -1}).Object(), "T");
         },
         {540 + 50, 960},
         TapOn("T")},
        {"the same order: the farther below",
         [](SpriteScene& f) {
             f.AddProbe(f.AddSprite("T", {0.2f, 0, 1}).Object(), "T");
         },
         {540 + 50, 960},
         TapOn("S")},
        {"a sorting group's order counts, not the renderer's",
         [](SpriteScene& f) {
             SpriteRenderer& other = f.AddSprite("T", {0.2f, 0, 0}, 9);
             f.AddProbe(other.Object(), "T");
             // The renderer's own order of 9 would put T on top; the group's -1 puts it below the
             // button's 0.
             other.Object().AddComponent<SortingGroup>().SetSortingOrder(-1);
         },
         {540 + 50, 960},
         TapOn("S")},
        {"the overlay canvas is above the world",
         [](SpriteScene& f) {
             f.AddProbe(EventFixture::AddBox(f.canvasObject, "U", {500, 900}, {100, 100}).Object(), "U");
         },
         {540, 960},
         TapOn("U")},
        {"a camera canvas nearer than the sprite is on top",
         [](SpriteScene& f) { f.ShowCanvasThroughCamera(5); },
         {540, 960},
         TapOn("U")},
        {"a camera canvas farther than the sprite is below it",
         [](SpriteScene& f) { f.ShowCanvasThroughCamera(20); },
         {540, 960},
         TapOn("S")},
        {"a camera canvas sorted above the sprites",
         [](SpriteScene& f) {
             // The plane lies behind the sprite, so only the sorting order set next can bring the
             // canvas on top: the order is compared before the distance.
             f.ShowCanvasThroughCamera(20);
             f.canvas.SetSortingOrder(1);
         },
         {540, 960},
         TapOn("U")},
        {"behind the camera",
         [](SpriteScene& f) {
             // Puts the button 10 units behind the camera, still on the line through the tapped
             // point.
             f.button->GetTransform().SetPosition({0, 0, -20});
         },
         {540, 960},
         {}},
        {"without a camera", [](SpriteScene& f) { f.camera.SetEnabled(false); }, {540, 960}, {}},
    };
    for (const Case& c : cases) {
        SpriteScene f;
        // Sprites count as targets only if something hears them, so the probe is what makes the
        // button one.
        f.AddProbe(f.button->Object(), "S");
        c.arrange(f);
        f.Tap(c.tap);
        EXPECT_EQ(f.journal->Take(), c.expected) << c.name;
    }
}

TEST(MaskTests, TheMasksThatClipAnObjectAreTheEnabledOnesAboveItWithAGraphic) {
    EventFixture f;
    RectTransform& outer = EventFixture::AddBox(f.canvasObject, "Outer", {0, 0}, {500, 500});
    RectTransform& inner = EventFixture::AddBox(outer.Object(), "Inner", {0, 0}, {200, 100});
    RectTransform& leaf = EventFixture::AddBox(inner.Object(), "Leaf", {0, 0}, {10, 10});
    // Both masks sit on boxes with an image, the graphic a mask needs in order to clip.
    Mask& outerMask = outer.Object().AddComponent<Mask>();
    Mask& innerMask = inner.Object().AddComponent<Mask>();
    // The list runs from the nearest mask outwards.
    EXPECT_EQ(Mask::MasksOf(leaf.Object()), (std::vector<Mask*>{&innerMask, &outerMask}));
    innerMask.SetEnabled(false);
    EXPECT_EQ(Mask::MasksOf(leaf.Object()), std::vector<Mask*>{&outerMask});
    // A mask without a graphic clips nothing.
    DestroyImmediate(*outer.Object().GetComponent<Image>());
    // The component itself is still enabled; without its graphic it counts as off all the same.
    EXPECT_FALSE(outerMask.MaskEnabled());
    EXPECT_TRUE(Mask::MasksOf(leaf.Object()).empty());

    // A rect mask clips to its rectangle (pivot at the lower left) less the padding (left, bottom, right,
    // top), without a graphic.
    RectMask2D& clip = inner.Object().AddComponent<RectMask2D>();
    clip.SetPadding({10, 20, 30, 40});
    // The box is 200 x 100, so the edges are 10 and 20 at the lower left, 200 - 30 = 170 at the
    // right and 100 - 40 = 60 at the top.
    EXPECT_TRUE(Testing::Near(clip.ClipRect(), Rect::MinMaxRect(10, 20, 170, 60)));
    EXPECT_EQ(RectMask2D::ClippersOf(leaf.Object()), std::vector<RectMask2D*>{&clip});
}

}  // namespace
}  // namespace Tovak::Engine
