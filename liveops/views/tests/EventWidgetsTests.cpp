// The event views' shared widgets: the icon's and the pop-up's progress bars and the counter badge.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/ui/ViewKit.h"
#include "liveops/views/events/EventIconProgressBar.h"
#include "liveops/views/events/EventProgressBar.h"
#include "liveops/views/events/EventWidgetTemplates.h"
#include "liveops/views/events/PendingBadgeView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application::Views {
namespace {

using ::testing::ElementsAre;
namespace Kit = Framework::ViewKit;
namespace Widgets = EventWidgetTemplates;

// Runs the widgets on a bare canvas with no service context; a test that needs a service hands it
// to the widget itself. Time comes from the scene driver's clock, so lengths are measured in
// driven time and do not depend on the machine's speed.
class EventWidgetsTest : public ::testing::Test {
protected:
    EventWidgetsTest() {
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::CanvasScaler>();
        auto& back = canvas.CreateChild<Engine::RectTransform>("Backdrop");
        back.SetAnchors({0, 0}, {1, 1});
        back.SetSizeDelta({0, 0});
        back.Object().AddComponent<Engine::Image>().SetColor(Kit::Palette::Background);
        f.driver.Step();
    }

    // Counts from the last `Mark`, which has to come right before the call being timed.
    double Seconds() { return (f.driver.Clock().UtcNow() - start_).TotalSeconds(); }
    void Mark() { start_ = f.driver.Clock().UtcNow(); }
    void Run(double seconds) { f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }

    Engine::Testing::SceneFixture f;
    Engine::Testing::HeadlessScreen screen{f.world};
    // Has to stay below `f`, whose scene creates it: members are initialised in the order they are
    // declared.
    Engine::SceneObject& canvas = f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();

private:
    Core::DateTime start_;
};

TEST_F(EventWidgetsTest, TheIconBarAnimatesARiseWithTheLongLengthFromAQuarterOfTheTarget) {
    struct Case {
        int oldValue;
        int current;
        int target;
        double seconds;  // the delay and the length
    };
    // The lengths are 0.8 s and 0.3 s after a 0.2 s delay. A rise of 2500 is exactly a quarter of
    // 10000 and gets the long one, 2499 just misses it, and the fall from 5 to 3 gets the short
    // one.
    const std::vector<Case> cases = {
        {0, 2500, 10000, 0.2 + 0.8},
        {0, 2499, 10000, 0.2 + 0.3},
        {5, 3, 10, 0.2 + 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.target));
        EventIconProgressBar& bar = Widgets::BuildIconProgressBar(canvas, {0, 200}, {300, 44});
        int completed = 0;
        // Counted apart from `completed`, since the bar reports its end twice over: through the
        // callback given to `SetValue` and through its event.
        int raised = 0;
        auto connection = bar.AnimationCompleted->Connect([&] { ++raised; });
        Mark();
        bar.SetValue(c.oldValue, c.current, c.target, true, [&] { ++completed; });
        // Still inside the delay, so the text holds the old count, such as "0 / 10000".
        EXPECT_EQ(bar._progressText->Text(), std::to_string(c.oldValue) + " / " + std::to_string(c.target));
        ASSERT_TRUE(f.driver.RunUntil([&] { return completed > 0; }, 200));
        // The tolerance allows for the end falling on a frame; it is far below the 0.5 s between
        // the two lengths, so the wrong one cannot pass.
        EXPECT_NEAR(Seconds(), c.seconds, 0.02);
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(bar._progressText->Text(), std::to_string(c.current) + " / " + std::to_string(c.target));
        EXPECT_FLOAT_EQ(bar._progressBarSlider->Value(), static_cast<float>(c.current) / c.target);
        // The next case builds its bar in the same place, so this one is removed first.
        bar.Object().Destroy();
    }
}

TEST_F(EventWidgetsTest, TheIconBarShowsAFallAtOnceAndEndsAnOverlappedCallWithTheNewOne) {
    EventIconProgressBar& bar = Widgets::BuildIconProgressBar(canvas, {0, 200}, {300, 44});
    std::vector<std::string> ends;
    // Without animation the callback runs inside `SetValue`; no frame is driven before the check.
    bar.SetValue(3, 3, 10, false, [&] { ends.push_back("at once"); });
    EXPECT_THAT(ends, ElementsAre("at once"));
    EXPECT_EQ(bar._progressText->Text(), "3 / 10");

    // A fall shows its count as soon as the delay is over while the slider glides down.
    bar.SetValue(8, 2, 10, true, [&] { ends.push_back("fall"); });
    // Past the 0.2 s delay but before the fall's end at 0.5 s, so the text is already final while
    // the slider is still above 2 / 10.
    Run(0.25);
    EXPECT_EQ(bar._progressText->Text(), "2 / 10");
    EXPECT_GT(bar._progressBarSlider->Value(), 0.2f);
    // A rise called meanwhile takes over; both end at its end.
    bar.SetValue(2, 9, 10, true, [&] { ends.push_back("rise"); });
    // The rise of 7 out of 10 takes the long length and ends 1.0 s after its call. At 0.9 s
    // nothing more has ended, although the fall alone would have been over by then; at 1.1 s both
    // callbacks have run, the older first.
    Run(0.9);
    EXPECT_THAT(ends, ElementsAre("at once"));
    Run(0.2);
    EXPECT_THAT(ends, ElementsAre("at once", "fall", "rise"));
    EXPECT_FALSE(bar.IsAnimating());
}

TEST_F(EventWidgetsTest, ThePopUpBarAnimatesOnlyARiseAndOpensItsBoxWhenFull) {
    struct Case {
        int oldValue;
        int current;
        const char* firstText;
        const char* sound;  // none when no animation
        int box;
    };
    // A half-way rise plays the short sound and leaves the box at 0, a rise to the full 10 plays
    // the long one and sets it to 1. The fall from 7 to 4 shows "4 / 10" at once, with no sound.
    const std::vector<Case> cases = {
        {0, 5, "0 / 10", "PlaySound(EventProgressBarShort, 0.3, 0.5)", 0},
        {2, 10, "2 / 10", "PlaySound(EventProgressBarLong, 0.3, 0.5)", 1},
        {7, 4, "4 / 10", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.oldValue) + " to " + std::to_string(c.current));
        EventProgressBar& bar = Widgets::BuildProgressBar(canvas, {0, 400}, {800, 60});
        // A new fake for each case, so its call list holds this bar's sounds alone and
        // `ElementsAre` proves that exactly one was played.
        auto audio = std::make_shared<Framework::FakeAudioService>();
        bar.Init(std::shared_ptr<Framework::IAudioService>(audio));
        f.driver.Step();
        bar.SetValue(c.oldValue, c.current, 10);
        EXPECT_EQ(bar._progressText->Text(), c.firstText);
        if (c.sound != nullptr) {
            EXPECT_THAT(audio->calls, ElementsAre(c.sound));
            EXPECT_TRUE(bar.IsAnimating());
        } else {
            EXPECT_TRUE(audio->calls.empty());
            EXPECT_FALSE(bar.IsAnimating());
            // 4 of 10, reached before any further frame is driven.
            EXPECT_FLOAT_EQ(bar._progressBarSlider->Value(), 0.4f);
        }
        // Long enough for either animation to finish, so the text and the box's state below are
        // the final ones.
        Run(2);
        EXPECT_EQ(bar._progressText->Text(), std::to_string(c.current) + " / 10");
        EXPECT_EQ(bar._boxAnimator->GetInteger(EventProgressBar::State()), c.box);
        bar.Object().Destroy();
    }
}

// The text is the value less the threshold, never below 0: 5 over a threshold of 2 reads "3", and
// 2 over 2 reads "0" and hides the badge.
TEST_F(EventWidgetsTest, TheBadgeShowsTheCountAboveItsThresholdAndPulsesWhileItStaysShown) {
    struct Step {
        int threshold;
        int value;
        bool shown;
        const char* text;
        bool pulses;
    };
    // The order matters, as a pulse depends on the step before: 2 pulses because 1 was already
    // shown, while 3 over a threshold of 2 does not, because the badge was hidden just before.
    const std::vector<Step> steps = {
        {0, 0, false, "0", false}, {0, 1, true, "1", false},  {0, 2, true, "2", true},
        {0, 3, true, "3", true},   {0, 0, false, "0", false}, {2, 2, false, "0", false},
        {2, 3, true, "1", false},  {2, 5, true, "3", true},
    };
    // One badge serves all the steps, unlike the bars above, which are rebuilt for each case; its
    // shown state has to carry over.
    PendingBadgeView& badge = Widgets::BuildPendingBadge(canvas, {0, 600}, 64);
    f.driver.Step();
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.value) + " over " + std::to_string(step.threshold));
        badge._threshold = step.threshold;
        // The pulse's trigger is taken by the next frame's transition; a step with no pulse leaves it unset.
        badge._animator->ResetTrigger(PendingBadgeView::Update());
        // No frame is driven between this call and the checks, so a trigger it sets can still be
        // read below.
        badge.SetCounter(step.value);
        EXPECT_EQ(badge.Object().ActiveSelf(), step.shown);
        EXPECT_EQ(badge._counterText->Text(), step.text);
        EXPECT_EQ(badge._animator->GetBool(PendingBadgeView::Update()), step.pulses);
    }
}

// Puts the widgets side by side in their settled states: a partly filled icon bar with a badge of
// 2, a pop-up bar at 6 / 10 and a full one whose box is open.
TEST_F(EventWidgetsTest, TheWidgetsScreenshot) {
    auto& panel = Kit::PlaceFromTop(canvas, "Panel", {0, 600}, {900, 560});
    Kit::AddImage(panel, "UI/Panel", Kit::Palette::Panel);
    Kit::AddLabel(Kit::PlaceFromTop(panel.Object(), "TMP_Title", {0, 30}, {800, 80}), "EVENT WIDGETS", 56,
                  Kit::Palette::Gold);
    auto& icon = Kit::PlaceFromTop(panel.Object(), "Icon", {-220, 150}, {220, 220});
    Kit::AddImage(icon, "UI/Panel", Kit::Palette::Blue);
    EventIconProgressBar& iconBar = Widgets::BuildIconProgressBar(icon.Object(), {0, 170}, {200, 40});
    PendingBadgeView& badge = Widgets::BuildPendingBadge(icon.Object(), {100, -20}, 64);
    EventProgressBar& popUpBar = Widgets::BuildProgressBar(panel.Object(), {0, 440}, {760, 64});
    EventProgressBar& fullBar = Widgets::BuildProgressBar(panel.Object(), {120, 170}, {400, 64});
    f.driver.Step();
    iconBar.SetValue(3, 7, 10, false);
    badge.SetCounter(2);
    // These two rises animate, unlike the icon bar's value; the run below lets them end so that
    // the picture does not catch them midway.
    popUpBar.SetValue(0, 6, 10);
    fullBar.SetValue(4, 10, 10);
    Run(2);
    EXPECT_TRUE(screen.Shoot(Engine::Testing::ScreenshotFolder("liveops") / "event-widgets.png"));
}

}  // namespace
}  // namespace Tovak::Application::Views
