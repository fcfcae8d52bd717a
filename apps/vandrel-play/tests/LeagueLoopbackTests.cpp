// The leagues end to end on the loopback back end: the lobby's league icon counting down and opening the
// league pop-up after a pending league change, a won round's league points flying to the icon's copy, and
// the league tutorial of a player's first points, from a round in a room and from the lobby's pop-ups.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "apps/vandrel-play/UiScreenPoints.h"
#include "apps/vandrel-play/probes/LobbyProbe.h"
#include "apps/vandrel-play/probes/ProbeScope.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/BackendState.h"
#include "backend/areas/LeagueArea.h"
#include "backend/areas/RoomArea.h"
#include "economy/views/round/RoundRewardPopupView.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/popups/GenericPopUpView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/enums.pb.h"
#include "room/contracts/ILeaderboardService.h"
#include "room/views/leagues/FlyingTokenLeaderboardIconView.h"
#include "room/views/leagues/LeaderboardIconView.h"
#include "room/views/leagues/LeaderboardPopUpView.h"
#include "room/views/leagues/LeaderboardRewardPopUpView.h"

namespace Tovak::RoundLoopback {
namespace {

using Framework::ApplicationState;
namespace Views = Application::Views;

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
    std::string In(double seconds) {
        return (client.Driver().Clock().UtcNow() + Core::TimeSpan::FromSeconds(seconds)).ToIsoString();
    }
    // A new player in the lobby with the league icon up, a round scheduled 30 s on.
    void StartInTheLobby() {
        backend.Room().ScheduleRound(In(30));
        client.Start();
        ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby) && Icon() != nullptr; }))
            << Tail();
    }
    std::shared_ptr<Application::ILeaderboardService> LeagueService() {
        Di::Context* session = client.app.project->Scenes().ContextOf(*client.OverlayScene());
        return session->Container().Resolve<Application::ILeaderboardService>();
    }
    Views::LeaderboardIconView* Icon() { return client.app.world.FindObjectOfType<Views::LeaderboardIconView>(); }
    // Into the back end's room, a round won there, and its end with the player first, which opens the
    // round's reward pop-up.
    void WinARound() {
        ASSERT_NO_FATAL_FAILURE(client.PlayAndWinARound()) << Tail();
        backend.Room().FinishRound({{"Guest 1", 1, 1200}, {"Bob", 2, 600}}, In(40));
        ASSERT_TRUE(client.RunUntil([&] { return client.OpenPopUp<RoundReward>() != nullptr; }, 1200)) << Tail();
    }
    // Collects the open round reward once its collect button shows.
    void CollectTheRoundReward() {
        RoundReward& reward = *client.OpenPopUp<RoundReward>();
        ASSERT_TRUE(client.RunUntil([&] { return reward._confirmButton->Object().ActiveSelf(); }, 300)) << Tail();
        reward._confirmButton->OnClick().Raise();
    }
    // The lobby's pop-ups closed as they come, once no round reward is open.
    void CloseTheLobbysPopUps() {
        client.watch = [this] {
            if (client.OpenPopUp<RoundReward>() != nullptr) {
                return;
            }
            for (Framework::GenericPopUpView* popUp : client.OpenPopUps()) {
                popUp->Close();
            }
        };
    }
    // The league tutorial of a player's first points: the hand a second after the last pop-up has closed
    // (when the trigger came with pop-ups open), then the league pop-up opening by itself three seconds
    // later with its info panel, the flag stored.
    void ExpectTheTutorialToRun(bool handAfterThePopUps) {
        bool handOverAPopUp = false;
        ASSERT_TRUE(client.RunUntil(
            [&] {
                Views::LeaderboardIconView* icon = Icon();
                const bool hand = icon != nullptr && icon->_handAnimation->ActiveSelf();
                handOverAPopUp = handOverAPopUp || (hand && !client.OpenPopUps().empty());
                return hand;
            },
            1200))
            << Tail();
        if (handAfterThePopUps) {
            EXPECT_FALSE(handOverAPopUp) << "the hand waits for every pop-up to close";
        }
        EXPECT_EQ(client.OpenPopUp<Views::LeaderboardPopUpView>(), nullptr);
        client.RunFor(Core::TimeSpan::FromSeconds(2.5));
        EXPECT_EQ(client.OpenPopUp<Views::LeaderboardPopUpView>(), nullptr) << "three seconds after the hand";
        ASSERT_TRUE(client.RunUntil([&] { return client.OpenPopUp<Views::LeaderboardPopUpView>() != nullptr; }, 600))
            << Tail();
        client.RunFor(Core::TimeSpan::FromSeconds(1));
        Views::LeaderboardPopUpView& popUp = *client.OpenPopUp<Views::LeaderboardPopUpView>();
        EXPECT_EQ(popUp._infoPopupAnimator->GetInteger("state"), 1) << "the info panel opens for the tutorial";
        EXPECT_FALSE(LeagueService()->IsNeedToShowTutorial());
    }

    using RoundReward = Application::Views::RoundRewardPopupView;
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
    ASSERT_TRUE(client.RunUntil([&] { return client.OpenPopUp<Views::LeaderboardRewardPopUpView>() != nullptr; }))
        << t.Tail();
    Views::LeaderboardRewardPopUpView& change = *client.OpenPopUp<Views::LeaderboardRewardPopUpView>();
    EXPECT_EQ(change._changeLeagueText->Text(), "Welcome to the GOLD LEAGUE!");
    EXPECT_TRUE(client.OpenPopUp<Views::LeaderboardPopUpView>() == nullptr) << "the league change comes first";
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    change._confirmButton->OnClick().Raise();

    ASSERT_TRUE(client.RunUntil([&] { return client.OpenPopUp<Views::LeaderboardPopUpView>() != nullptr; }, 1200))
        << t.Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    Views::LeaderboardPopUpView& popUp = *client.OpenPopUp<Views::LeaderboardPopUpView>();
    EXPECT_EQ(popUp.CurrentLeagueView(), Api::league_gold);
    EXPECT_EQ(popUp._currentUserItem->_place->Text(), "12");
    EXPECT_EQ(popUp.PlayerEntryIndex(), 11) << "places 1 to 10, a spacer, then the player";
    client.Shoot("league-popup-from-lobby", "room");

    const std::vector<std::string> asked = t.Leagues().Requests();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "/leaderboard"), 1);
    EXPECT_FALSE(t.backend.RequestsTo("/rewards/").empty());
    EXPECT_EQ(t.backend.UnknownRequests(), std::vector<std::string>{});
}

// The league's table over the lobby, closed by a tap on its close button: that tap stays on the table (the
// lobby's room card under it is not entered), and the next tap, once the table says it is closed, reaches
// the room card.
TEST(LeagueLoopbackTests, TheTapThatClosesTheTableStaysOnItAndTheNextReachesTheRoomCard) {
    LeagueLoopback t;
    Testing::RoundLoopbackClient& client = t.client;
    ASSERT_NO_FATAL_FAILURE(t.StartInTheLobby());
    client.RunFor(Core::TimeSpan::FromSeconds(2));
    t.Icon()->_openPopupButton->OnClick().Raise();
    ASSERT_TRUE(
        client.RunUntil([&] { return client.OpenPopUp<Views::LeaderboardPopUpView>() != nullptr; }, 1200))
        << t.Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    Views::LeaderboardPopUpView& table = *client.OpenPopUp<Views::LeaderboardPopUpView>();
    const Play::LobbyProbe lobby({client.app.world, *client.app.project});
    const std::optional<Engine::Vector2> card = lobby.RoomCardButton(t.backend.GameId());
    ASSERT_TRUE(card.has_value()) << "the room card lies under the table";
    const std::optional<Engine::Vector2> close = Play::UiScreenPoint(*table._closeButton);
    ASSERT_TRUE(close.has_value());
    client.TapAt({close->x, close->y, 0});
    EXPECT_EQ(client.OpenPopUp<Views::LeaderboardPopUpView>(), nullptr) << "the tap closes the table";
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    EXPECT_TRUE(client.InState(ApplicationState::Lobby)) << "the closing tap stays on the table";

    // Opened again, closed, and the room card tapped at once.
    t.Icon()->_openPopupButton->OnClick().Raise();
    ASSERT_TRUE(
        client.RunUntil([&] { return client.OpenPopUp<Views::LeaderboardPopUpView>() != nullptr; }, 1200))
        << t.Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    client.TapAt({close->x, close->y, 0});
    ASSERT_EQ(client.OpenPopUp<Views::LeaderboardPopUpView>(), nullptr);
    const std::optional<Engine::Vector2> cardNow = lobby.RoomCardButton(t.backend.GameId());
    ASSERT_TRUE(cardNow.has_value());
    client.TapAt({cardNow->x, cardNow->y, 0});
    EXPECT_TRUE(client.RunUntil([&] { return !client.InState(ApplicationState::Lobby); }, 120))
        << "the room card took the tap after the table closed";
}

TEST(LeagueLoopbackTests, AWonRoundsLeaguePointsFlyToTheIconsCopy) {
    LeagueLoopback t;
    Testing::RoundLoopbackClient& client = t.client;
    ASSERT_NO_FATAL_FAILURE(t.StartInTheLobby());
    ASSERT_NO_FATAL_FAILURE(t.WinARound());
    LeagueLoopback::RoundReward& reward = *client.OpenPopUp<LeagueLoopback::RoundReward>();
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
            return landed && client.OpenPopUp<LeagueLoopback::RoundReward>() == nullptr;
        },
        900))
        << t.Tail();
    EXPECT_TRUE(landed) << "the league points flew to the copy";
    EXPECT_EQ(t.backend.UnknownRequests(), std::vector<std::string>{});
}

// A new player's first won round: the round reward's league tile tells the league of the points, which
// raises the tutorial's trigger in the room, where no league icon is; back in the lobby the icon runs it.
TEST(LeagueLoopbackTests, ANewPlayersFirstWonRoundStartsTheLeagueTutorialBackInTheLobby) {
    LeagueLoopback t;
    Testing::RoundLoopbackClient& client = t.client;
    ASSERT_NO_FATAL_FAILURE(t.StartInTheLobby());
    EXPECT_TRUE(t.LeagueService()->IsNeedToShowTutorial());
    ASSERT_NO_FATAL_FAILURE(t.WinARound());
    ASSERT_NO_FATAL_FAILURE(t.CollectTheRoundReward());
    ASSERT_TRUE(client.RunUntil([&] { return t.LeagueService()->IsTutorialTriggered(); }, 900)) << t.Tail();
    EXPECT_EQ(t.Icon(), nullptr) << "no league icon in the room";

    client.Navigator()->BackToLobby();
    t.CloseTheLobbysPopUps();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby) && t.Icon() != nullptr; }))
        << t.Tail();
    // The lobby's own pop-ups may open after the icon has started; the league pop-up waits for its turn.
    ASSERT_NO_FATAL_FAILURE(t.ExpectTheTutorialToRun(false));
    client.watch = nullptr;
    client.Shoot("league-tutorial-after-first-round", "room");
    EXPECT_EQ(t.backend.UnknownRequests(), std::vector<std::string>{});
}

// A returning player whose won round is still pending: the lobby's reward sequence shows its reward under
// the league icon; the tutorial waits for that pop-up and the ones after it to close.
TEST(LeagueLoopbackTests, TheIconsTutorialWaitsForTheLobbysPopUpsAfterAPendingRoundsPoints) {
    LeagueLoopback t;
    Testing::RoundLoopbackClient& client = t.client;
    {
        std::lock_guard lock(t.backend.State().mutex);
        t.backend.State().player.roundsPlayed = 3;
        t.backend.State().roundWins.push_back(Backend::RoundWin{"earlier-round", 1, 9, 1200});
    }
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] {
        return client.InState(ApplicationState::Lobby) && t.Icon() != nullptr &&
               client.OpenPopUp<LeagueLoopback::RoundReward>() != nullptr;
    }, 3000))
        << t.Tail();
    ASSERT_NO_FATAL_FAILURE(t.CollectTheRoundReward());
    t.CloseTheLobbysPopUps();
    ASSERT_NO_FATAL_FAILURE(t.ExpectTheTutorialToRun(true));
    client.watch = nullptr;
    EXPECT_EQ(t.backend.UnknownRequests(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Tovak::RoundLoopback
