/*
 * Exercises small views in a simulated scene: a timed message bubble, a listener for taps anywhere
 * on the screen, a raiser of lifecycle and labelled events, and text views for copying and for the
 * time of day. Time passes only when a test steps the driver, so durations can be checked closely.
 * Where order matters, handlers append words to a list that is compared as a whole, which also
 * catches events that should not have come.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/contracts/testing/FakeOverlayPopUpViewModel.h"
#include "framework/formatting/TimeFormat.h"
#include "framework/ui/BubbleMessageView.h"
#include "framework/ui/CopyTextView.h"
#include "framework/ui/EventActionsView.h"
#include "framework/ui/ScreenClickView.h"
#include "framework/ui/StopwatchTimerView.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/testing/EventFixture.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/native/testing/FakeClipboard.h"

namespace Tovak::Framework {
namespace {

using Core::TimeSpan;

TEST(BubbleMessageView, EachShowRestartsTheFullTimeWithTheNewestText) {
    Engine::Testing::SceneFixture f;
    auto& bubbleObject = f.scene.CreateObject("Bubble");
    auto& text = bubbleObject.CreateChild("TMP_Message").AddComponent<Engine::WorldText>();
    auto& bubble = bubbleObject.AddComponent<BubbleMessageView>();
    bubble._textMessage = &text;
    // Starts hidden, so the first message must also switch the object on.
    bubbleObject.SetActive(false);

    bubble.ShowMessage("Good luck!");
    EXPECT_TRUE(bubbleObject.ActiveSelf());
    f.driver.RunFor(TimeSpan::FromSeconds(2));
    bubble.ShowMessage("Bingo soon");
    // A show lasts about three seconds. The first would end 1 second into this run, and 2.9
    // seconds is just short of the end of the second.
    f.driver.RunFor(TimeSpan::FromSeconds(2.9));
    EXPECT_TRUE(bubbleObject.ActiveSelf());  // the first show's end did not hide it
    EXPECT_EQ(text.Text(), "Bingo soon");
    // Brings the second show to 3.1 seconds, just past its end.
    f.driver.RunFor(TimeSpan::FromSeconds(0.2));
    EXPECT_FALSE(bubbleObject.ActiveSelf());
}

TEST(BubbleMessageView, DestroyedMidShowEndsTheShowQuietly) {
    Engine::Testing::SceneFixture f;
    auto& bubbleObject = f.scene.CreateObject("Bubble");
    auto& bubble = bubbleObject.AddComponent<BubbleMessageView>();
    f.driver.Step();
    bubble.ShowMessage("Hello");
    f.driver.Step();
    // A reference that reads as null once the object is destroyed, so the test can ask about it
    // without touching freed memory.
    const Engine::Ref<Engine::SceneObject> alive(&bubbleObject);
    bubbleObject.Destroy();
    // Runs beyond the time at which the show would have ended, so a wait left behind would act on
    // the destroyed object here.
    f.driver.RunFor(TimeSpan::FromSeconds(4));
    EXPECT_EQ(alive.Get(), nullptr);
}

struct ClickFixture : Engine::Testing::EventFixture {
    std::shared_ptr<FakeOverlayPopUpViewModel> popUps = std::make_shared<FakeOverlayPopUpViewModel>();
    // Has no image of its own and is a sibling of the button, so the test can tell whether
    // listening to the screen takes the tap from other controls.
    ScreenClickView& view = canvasObject.CreateChild<Engine::RectTransform>("ScreenClick")
                                .Object()
                                .AddComponent<ScreenClickView>();
    Engine::Button& button =
        AddBox(canvasObject, "Button", {400, 900}, {280, 120}).Object().AddComponent<Engine::Button>();
    std::vector<std::string> heard;
    std::vector<Core::EventConnection> connections;

    ClickFixture() {
        // The view gets its services before the first step, and the handlers are connected before
        // it too, so no tap can come earlier.
        view.Init(std::make_shared<FakeLoadingScreenService>(), popUps);
        connections.push_back(view._onClickAction().Connect([this] { heard.push_back("scene action"); }));
        connections.push_back(view.OnClickAction().Connect([this] { heard.push_back("action"); }));
        connections.push_back(button.OnClick().Connect([this] { heard.push_back("button"); }));
        driver.Step();
    }
};

TEST(ScreenClickView, HearsTapsWithoutTakingThemAndNoneUnderAPopUp) {
    struct Case {
        bool popUpOpen;
        bool ignorePopUps;
        std::vector<std::string> heard;
    };
    for (const Case& c :
         {Case{false, false, {"scene action", "action", "button"}}, Case{true, false, {"button"}},
          Case{true, true, {"scene action", "action", "button"}}}) {
        ClickFixture f;
        f.popUps->anyOpened = c.popUpOpen;
        f.view._ignoreOpenedPopups = c.ignorePopUps;
        // The centre of the button: 400 + 280 / 2 = 540 and 900 + 120 / 2 = 960. One tap therefore
        // concerns both the button and the screen listener.
        f.Tap({540, 960});
        // An open pop-up silences the screen listener unless it is told to ignore pop-ups; the
        // button hears the tap in all three cases. The two actions of the view come before the
        // button's.
        EXPECT_EQ(f.heard, c.heard) << c.popUpOpen << c.ignorePopUps;
    }
}

TEST(ScreenClickView, DisabledAfterItsFirstClick) {
    ClickFixture f;
    f.view._disableAfterClick = true;
    // Away from the button, so its handler stays out of the list. Both actions are raised for the
    // first tap before the view is switched off, and the second tap finds it inactive.
    f.Tap({100, 100});
    f.Tap({100, 100});
    EXPECT_EQ(f.heard, (std::vector<std::string>{"scene action", "action"}));
    EXPECT_FALSE(f.view.Object().ActiveSelf());
}

TEST(EventActionsView, RaisesItsLifecycleEventsAndTheFirstEntryOfAKey) {
    Engine::Testing::SceneFixture f;
    auto& object = f.scene.CreateObject("Actions");
    // Inactive while the handlers are connected, because activation raises the enable event at
    // once and a later handler would miss it.
    object.SetActive(false);
    auto& view = object.AddComponent<EventActionsView>();
    std::vector<std::string> heard;
    const auto connection1 = view.OnEnableEvent().Connect([&] { heard.push_back("enable"); });
    const auto connection2 = view.OnStartEvent().Connect([&] { heard.push_back("start"); });
    const auto connection3 = view.OnDisableEvent().Connect([&] { heard.push_back("disable"); });
    // The list is replaced before anything connects to its entries, since handlers belong to the
    // entry's own event.
    view._labeledEvents = {{"Open"}, {"Open"}, {"Close"}};
    const auto open1 = view._labeledEvents[0].EventAction->Connect([&] { heard.push_back("open 1"); });
    const auto open2 = view._labeledEvents[1].EventAction->Connect([&] { heard.push_back("open 2"); });
    object.SetActive(true);
    // The start event waits for the first step, while the enable event has already come with the
    // activation.
    f.driver.Step();
    view.DoLabeledEvent("Open");
    // Keys are compared with their case, so this one matches no entry and passes without an event
    // or an error.
    view.DoLabeledEvent("open");
    object.SetActive(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"enable", "start", "open 1", "disable"}));
}

TEST(CopyTextView, CopiesTheLastTextSetAndTheStopwatchShowsTheUtcTime) {
    Engine::Testing::UiFixture f;
    auto clipboard = std::make_shared<Native::FakeClipboard>();
    auto& view = f.canvasObject.AddComponent<CopyTextView>();
    view.Init(clipboard);
    auto& code =
        f.canvasObject.CreateChild<Engine::RectTransform>("TMP_Code").Object().AddComponent<Engine::Label>();
    // The label gets its text before the view knows it; the copy reads the label at the time of
    // the call.
    code.SetText("FRIEND-42");
    view._uiRichText = &code;
    view.CopyToClipboard();
    EXPECT_EQ(clipboard->GetText(), "FRIEND-42");

    auto& stopwatch = f.canvasObject.AddComponent<StopwatchTimerView>();
    // Shares the label with the copy view, so the time of day replaces the code that was copied.
    stopwatch._text = &code;
    f.driver.Step();
    EXPECT_EQ(code.Text(), FormatTimeOfDayWithMilliseconds(f.driver.Clock().UtcNow()));
    // Hours, minutes and seconds take 8 characters with their colons; the point and three digits
    // of milliseconds make 12.
    EXPECT_EQ(code.Text().size(), 12u);
}

}  // namespace
}  // namespace Tovak::Framework
