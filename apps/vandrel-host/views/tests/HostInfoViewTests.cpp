// The host's main screen: counters, rounds, jackpot senders, followers and talking points.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apps/vandrel-host/views/chat/HostChatItemViewsHolder.h"
#include "apps/vandrel-host/views/info/HostInfoTemplates.h"
#include "apps/vandrel-host/views/info/HostInfoView.h"
#include "bingo/contracts/testing/FakeBingoViewModel.h"
#include "framework/logging/testing/LogCapture.h"
#include "framework/time/DateTimeUtils.h"
#include "host/contracts/testing/FakeHostApplicationViewModel.h"
#include "net/testing/FakeLiveShowViewModel.h"
#include "net/testing/FakeShowGameApiService.h"
#include "protocol/api/GiftNotification.pb.h"
#include "protocol/api/HostAppNotification.pb.h"
#include "protocol/api/HostFollowedNotification.pb.h"
#include "protocol/api/LiveShowGameScheduledNotification.pb.h"
#include "protocol/api/VideoRoundBreakScheduledNotification.pb.h"
#include "protocol/api/VideoRoundBreakStartNotification.pb.h"
#include "protocol/api/VideoRoundBreakStopNotification.pb.h"
#include "protocol/common/enums.pb.h"
#include "room/contracts/IShowApiViewModel.h"
#include "room/contracts/testing/FakeRoomServices.h"
#include "room/views/host/HostMessageView.h"
#include "room/views/tests/RoomViewsFixture.h"

namespace Tovak::HostApplication::Testing {
namespace {

namespace Info = Views::HostInfoTemplates;

// The show API's talking points, as the test sets them (nothing in the system fills them yet).
struct TalkingPointsModel final : Application::IShowApiViewModel {
    // Null until a test sets it, which stands for a show without talking points.
    std::shared_ptr<const Application::TalkingPointsConfig> config;
    // Inside this struct the method's name hides the type of the same name, so the type is written
    // with its namespace.
    std::shared_ptr<const Application::TalkingPointsConfig> TalkingPointsConfig() const override {
        return config;
    }
};

// Builds the whole host panel on fake models. Tests raise notifications or change values on a
// fake, move the clock with Run where a timer is involved, and read the result from the view's own
// parts.
struct HostInfoFixture : Application::Testing::RoomViewsFixture {
    std::shared_ptr<FakeHostApplicationViewModel> host = std::make_shared<FakeHostApplicationViewModel>();
    std::shared_ptr<BingoClient::FakeBingoViewModel> round =
        std::make_shared<BingoClient::FakeBingoViewModel>();
    std::shared_ptr<Application::FakeGiftService> gifts = std::make_shared<Application::FakeGiftService>();
    std::shared_ptr<TalkingPointsModel> show = std::make_shared<TalkingPointsModel>();
    std::shared_ptr<Net::Testing::FakeLiveShowViewModel> liveShow =
        std::make_shared<Net::Testing::FakeLiveShowViewModel>();
    std::shared_ptr<Net::Testing::FakeShowGameApiService> showGames =
        std::make_shared<Net::Testing::FakeShowGameApiService>();
    Views::HostInfoView* view = nullptr;

    HostInfoFixture() {
        Views::HostInfoView::Settings::UsePreferences(nullptr);
        // Set to 10, away from the 5 that the jackpot rows use, so a test can tell which of the
        // two decides a name's colour.
        Views::HostInfoView::Settings::SetLowLevelPlayer(10);
        Engine::RectTransform& place = Stretch(canvas, "HostInfo");
        view = &Info::BuildHostInfoView(place.Object());
        Info::AddGoBackButton(*view, place.Object(), {24, -24});
        view->Init(std::shared_ptr<IHostApplicationViewModel>(host),
                   std::shared_ptr<BingoClient::IBingoViewModel>(round),
                   std::shared_ptr<Application::IGiftViewModel>(gifts),
                   std::shared_ptr<Application::IShowApiViewModel>(show),
                   std::shared_ptr<Net::ILiveShowViewModel>(liveShow), {},
                   std::shared_ptr<Net::IShowGameApiService>(showGames));
        // The countdown is a part with its own Init and is given the same round as the panel, so
        // both react to the same start time and balls.
        view->_nextRound->Init(std::shared_ptr<BingoClient::IBingoViewModel>(round));
        f.driver.Step();
    }
    // Moves the driver's clock forward frame by frame, so timers and animations come due without
    // real waiting.
    void Run(double seconds) { f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds), 20); }
    // The follow is addressed to host "h1"; a test that moves to another host uses a different id.
    void Follow(const std::string& name) {
        auto followed = std::make_shared<Api::HostFollowedNotification>();
        followed->set_host_id("h1");
        followed->set_player_name(name);
        host->hostFollowed.Raise(followed);
    }
    // Raises the gift as received. No gift view is involved, so the panel's own handling is all
    // that a test sees.
    void Gift(Api::ItemId id, const std::string& name, int level) {
        auto gift = std::make_shared<Api::GiftNotification>();
        gift->set_gift_id(id);
        gift->set_name(name);
        gift->set_player_level(level);
        gifts->giftReceived.Raise(gift);
    }
    // Lists names in the view's order, newest first. Follows still waiting in the queue are not
    // included.
    std::vector<std::string> Followers() const {
        std::vector<std::string> names;
        for (Views::HostFollowerItem* item : view->FollowerItems()) {
            names.push_back(item->_nameText->Text());
        }
        return names;
    }
    // The text of the host's message, which is where the talking points appear.
    std::string Message() const { return view->_hostMessageView->_message->Text(); }
    // A video break whose next round starts in 30 s.
    void StartVideoBreak() {
        auto started = std::make_shared<Api::VideoRoundBreakStartNotification>();
        started->set_is_video_round_break(true);
        // The start time travels as ISO text and is taken from the driver's clock, so a later Run
        // counts down against it exactly.
        started->set_round_start_time(Framework::DateTimeUtils::GetIsoFromDateTime(
            f.driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(30)));
        liveShow->videoRoundBreakStarted.Raise(started);
    }
};

// At a video break, with the countdown to its end showing, the notice and the countdown each stand clear of
// the menu button (which stays in reach), the counters, the next round's countdown, each other and the band
// below the strip; once the break has ended the countdown is off the screen again.
TEST(HostInfoViewTest, TheBreakNoticeAndTheBreaksEndStandClearOfTheCountersTheMenuAndEachOther) {
    HostInfoFixture s;
    s.host->loadingScreenStateChanged.Raise(false);
    s.StartVideoBreak();
    // 27 of the 30 seconds pass, leaving 3, when the notice and the countdown to the break's end
    // are both on screen.
    s.Run(27);
    // Both texts are required first: two parts that were not showing would make the overlap checks
    // below meaningless.
    ASSERT_EQ(s.view->_roundBreakMessageView->_message->Text(), "VIDEO ROUND BREAK IN PROGRESS");
    ASSERT_THAT(s.view->_hostBreakEndView->_message->Text(), ::testing::StartsWith("BREAK ENDS IN "));
    // Reduces an object to left, bottom, right and top from two opposite corners, in world space,
    // so parts with different parents can be compared.
    const auto rectOf = [](const Engine::SceneObject& object) {
        const auto corners = object.TransformAs<Engine::RectTransform>().WorldCorners();
        return std::array<float, 4>{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    // Two rectangles overlap when they do so on both axes. The comparisons are strict, so parts
    // that merely touch pass: one ending at 10 and another starting at 10 do not overlap.
    const auto overlap = [](const std::array<float, 4>& a, const std::array<float, 4>& b) {
        return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
    };
    const auto notice = rectOf(s.view->_roundBreakMessageView->Object());
    const auto breakEnd = rectOf(s.view->_hostBreakEndView->Object());
    std::vector<std::pair<std::string, Engine::SceneObject*>> others = {
        {"the menu button", &s.view->_menuButton->Object()},
        {"the next round", &s.view->_nextRound->Object()},
    };
    for (const char* counter :
         {"GRP_Balls", "GRP_Online", "GRP_InRound", "GRP_BingosLeft", "GRP_Jackpot", "GRP_Followers"}) {
        // Found by name, so renaming a counter's object gives a null here, which the loop below
        // reports under that name before using it.
        others.emplace_back(counter, s.view->Object().Find(counter));
    }
    EXPECT_FALSE(overlap(notice, breakEnd)) << "the notice and the break's end";
    for (const auto& [name, object] : others) {
        ASSERT_NE(object, nullptr) << name;
        EXPECT_FALSE(overlap(notice, rectOf(*object))) << "the notice over " << name;
        EXPECT_FALSE(overlap(breakEnd, rectOf(*object))) << "the break's end over " << name;
    }
    s.Shoot("host-break-notice");
    // Brings the total to 33 seconds, 3 past the start of the next round, so the break's end has
    // had time to leave.
    s.Run(6);
    const float screenTop = rectOf(s.view->Object())[3];
    // The countdown leaves by moving: its lower edge must be at or above the panel's upper edge.
    EXPECT_GE(rectOf(s.view->_hostBreakEndView->Object())[1], screenTop) << "the break's end stays in sight";
}

TEST(HostInfoViewTest, VideoBreaksAndShowGameSchedulesReachTheHostPanel) {
    HostInfoFixture s;
    s.liveShow->videoRoundBreakScheduled.Raise(std::make_shared<Api::VideoRoundBreakScheduledNotification>());
    // A break that is only scheduled already counts, before any start arrives.
    EXPECT_TRUE(s.view->IsVideoRoundBreakActiveOrScheduled());
    s.showGames->showGameScheduled.Raise(std::make_shared<Api::LiveShowGameScheduledNotification>());
    EXPECT_FALSE(s.view->IsVideoRoundBreakActiveOrScheduled()) << "a show game ends the break's display";

    s.StartVideoBreak();
    s.Run(0.6);
    EXPECT_EQ(s.view->_roundBreakMessageView->_message->Text(), "VIDEO ROUND BREAK IN PROGRESS");
    // The start above had set the state again after the show game cleared it, so the stop has
    // something to end.
    s.liveShow->videoRoundBreakStopped.Raise(std::make_shared<Api::VideoRoundBreakStopNotification>());
    EXPECT_FALSE(s.view->IsVideoRoundBreakActiveOrScheduled());
    // Raised after the stop, so a null notification that was wrongly taken as a start would turn
    // the state on.
    s.liveShow->videoRoundBreakStarted.Raise(nullptr);
    EXPECT_FALSE(s.view->IsVideoRoundBreakActiveOrScheduled()) << "an empty notification is passed over";
}

// Follows are queued and a timer takes one out every 4 seconds. The five arrive within the first
// second, so the ticks at 4, 8, 12, 16 and 20 seconds show one each.
TEST(HostInfoViewTest, FiveFollowsInASecondShowOneEveryFourSecondsInAtMostFourItems) {
    HostInfoFixture s;
    for (const char* name : {"Ann", "Bo", "Cy", "Di", "Ed"}) {
        s.Follow(name);
        s.Run(0.2);
    }
    EXPECT_TRUE(s.Followers().empty()) << "none before the first tick";
    // One second has gone in the loop; three more reach the first tick, which shows the follow
    // that came first.
    s.Run(3);
    EXPECT_EQ(s.Followers(), std::vector<std::string>{"Ann"});
    s.Run(4);
    EXPECT_EQ(s.Followers(), (std::vector<std::string>{"Bo", "Ann"}));
    // Three more ticks, up to 20 seconds. Ed is the fifth to show and takes over Ann's item.
    s.Run(12);
    EXPECT_EQ(s.Followers(), (std::vector<std::string>{"Ed", "Di", "Cy", "Bo"}))
        << "the fifth reused the oldest";
    // The child count is checked besides the names, since an item dropped from the list could
    // still be left in the scene.
    EXPECT_EQ(s.view->_hostFollowersTransform->ChildCount(), 4u);
    EXPECT_EQ(s.view->_hostFollowersTransform->Child(0).GetComponent<Views::HostFollowerItem>(),
              s.view->FollowerItems().front())
        << "the newest stands first";

    s.Follow("Fay");
    s.Follow("Gus");
    // Arrives while Fay and Gus are waiting, before the next tick can show either.
    s.host->liveShowStatusChanged.Raise(Api::LiveShowStatus{}, "h2");
    // Long enough for two ticks, which would have shown both names had the queue been kept.
    s.Run(8);
    EXPECT_EQ(s.view->QueuedFollowers(), 0u);
    EXPECT_EQ(s.Followers().front(), "Ed") << "follows queued for the last host are dropped";
}

// Jackpot rows for item 140 only, white above level 5 and yellow at or below it whatever the threshold.
TEST(HostInfoViewTest, TheGoBackButtonEndsTheSceneThroughTheModelAndStopsTheFollowersTimer) {
    HostInfoFixture s;
    s.view->_goBackButton->OnClick().Raise();
    // Comparing the whole list shows that one press gives one call to the model and nothing else.
    EXPECT_EQ(s.host->calls, std::vector<std::string>{"GoBack()"});
    s.Follow("Ann");
    // Longer than the 4 seconds between ticks, so a timer still running would have shown Ann.
    s.Run(5);
    EXPECT_TRUE(s.Followers().empty()) << "the view's timers are disposed with the way back";
}

// Levels 5 and 6 sit on either side of the fixed limit for the name's colour, and both lie below
// the fixture's threshold of 10. Ola's white name therefore shows that the threshold is not used.
TEST(HostInfoViewTest, JackpotSendersOfTheRoundAreListedAndClearedWithTheNextRound) {
    HostInfoFixture s;
    EXPECT_EQ(s.view->_textJackpotWinners->Text(), "0 Jackpot Winners");
    // The first row exists from the start and is hidden until a sender needs it.
    EXPECT_FALSE(s.view->_jackpotWinnerViews[0]->Object().ActiveSelf());
    s.Gift(Api::JackpotGift, "<color=red>Eve</color>", 5);
    s.Gift(Api::ThumbUpGift, "Tom", 3);
    s.Gift(Api::JackpotGift, "Ola", 6);
    EXPECT_EQ(s.view->_textJackpotWinners->Text(), "2 Jackpot Winners");
    // Asserted because the lines below index both rows. Tom's gift came between the two jackpots
    // and added no row.
    ASSERT_EQ(s.view->_jackpotWinnerViews.size(), 2u);
    // Only the beginning is compared, because the name is cut to the column's width.
    EXPECT_TRUE(s.view->_jackpotWinnerViews[0]->_nameText->PlainText().starts_with("<color="))
        << "as typed, cut to the column: " << s.view->_jackpotWinnerViews[0]->_nameText->PlainText();
    EXPECT_EQ(s.view->_jackpotWinnerViews[0]->_nameText->Color(),
              Views::HostChatItemViewsHolder::NewcomerBadgeColor);
    EXPECT_EQ(s.view->_jackpotWinnerViews[1]->_nameText->Color(), Engine::Color::White())
        << "6 is above 5, not 10";

    Framework::LogCapture console;
    Api::GiftNotification thumb;
    thumb.set_gift_id(Api::ThumbUpGift);
    thumb.set_name("Tom");
    // Hands the row a gift that is not a jackpot. The row itself refuses it and logs the id, so
    // Ola's name must survive.
    s.view->_jackpotWinnerViews[1]->SetData(thumb);
    EXPECT_EQ(s.view->_jackpotWinnerViews[1]->_nameText->Text(), "Ola") << "the row is left as it was";
    EXPECT_TRUE(console.Contains("Invalid host jackpot winner data: " + std::to_string(Api::ThumbUpGift)));

    // A ball, a reset and a new ball take the panel from one round into the next; the list is read
    // after the new round's first ball.
    s.round->ballCalls.Add(7);
    s.round->ballCalls.Clear();
    s.round->ballCalls.Add(12);
    EXPECT_EQ(s.view->_textJackpotWinners->Text(), "0 Jackpot Winners");
    EXPECT_FALSE(s.view->_jackpotWinnerViews[0]->Object().ActiveSelf());
}

TEST(HostInfoViewTest, ARoundWithoutBallsShowsTheCountdownUntilItsFirstBall) {
    HostInfoFixture s;
    // Set before the round is cleared, since the countdown needs a start time ahead of it when it
    // appears.
    s.round->roundStartTime = s.f.driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(30);
    s.host->playersOnline.SetValue(120);
    EXPECT_EQ(s.view->_playersOnlineText->Text(), "120");
    s.round->ballCalls.Add(3);
    EXPECT_EQ(s.view->_ballsCountText->Text(), "1");
    s.round->ballCalls.Clear();
    EXPECT_TRUE(s.view->_nextRound->Object().ActiveSelf()) << "the countdown between rounds";
    // Exactly 30, because no time has passed on the driver's clock since the start was set.
    EXPECT_EQ(s.view->_nextRound->_timerTextUGUI->Text(), "30");
    s.round->ballCalls.Add(44);
    EXPECT_FALSE(s.view->_nextRound->Object().ActiveSelf()) << "the first ball starts the round";
    s.round->ballCalls.Add(45);
    EXPECT_EQ(s.view->_ballsCountText->Text(), "2");
    s.host->roundInfoDataReset.Raise();
    // The count was set once, long before the reset, so the panel has to write the model's current
    // value and not wait for a change.
    EXPECT_EQ(s.view->_playersOnlineText->Text(), "120") << "a reset writes the counters again";

    s.host->loadingScreenStateChanged.Raise(false);
    EXPECT_FALSE(s.view->_loadingScreen->ActiveSelf());
    s.host->recognizeModeChanged.Raise(true);
    // The whole panel is switched off, not its parts, so ending the mode brings it back as it was.
    EXPECT_FALSE(s.view->Object().ActiveSelf()) << "recognition mode hides the panel";
    s.host->recognizeModeChanged.Raise(false);
    EXPECT_TRUE(s.view->Object().ActiveSelf());
}

// A round's start wrote the counters empty, to refill at their next change: players in the round never
// change and the online count only every 30 s, so both stood blank while the round ran.
TEST(HostInfoViewTest, ARoundsStartKeepsEveryCounterAndAPassedStartTakesTheCountdownAway) {
    HostInfoFixture s;
    s.round->roundStartTime = s.f.driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(3);
    s.host->playersOnline.SetValue(485);
    s.round->ballCalls.Add(7);
    // Ends one round with the next 3 seconds away, which puts the countdown up.
    s.round->ballCalls.Clear();
    ASSERT_TRUE(s.view->_nextRound->Object().ActiveSelf());
    s.Run(2);
    EXPECT_EQ(s.view->_nextRound->_timerTextUGUI->Text(), "1");
    // 4 seconds in all, one past the start, and still no ball. The countdown has to go by the time
    // alone.
    s.Run(2);
    EXPECT_FALSE(s.view->_nextRound->Object().ActiveSelf()) << "no 0 over a started round";
    EXPECT_FALSE(s.view->_bingoCallsLeft->Object().ActiveSelf()) << "the counter waits for the first ball";

    s.round->ballCalls.Add(52);
    EXPECT_EQ(s.view->_ballsCountText->Text(), "1");
    EXPECT_EQ(s.view->_playersOnlineText->Text(), "485");
    // Players in the round was never set in this test, so the panel must show the model's 0
    // instead of a blank.
    EXPECT_EQ(s.view->_playersInRoundText->Text(), "0");
    EXPECT_TRUE(s.view->_bingoCallsLeft->Object().ActiveSelf());
}

// Each finished round moves to the next of today's messages, and after the last the first comes
// again.
TEST(HostInfoViewTest, TalkingPointsRotateOnePerRoundEndThroughTheDaysMessages) {
    HostInfoFixture s;
    s.round->roundFinished.Raise();
    EXPECT_EQ(s.Message(), "") << "no configuration, nothing shown";
    auto config = std::make_shared<Application::TalkingPointsConfig>();
    Application::TalkingPoints yesterday;
    // The dates are in local time, so "today" is the host's day. Yesterday's entry stands first in
    // the list to show that the date chooses and not the position.
    yesterday.Date = s.f.driver.Clock().UtcNow().ToLocalTime().AddDays(-1);
    yesterday.Messages = {"old"};
    Application::TalkingPoints today;
    today.Date = s.f.driver.Clock().UtcNow().ToLocalTime();
    today.Messages = {"Say hi to the newcomers", "Tease the jackpot", "Ask for follows"};
    config->TalkingPoints = {yesterday, today};
    config->Ttl = 30;
    s.show->config = config;
    std::vector<std::string> shown;
    // Five ends over three messages give positions 0, 1, 2, 0, 1, so the list wraps once.
    for (int end = 0; end < 5; ++end) {
        s.round->roundFinished.Raise();
        s.Run(0.5);
        shown.push_back(s.Message());
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Say hi to the newcomers", "Tease the jackpot", "Ask for follows",
                                        "Say hi to the newcomers", "Tease the jackpot"}));

    // The model holds a pointer to this same object, so the change reaches the view without
    // setting the configuration again.
    config->Delay = 3;
    s.round->roundFinished.Raise();
    s.Run(1);
    // Comes one second after the first end. The point was due at 3 seconds and is now due at 4.
    s.round->roundFinished.Raise();
    // Now at 3.5 seconds: the first end's point would have been showing, so the old message proves
    // that it was replaced.
    s.Run(2.5);
    EXPECT_EQ(s.Message(), "Tease the jackpot") << "the pending point waits";
    // At 4.5 seconds the delayed point has come. It is the very next message, so the replaced one
    // did not use up a turn.
    s.Run(1);
    EXPECT_EQ(s.Message(), "Ask for follows")
        << "one point for the two ends: the later replaced the pending one";
}

TEST(HostInfoViewTest, ScreenshotOfTheMainScreen) {
    HostInfoFixture s;
    s.host->loadingScreenStateChanged.Raise(false);
    s.host->playersOnline.SetValue(1284);
    s.host->playersInRound.SetValue(342);
    for (const int ball : {5, 22, 37}) {
        s.round->ballCalls.Add(ball);
    }
    s.Gift(Api::JackpotGift, "Ola", 31);
    s.Gift(Api::JackpotGift, "<color=red>Eve</color>", 4);
    for (const char* name : {"Mara", "Tom", "Bartholomew Montgomery"}) {
        s.Follow(name);
    }
    // Covers the follower ticks at 4, 8 and 12 seconds, so all three names are in the picture.
    s.Run(12.5);
    s.Shoot("host-main");
}

}  // namespace
}  // namespace Tovak::HostApplication::Testing
