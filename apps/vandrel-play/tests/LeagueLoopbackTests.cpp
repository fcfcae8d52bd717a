// The leagues end to end on the loopback back end: the lobby's league icon counting down and opening the
// league pop-up after a pending league change, and a won round's league points flying to the icon's copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/areas/LeagueArea.h"
#include "backend/areas/RoomArea.h"
#include "bingo/BingoService.h"
#include "economy/views/round/RoundRewardPopupView.h"
#include "framework/contracts/IApplicationService.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/CompositeDisposable.h"
#include "protocol/common.pb.h"
#include "room/views/leagues/FlyingTokenLeaderboardIconView.h"
#include "room/views/leagues/LeaderboardIconView.h"
#include "room/views/leagues/LeaderboardPopUpView.h"
#include "room/views/leagues/LeaderboardRewardPopUpView.h"

namespace Tovak::RoundLoopback {
namespace {

using Framework::ApplicationState;
namespace Views = Application::Views;

template <class PopUp>
PopUp* OpenPopUp(Testing::RoundLoopbackClient& client) {
    for (PopUp* popUp : client.app.world.FindObjectsOfType<PopUp>(false)) {
        if (!popUp->IsClosed()) {
            return popUp;
        }
    }
    return nullptr;
}

// The back end's week follows the client's manual clock.
struct LeagueLoopback {
    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
    std::atomic<std::int64_t> clientSeconds{client.Driver().Clock().UtcNow().ToUnixTimeSeconds()};

    LeagueLoopback() {
        client.lobbyScreen = true;
        Views::LeaderboardIconView::ResetRunFlags();
        Leagues().SetClock([this] { return clientSeconds.load(); });
    }
    ~LeagueLoopback() { Views::LeaderboardIconView::ResetRunFlags(); }
    Backend::LeagueArea& Leagues() { return backend.Area<Backend::LeagueArea>(); }
    std::string Tail() { return Testing::RoundLoopbackClient::Tail(log); }
};

TEST(LeagueLoopbackTests, TheLobbysIconCountsDownAndOpensThePopUpAfterThePendingLeagueChange) {
    LeagueLoopback t;
    Testing::RoundLoopbackClient& client = t.client;
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); })) << t.Tail();
    Views::LeaderboardIconView* icon = nullptr;
    ASSERT_TRUE(client.RunUntil([&] {
        icon = client.app.world.FindObjectOfType<Views::LeaderboardIconView>();
        return icon != nullptr;
    })) << t.Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    EXPECT_TRUE(icon->_activeState->ActiveSelf());
    EXPECT_FALSE(icon->_lockedState->ActiveSelf());
    EXPECT_EQ(icon->_eventIconActiveTimer->_timerText->Text(), "1d 23h") << "the week ends in two days";
    EXPECT_TRUE(icon->_eventIconActiveTimer->IsTimerActive());
    client.Shoot("league-lobby-icon", "room");

    t.Leagues().AddLeagueChangeReward(Api::league_silver, 2, 4500);
    icon->_openPopupButton->OnClick().Raise();
    ASSERT_TRUE(client.RunUntil([&] { return OpenPopUp<Views::LeaderboardRewardPopUpView>(client) != nullptr; }))
        << t.Tail();
    Views::LeaderboardRewardPopUpView& change = *OpenPopUp<Views::LeaderboardRewardPopUpView>(client);
    EXPECT_EQ(change._changeLeagueText->Text(), "Welcome to the GOLD LEAGUE!");
    EXPECT_TRUE(OpenPopUp<Views::LeaderboardPopUpView>(client) == nullptr) << "the league change comes first";
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    change._confirmButton->OnClick().Raise();

    ASSERT_TRUE(client.RunUntil([&] { return OpenPopUp<Views::LeaderboardPopUpView>(client) != nullptr; }, 1200))
        << t.Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    Views::LeaderboardPopUpView& popUp = *OpenPopUp<Views::LeaderboardPopUpView>(client);
    EXPECT_EQ(popUp.CurrentLeagueView(), Api::league_gold);
    EXPECT_EQ(popUp._currentUserItem->_place->Text(), "12");
    EXPECT_EQ(popUp.PlayerEntryIndex(), 11) << "places 1 to 10, a spacer, then the player";
    client.Shoot("league-popup-from-lobby", "room");

    const std::vector<std::string> asked = t.Leagues().Requests();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "/leaderboard"), 1);
    EXPECT_FALSE(t.backend.RequestsTo("/rewards/").empty());
    EXPECT_EQ(t.backend.UnknownRequests(), std::vector<std::string>{});
}

TEST(LeagueLoopbackTests, AWonRoundsLeaguePointsFlyToTheIconsCopy) {
    LeagueLoopback t;
    Testing::RoundLoopbackClient& client = t.client;
    const auto in = [&client](double seconds) {
        return (client.Driver().Clock().UtcNow() + Core::TimeSpan::FromSeconds(seconds)).ToIsoString();
    };
    t.backend.Room().ScheduleRound(in(30));
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); })) << t.Tail();
    ASSERT_TRUE(client.RunUntil([&] { return client.app.world.FindObjectOfType<Views::LeaderboardIconView>() != nullptr; }))
        << t.Tail();
    client.Navigator()->PlayGame(client.BackendRoom());
    ASSERT_TRUE(client.RunUntil([&] { return client.Round() != nullptr && client.Round()->RoundId(); })) << t.Tail();
    Rx::CompositeDisposable purchase;
    purchase.Add(client.Round()->PurchaseCardPackage(0, false, false, false).Subscribe([](const Rx::Unit&) {}));
    ASSERT_TRUE(client.RunUntil([&] { return client.Round()->Cards().Count() > 0; })) << t.Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(31));
    const Api::Card first = t.backend.Room().Cards()[0];
    for (int cell = 0; cell < 5; ++cell) {
        const int before = client.Round()->BallCalls().Count();
        t.backend.Room().CallBall(first.cells(cell));
        ASSERT_TRUE(client.PumpUntil([&] { return client.Round()->BallCalls().Count() > before; })) << t.Tail();
        client.Round()->DaubCell(0, cell);
        client.RunFor(Core::TimeSpan::FromSeconds(3));
    }
    ASSERT_TRUE(client.TapBingoButton(0));
    ASSERT_TRUE(client.RunUntil([&] { return client.Round()->Cards()[0]->CardPlace() > 0; })) << t.Tail();
    t.backend.Room().FinishRound({{"Guest 1", 1, 1200}, {"Bob", 2, 600}}, in(40));

    using Popup = Application::Views::RoundRewardPopupView;
    ASSERT_TRUE(client.RunUntil([&] { return OpenPopUp<Popup>(client) != nullptr; }, 1200)) << t.Tail();
    Popup& reward = *OpenPopUp<Popup>(client);
    ASSERT_TRUE(client.RunUntil([&] { return reward._confirmButton->Object().ActiveSelf(); }, 300)) << t.Tail();
    Views::FlyingTokenLeaderboardIconView* copy =
        client.app.world.FindObjectOfType<Views::FlyingTokenLeaderboardIconView>(true);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->Object().ActiveSelf()) << "hidden until points land";
    reward._confirmButton->OnClick().Raise();
    bool landed = false;
    ASSERT_TRUE(client.RunUntil(
        [&] {
            landed = landed || copy->Object().ActiveSelf();
            return landed && OpenPopUp<Popup>(client) == nullptr;
        },
        900))
        << t.Tail();
    EXPECT_TRUE(landed) << "the league points flew to the copy";
    EXPECT_EQ(t.backend.UnknownRequests(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Tovak::RoundLoopback
