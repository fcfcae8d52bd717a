/*
 * Tests the swipe detector, the chat area's selection by tap, and the HUD badge together with the
 * chat toggle's two faces. The first two send pointer input through SwipeFixture and let stepped
 * frames carry it to the components, while the last changes a fake service's value and the toggle
 * directly. Each swipe case builds a fresh fixture, so counts and pointer state do not carry over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/events/EventSystem.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "room/views/chat/ChatAreaSelect.h"
#include "room/views/chat/ChatHudView.h"
#include "room/views/chat/TouchInputService.h"
#include "room/views/tests/ChatViewsFixture.h"

namespace Tovak::Application::Testing {
namespace {

// The swipe detector on the fixture's 1080 x 1920 screen (y up from the bottom).
struct SwipeFixture : RoomViewsFixture {
    Views::TouchInputService& swipes = f.scene.CreateObject("TouchInput").AddComponent<Views::TouchInputService>();
    std::vector<Engine::Vector2> triggered;
    int begins = 0;
    // Both connections are declared after the detector and the records they write to. Members are
    // initialised in order and destroyed in reverse, so the connections end before the data their
    // lambdas use is gone.
    Core::EventConnection onSwipe = swipes.SwipeTriggered().Connect([this](Engine::Vector2 to) { triggered.push_back(to); });
    Core::EventConnection onBegin = swipes.SwipeBegin().Connect([this] { ++begins; });

    // The press gets a frame of its own, then the pointer jumps to its end and rests there until
    // the release. The seconds are therefore the hold time, and equal points make a tap.
    void Swipe(Engine::Vector2 from, Engine::Vector2 to, double seconds) {
        f.world.Input().PressPointer(from);
        f.driver.Step();
        f.world.Input().MovePointer(to);
        f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds));
        f.world.Input().ReleasePointer(to);
        f.driver.Step();
    }
};

// The distance has to exceed 180: 400 to 600 is 200 and triggers, 400 to 580 is exactly 180 and
// does not. Whether a swipe begins depends on the starting height alone, 1500 being above the
// limit of 960 and 900 below it, so slow, short and vertical moves still count one begin.
TEST(ChatWidgetsTest, SwipesAreQuickHorizontalMovesThatBeginInTheUpperHalf) {
    struct Case {
        std::string name;
        Engine::Vector2 from;
        Engine::Vector2 to;
        double seconds;
        int begins;
        std::vector<Engine::Vector2> triggered;
    };
    const std::vector<Case> cases = {
        {"200 to the right in time", {400, 1500}, {600, 1500}, 0.3, 1, {{1, 0}}},
        {"200 to the left in time", {600, 1500}, {400, 1500}, 0.3, 1, {{-1, 0}}},
        {"too slow", {400, 1500}, {600, 1500}, 0.6, 1, {}},
        {"exactly the distance", {400, 1500}, {580, 1500}, 0.3, 1, {}},
        {"begun in the lower half", {400, 900}, {600, 1500}, 0.3, 0, {}},
        {"vertical only", {400, 1500}, {400, 1000}, 0.3, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SwipeFixture s;
        EXPECT_EQ(s.swipes.PositionDeltaToSwipe(), 180);
        EXPECT_EQ(s.swipes.MaxYCoordinate(), 960);
        s.Swipe(c.from, c.to, c.seconds);
        EXPECT_EQ(s.begins, c.begins);
        EXPECT_EQ(s.triggered, c.triggered);
    }
}

TEST(ChatWidgetsTest, TheChatAreaIsSelectedByATapUntilTheNextPressUpTheScreen) {
    SwipeFixture s;
    s.f.scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    // Placed 1400 from the top and 400 high, the area spans y 120 to 520 from the bottom, so the
    // tap at 300 hits it and the press at 1500 does not.
    Engine::RectTransform& area = Kit::PlaceFromTop(s.canvas, "ChatArea", {0, 1400}, {1000, 400});
    area.Object().AddComponent<Engine::Image>().SetColor(Engine::Color(1, 1, 1, 0.01f));
    auto& select = area.Object().AddComponent<Views::ChatAreaSelect>();
    // The scene object owns the detector, so this pointer's deleter does nothing; a normal one
    // would delete the component a second time.
    select.Init(std::shared_ptr<ITouchInputService>(&s.swipes, [](ITouchInputService*) {}));
    s.f.driver.Step();
    EXPECT_FALSE(select.ChatIsSelected());
    s.Swipe({540, 300}, {540, 300}, 0.05);
    EXPECT_TRUE(select.ChatIsSelected());
    s.Swipe({540, 1500}, {540, 1500}, 0.05);
    EXPECT_FALSE(select.ChatIsSelected());
}

TEST(ChatWidgetsTest, TheHudBadgeStepsAsideDuringTheLuckyDaubAndTheToggleShowsItsFace) {
    ChatViewsFixture s;
    Engine::RectTransform& place = Kit::PlaceFromTop(s.canvas, "ChatHud", {-400, 200}, {Chat::HudSize, Chat::HudSize});
    auto& hud = Chat::BuildChatHudView(place.Object());
    hud.Init(std::shared_ptr<BingoClient::ILuckyDaubService>(s.luckyDaub));
    s.Open();
    EXPECT_TRUE(hud.Object().ActiveSelf());
    // No frame runs between the change and the check, so the badge has to react within SetValue
    // itself.
    s.luckyDaub->isLuckyDaubRoutineInProgress.SetValue(true);
    EXPECT_FALSE(hud.Object().ActiveSelf());
    s.luckyDaub->isLuckyDaubRoutineInProgress.SetValue(false);
    EXPECT_TRUE(hud.Object().ActiveSelf());

    Engine::Toggle& toggle = *s.view->_toggleChatView;
    auto& faces = *toggle.Object().GetComponent<Views::ToggleView>();
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_TRUE(faces._offView->ActiveSelf());
    EXPECT_FALSE(faces._onView->ActiveSelf());
    toggle.SetIsOn(true);
    EXPECT_TRUE(faces._onView->ActiveSelf());
    EXPECT_FALSE(faces._offView->ActiveSelf());
}

}  // namespace
}  // namespace Tovak::Application::Testing
