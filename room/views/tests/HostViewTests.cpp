/*
 * Raises break pushes on a fake live-show view model, steps a manual clock, and reads back what
 * the host overlay then shows. Pushes reach the view's own handlers through the connections made
 * in Wire, and the helpers look at panel text, panel position and the frame's active flag. A panel
 * counts as shown when its anchored y is exactly 0, so checks wait until a slide has ended. The
 * times passed to Run add up within a test, and most expectations depend on that running total.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/Config.h"
#include "framework/time/DateTimeUtils.h"
#include "net/testing/FakeLiveShowViewModel.h"
#include "protocol/api/HostAppNotification.pb.h"
#include "protocol/api/VideoRoundBreakScheduledNotification.pb.h"
#include "protocol/api/VideoRoundBreakStartNotification.pb.h"
#include "protocol/api/VideoRoundBreakStopNotification.pb.h"
#include "protocol/common/ClientConfig.pb.h"
#include "protocol/common/RoundState.pb.h"
#include "room/views/host/HostBreakEndView.h"
#include "room/views/host/HostMessageView.h"
#include "room/views/host/HostView.h"
#include "room/views/host/HostViewTemplate.h"
#include "room/views/tests/RoomViewsFixture.h"

namespace Tovak::Application::Testing {
namespace {

using Core::TimeSpan;
using Views::HostView;

// Wires the handlers to the room's live-show pushes, as the host tools do.
class TestHostView final : public HostView {
public:
    using Level = Di::Level<TestHostView, HostView>;

    // The lambdas capture this unguarded, so the connections are stored in the view itself and
    // dropped when it is destroyed.
    void Wire(Net::ILiveShowViewModel& liveShow) {
        connections->push_back(liveShow.VideoRoundBreakScheduled().Connect(
            [this](const auto& push) { OnVideoRoundBreakScheduled(*push); }));
        connections->push_back(liveShow.VideoRoundBreakStarted().Connect(
            [this](const auto& push) { OnVideoRoundBreakStarted(*push); }));
        connections->push_back(liveShow.VideoRoundBreakStopped().Connect(
            [this](const auto& push) { OnVideoRoundBreakStopped(*push); }));
    }

protected:
    // The connections go before the base class tears down, so that a push raised during or after
    // that has no handler of this view left to reach.
    void OnDestroy() override {
        connections->clear();
        HostView::OnDestroy();
    }

private:
    Engine::NotCopied<std::vector<Core::EventConnection>> connections;
};

class HostViewTest : public ::testing::Test, public RoomViewsFixture {
protected:
    // Order matters here: the client config is set before the view is added, and the template is
    // built and the pushes wired before the first Step, so the first frame finds them all in
    // place.
    HostViewTest() {
        Api::ClientConfig config;
        config.mutable_ftue();
        config.mutable_slots_config();
        config.set_game_websocket_url("wss://localhost/room");
        // The thresholds work as percentages of the bingo pool. With the pool of 30 used below, 50
        // is reached at 15 bingos left and 20 at 6.
        config.mutable_video_break_config()->set_first_bingo_left_threshold(50);
        config.mutable_video_break_config()->set_second_bingo_left_threshold(20);
        Framework::Config::SetClientConfig(&config);
        Engine::RectTransform& overlay = Stretch(canvas, "HostView");
        view = &overlay.Object().AddComponent<TestHostView>();
        Views::HostViewTemplate::Build(overlay.Object(), *view);
        view->Wire(liveShow);
        f.driver.Step();
    }
    // The config is static and would otherwise carry these thresholds into the next test.
    ~HostViewTest() override { Framework::Config::ResetToDefaults(); }

    void Run(double seconds) { f.driver.RunFor(TimeSpan::FromSeconds(seconds)); }
    std::string Notice() const { return view->_roundBreakMessageView->_message->Text(); }
    // Whether the panel stands in its shown place.
    bool NoticeShown() const {
        // An exact comparison, so a panel still sliding reads as not shown.
        return view->_roundBreakMessageView->_rectTransform->AnchoredPosition().y == 0;
    }
    bool CountdownShown() const { return view->_hostBreakEndView->_rectTransform->AnchoredPosition().y == 0; }
    std::string Countdown() const { return view->_hostBreakEndView->_message->Text(); }
    bool FrameShown() const { return view->_frameAlert->Object().ActiveSelf(); }
    void Schedule() {
        liveShow.videoRoundBreakScheduled.Raise(
            std::make_shared<Api::VideoRoundBreakScheduledNotification>());
    }
    void Start(double secondsToRoundStart, bool videoBreak = true) {
        auto push = std::make_shared<Api::VideoRoundBreakStartNotification>();
        push->set_is_video_round_break(videoBreak);
        // The start is an absolute time taken from the driver's clock, not the machine's; a
        // negative argument gives a start already past.
        push->set_round_start_time(Framework::DateTimeUtils::GetIsoFromDateTime(
            f.driver.Clock().UtcNow() + TimeSpan::FromSeconds(secondsToRoundStart)));
        liveShow.videoRoundBreakStarted.Raise(push);
    }
    void Stop() {
        liveShow.videoRoundBreakStopped.Raise(std::make_shared<Api::VideoRoundBreakStopNotification>());
    }

    Net::Testing::FakeLiveShowViewModel liveShow;
    TestHostView* view = nullptr;
};

TEST_F(HostViewTest, BingosLeftShowTheNoticeOnceThenFlashTheFrame) {
    view->UpdateBingoLeftProgress(3);
    EXPECT_EQ(view->BingoPool(), 0) << "no break: counts are ignored, also for the pool";
    Api::RoundState round;
    round.set_bingo_pool(30);
    view->OnGameJoined(round);
    Schedule();

    // 15 of 30 is 50 percent: enough for the notice, not yet for the frame.
    view->UpdateBingoLeftProgress(15);
    Run(0.6);
    EXPECT_EQ(Notice(), "BREAK AT THE END OF THIS ROUND!");
    EXPECT_TRUE(NoticeShown());
    EXPECT_FALSE(FrameShown());
    Shoot("break-notice");

    // 6 of 30 is 20 percent, the second threshold.
    view->UpdateBingoLeftProgress(6);
    EXPECT_TRUE(FrameShown());
    Run(0.25);
    Shoot("flashing-frame");
    // By now 5.85 s have passed since the notice was triggered, which covers its slides as well as
    // its 5 s.
    Run(5);
    EXPECT_FALSE(NoticeShown()) << "the notice stays 5 s";

    // 20 of 30 is about 67 percent, above both thresholds; the frame already flashing must not be
    // turned off by it.
    view->UpdateBingoLeftProgress(20);
    Run(0.6);
    EXPECT_FALSE(NoticeShown()) << "a later 20 left changes nothing";
    EXPECT_TRUE(FrameShown());
    EXPECT_EQ(view->BingoPool(), 30);

    view->FinishRound();
    EXPECT_FALSE(view->IsVideoRoundBreakActiveOrScheduled());
}

TEST_F(HostViewTest, ABreakCountsDownToTheRoundStart) {
    Start(10, false);
    EXPECT_FALSE(view->IsVideoRoundBreakActiveOrScheduled())
        << "a start without the video flag changes nothing";
    EXPECT_FALSE(FrameShown());

    Start(10);
    Run(0.6);
    EXPECT_EQ(Notice(), "VIDEO ROUND BREAK IN PROGRESS");
    EXPECT_TRUE(FrameShown());
    EXPECT_FALSE(CountdownShown());
    // 0.6 + 4.4 reaches 5 s before the round start, where the countdown begins. It takes 0.25 s
    // before the number moves, and one more second brings 5.00 to 4.00.
    Run(4.4 + 0.25 + 1);
    EXPECT_EQ(Countdown(), "BREAK ENDS IN 4.00");
    EXPECT_TRUE(CountdownShown());
    Shoot("countdown");

    // This is 10.15 s after the push, just past the round start at 10 s, and the break still
    // holds; by 10.65 s it has ended.
    Run(3.9);
    EXPECT_TRUE(view->IsVideoRoundBreakActiveOrScheduled());
    Run(0.5);
    EXPECT_FALSE(view->IsVideoRoundBreakActiveOrScheduled());
    EXPECT_FALSE(FrameShown());
    Run(0.5);
    EXPECT_EQ(Notice(), "ROUND STARTED");
    EXPECT_TRUE(NoticeShown());
    Shoot("round-started");
}

TEST_F(HostViewTest, AStartAlreadyPastCountsDownAtOnceAndStartsAfterHalfASecond) {
    Start(-3);
    Run(0.3);
    // rfind with position 0 is a starts-with test. About 0.05 s of the count has run, and the last
    // digit is left open because it depends on the frame step.
    EXPECT_EQ(Countdown().rfind("BREAK ENDS IN 4.9", 0), 0u) << Countdown();
    Run(0.3);
    EXPECT_EQ(Notice(), "ROUND STARTED");
    EXPECT_FALSE(view->IsVideoRoundBreakActiveOrScheduled());
}

TEST_F(HostViewTest, AStopEndsTheBreakAndACountdownNotYetShown) {
    Start(20);
    Run(0.6);
    Stop();
    EXPECT_FALSE(FrameShown());
    EXPECT_FALSE(view->IsVideoRoundBreakActiveOrScheduled());
    Run(0.6);
    EXPECT_FALSE(NoticeShown());
    // The countdown was due 15 s after the push and the round start at 20 s; this run ends at 21.2
    // s, beyond both.
    Run(20);
    EXPECT_FALSE(CountdownShown()) << "no countdown for a break that was stopped";
    EXPECT_NE(Notice(), "ROUND STARTED");

    // With 6 s to go the countdown begins after 1 s, so it is in place at 1.6 s, when the stop
    // arrives. Its 5 s run out at about 6.25 s, between the checks at 2.6 s and 6.6 s.
    Start(6);
    Run(1.6);
    EXPECT_TRUE(CountdownShown());
    Stop();
    Run(1);
    EXPECT_TRUE(CountdownShown()) << "a countdown already shown runs out";
    Run(4);
    EXPECT_FALSE(CountdownShown());
}

TEST_F(HostViewTest, AMessageWithNoTimeOnScreenStaysFiveSecondsAndEndsWithItsPanel) {
    Api::HostAppNotification notice;
    notice.set_message("Say hi to the newcomers!");
    notice.set_time_on_screen(0);
    view->_hostMessageView->DisplayNotification(notice);
    Run(0.6);
    EXPECT_EQ(view->_hostMessageView->_rectTransform->AnchoredPosition().y, 0);
    // 5.4 s in total: the 5 s are counted from after the slide in, so the panel is still in place
    // here and has left at 5.8 s.
    Run(4.8);
    EXPECT_EQ(view->_hostMessageView->_rectTransform->AnchoredPosition().y, 0) << "5 s on screen";
    Run(0.4);
    EXPECT_NE(view->_hostMessageView->_rectTransform->AnchoredPosition().y, 0);

    view->_hostMessageView->DisplayTalkingPoint("Tell the room about tonight's jackpot", 3);
    Run(0.3);
    // The panel goes while its message is still running. The run after it outlasts the 3 passed
    // above, and the test passes if nothing left over touches the destroyed panel.
    view->_hostMessageView->Object().Destroy();
    Run(6);
}

}  // namespace
}  // namespace Tovak::Application::Testing
