/*
 * Runs the mock show games on a test clock, first through the room's show-game service and then
 * with the back ends alone. ShowScene opens a scene, finds the service and lets ShowTimeline
 * listen to both sides, so a notification and the step it leads to are timed on one scale; the
 * tests move from screenshot to screenshot and then compare the times. BackEnd starts a back end
 * from a seed without that service, to check its draws, its replies to answers and its end. The
 * last test checks which games the installer binds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "mocks/scenes/showgames/MockShowGameMonoInstaller.h"
#include "mocks/scenes/showgames/MockShowGameScenes.h"
#include "mocks/scenes/showgames/MockTriviaGameApiService.h"
#include "mocks/scenes/showgames/MockWheelGameApiService.h"
#include "mocks/scenes/tests/MockSceneFixture.h"
#include "net/IShowGameApiService.h"
#include "platform/core/Random.h"
#include "platform/di/Context.h"
#include "platform/engine/testing/SceneFixture.h"
#include "protocol/api/LiveShowGameNotification.pb.h"
#include "protocol/api/LiveShowGameResultNotification.pb.h"
#include "protocol/api/LiveShowGameWinnersNotification.pb.h"
#include "room/views/showgames/ShowGameService.h"

namespace Tovak::Mock {
namespace {

using Core::TimeSpan;
using ShowGames::Mock::AMockShowGameApiService;
using ShowGames::Mock::MockTriviaGameApiService;
using ShowGames::Mock::MockWheelGameApiService;

// Every notification of the back end and every step of the room's show-game service, each under its name
// and its number of occurrence ("unlock#2"), at its time from the back end's first notification.
struct ShowTimeline {
    // Seconds by numbered name; the second wheel, for example, is stored as "wheel#2".
    std::map<std::string, double> at;
    std::vector<std::shared_ptr<Api::LiveShowGameNotification>> games;
    std::shared_ptr<Api::LiveShowGameWinnersNotification> winners;
    std::vector<Core::EventConnection> connections;
    // Empty until the first Note, which sets the zero of the scale.
    std::optional<Core::DateTime> start;
    // Has to be set before the first event arrives, because Note and Elapsed call it without a
    // check; OpenShow sets it ahead of Watch.
    std::function<Core::DateTime()> now;

    // Counts upwards to the first free number, so a repeated event gets an entry of its own and
    // never overwrites an earlier time. The first event noted reads the clock as its start and so
    // lands at or next to 0.
    void Note(const std::string& name) {
        if (!start) {
            start = now();
        }
        int occurrence = 1;
        while (at.count(name + "#" + std::to_string(occurrence)) != 0) {
            ++occurrence;
        }
        at[name + "#" + std::to_string(occurrence)] = (now() - *start).TotalSeconds();
    }
    // Listens to the back end under plain names and to the service under names for what it shows,
    // so the delay between the two can be read off. The handlers capture this, so the timeline
    // must not be moved or copied once it is watching.
    void Watch(Net::IShowGameApiService& api, Application::Views::ShowGameService& service) {
        connections.push_back(api.ShowGameTriggered().Connect([this](const auto& game) {
            games.push_back(game);
            // Any game that is not trivia is noted as a wheel.
            Note(game->id() == Api::trivia ? "trivia" : "wheel");
        }));
        connections.push_back(api.ShowGameCompleted().Connect([this](const auto&) { Note("result"); }));
        connections.push_back(api.ShowGameRewarded().Connect([this](const auto& list) {
            winners = list;
            Note("winners");
        }));
        connections.push_back(service.ShowGameTriggered().Connect([this](const auto&) { Note("shown"); }));
        connections.push_back(service.UnlockGame().Connect([this] { Note("unlock"); }));
        connections.push_back(service.LockGame().Connect([this] { Note("lock"); }));
        connections.push_back(
            service.ShowGameCompleted().Connect([this](const auto&) { Note("result shown"); }));
        connections.push_back(service.HideGame().Connect([this] { Note("hidden"); }));
        connections.push_back(
            service.ShowGameRewarded().Connect([this](const auto&) { Note("winners shown"); }));
    }
    // Returns -1 before the first event, so a wait for 0 s or later cannot end until the show has
    // begun.
    double Elapsed() const { return start ? (now() - *start).TotalSeconds() : -1; }
};

struct ShowScene : MockSceneFixture {
    ShowTimeline timeline;
    // Points at a component found in the scene and is not owned here; null until OpenShow finds
    // one.
    Application::Views::ShowGameService* service = nullptr;

    // The scene has to be open before its roots can be searched and its container asked for the
    // back end. A failed ASSERT here leaves only this method, not the test that called it.
    void OpenShow(std::string_view address) {
        Open(address);
        for (Engine::SceneObject* root : scene->Roots()) {
            // The first service found is kept, and later roots are no longer searched.
            if (service == nullptr) {
                service = root->GetComponentInChildren<Application::Views::ShowGameService>(true);
            }
        }
        ASSERT_NE(service, nullptr);
        timeline.now = [this] { return driver.Clock().UtcNow(); };
        timeline.Watch(*SceneContainer().Resolve<Net::IShowGameApiService>(), *service);
    }
    // Runs until the given time after the first notification, then draws the screen under the name.
    void ShootAt(double seconds, const char* name) {
        // The clock only moves forward, so a test has to ask for its shots in rising order; for a
        // time already passed, the screen would be drawn as it is now. The run also has a limit,
        // so a show that never starts fails here and does not hang.
        ASSERT_TRUE(driver.RunUntil([&] { return timeline.Elapsed() >= seconds; }, 5000));
        Shoot(name);
    }
    void ExpectTimes(const std::map<std::string, double>& expected) {
        for (const auto& [name, seconds] : expected) {
            // The name is checked before it is read, because operator[] on the map would add a
            // missing one with the value 0, and an event expected at 0 would then pass without
            // ever having come. Names that were not asked for go unnoticed here, so the tests
            // check unwanted events on their own.
            ASSERT_EQ(timeline.at.count(name), 1U)
                << name << " never came: " << ::testing::PrintToString(timeline.at);
            EXPECT_NEAR(timeline.at[name], seconds, 0.05) << name;
        }
    }
};

// The question shows 2 s after it arrives, its answers open from 7 s until the result arrives at 12 s (the
// result ends the question's chain, so its lock at 12 s never comes) and shows until 17 s; the players' wheel
// arrives at 20 s and the winners at 42 s, each shown 2 s later.
TEST(ShowGameMocksTest, TheTriviaShowRunsThroughTheRoomsServiceOnItsTimeline) {
    ShowScene f;
    f.OpenShow(MockShowTriviaSceneName);
    // The shots fall between the steps: 3 s lies after the question is shown at 2 s and before its
    // answers open at 7 s, and 13 s lies after the result at 12 s and before it is hidden at 17 s.
    f.ShootAt(3, "ShowTriviaQuestion.png");
    EXPECT_NE(f.service->ActiveGameInstance(), nullptr);
    f.ShootAt(8, "ShowTriviaAnswersOpen.png");
    f.ShootAt(13, "ShowTriviaResult.png");
    f.ShootAt(24, "ShowTriviaPlayersWheel.png");
    f.ShootAt(45, "ShowTriviaWinners.png");
    EXPECT_NE(f.service->ActiveWinnerInstance(), nullptr);
    // Nothing new is due at 60 s. The long wait after the winners at 44 s gives a repeated event
    // time to show up before the counts below are checked.
    f.ShootAt(60, "ShowTriviaEnd.png");
    f.ExpectTimes({{"trivia#1", 0},
                   {"shown#1", 2},
                   {"unlock#1", 7},
                   {"result#1", 12},
                   {"result shown#1", 12},
                   {"hidden#1", 17},
                   {"wheel#1", 20},
                   {"shown#2", 22},
                   {"winners#1", 42},
                   {"winners shown#1", 44}});
    // Each count is 0 or 1, so a sum of 0 means that none of the four came twice.
    EXPECT_EQ(f.timeline.at.count("result#2") + f.timeline.at.count("winners#2") +
                  f.timeline.at.count("trivia#2") + f.timeline.at.count("wheel#2"),
              0U);
    ASSERT_EQ(f.timeline.games.size(), 2U);
    EXPECT_EQ(f.timeline.games[0]->trivia_game_data().question(), "What is my favorite sportscar?");
    EXPECT_EQ(f.timeline.games[1]->wheel_game_data().wheel_type(), Api::wheel_type_players);
    EXPECT_EQ(f.timeline.games[1]->wheel_game_data().players_wheel().wheel_items_size(), 12);
    ASSERT_NE(f.timeline.winners, nullptr);
    // The number of winners is drawn, so only its range is checked here; the test over many seeds
    // checks that both ends are reached.
    EXPECT_GE(f.timeline.winners->winners_size(), 3);
    EXPECT_LE(f.timeline.winners->winners_size(), 10);
}

// The cash wheel turns from 1 s, the players' wheel arrives at 10 s and turns from 11 s, one winner at 18 s.
TEST(ShowGameMocksTest, TheWheelShowRunsThroughTheRoomsServiceOnItsTimeline) {
    ShowScene f;
    f.OpenShow(MockShowWheelSceneName);
    f.ShootAt(3, "ShowWheelCash.png");
    f.ShootAt(13, "ShowWheelPlayers.png");
    f.ShootAt(20, "ShowWheelWinner.png");
    // The last expected step is at 19 s, which leaves 11 s in which a late lock would still be
    // noted.
    f.ShootAt(30, "ShowWheelEnd.png");
    f.ExpectTimes({{"wheel#1", 0},
                   {"shown#1", 1},
                   {"wheel#2", 10},
                   {"shown#2", 11},
                   {"winners#1", 18},
                   {"winners shown#1", 19}});
    EXPECT_EQ(f.timeline.at.count("lock#1"), 0U) << "a wheel is never locked";
    ASSERT_EQ(f.timeline.games.size(), 2U);
    EXPECT_EQ(f.timeline.games[0]->wheel_game_data().wheel_type(), Api::wheel_type_cash);
    EXPECT_EQ(f.timeline.games[1]->wheel_game_data().wheel_type(), Api::wheel_type_players);
    ASSERT_NE(f.timeline.winners, nullptr);
    EXPECT_EQ(f.timeline.winners->winners_size(), 1);
}

// The back ends alone, on a manual clock.
struct BackEnd {
    Engine::Testing::SceneFixture f;

    // Makes a back end with its own random source and initialises it. Handlers added after this
    // returns still hear the first notification, because that one comes only when the driver moves
    // the clock.
    template <class T>
    std::shared_ptr<T> Start(std::uint64_t seed) {
        auto api = std::make_shared<T>(std::make_shared<Core::Random>(seed));
        api->Initialize();
        return api;
    }
};

// Shared by winners and wheel players, whose fields are named differently, so the values are
// passed one by one. The picture has to match the pattern as a whole, with a number from 1 to 7 at
// its end.
void ExpectCannedPlayer(int level, Api::ItemId frame, const std::string& picture, const std::string& name) {
    EXPECT_GE(level, 1);
    EXPECT_LE(level, 31);
    EXPECT_EQ(frame, Api::PlayerFrameWhite);
    EXPECT_THAT(picture, ::testing::MatchesRegex("profile://[1-7]"));
    EXPECT_THAT(AMockShowGameApiService::_names, ::testing::Contains(name));
}

TEST(ShowGameMocksTest, EveryDrawIsCannedWhateverTheSeed) {
    const std::set<std::string> labels{"$1", "$25", "$399", "$4,500", "$99,999"};
    std::set<int> winnerCounts;
    int sharedJackpotWedges = 0;
    // The seeds are fixed, so each run makes the same draws and a failure can be repeated.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        BackEnd b;
        auto trivia = b.Start<MockTriviaGameApiService>(seed);
        auto wheel = b.Start<MockWheelGameApiService>(seed);
        std::vector<std::shared_ptr<Api::LiveShowGameNotification>> games;
        std::vector<std::shared_ptr<Api::LiveShowGameWinnersNotification>> lists;
        // The casts give both entries one type, which a braced list in a range-for needs.
        for (Net::IShowGameApiService* api : {static_cast<Net::IShowGameApiService*>(trivia.get()),
                                              static_cast<Net::IShowGameApiService*>(wheel.get())}) {
            (void)api->ShowGameTriggered().Add([&](const auto& game) { games.push_back(game); });
            (void)api->ShowGameRewarded().Add([&](const auto& list) { lists.push_back(list); });
        }
        // The trivia winners come at 42 s, the last event of the two shows, so 43 s cover
        // everything.
        b.f.driver.RunFor(TimeSpan::FromSeconds(43));
        // Two games from each back end: a question and a players' wheel from the trivia, a cash
        // wheel and a players' wheel from the wheel show.
        ASSERT_EQ(games.size(), 4U);
        ASSERT_EQ(lists.size(), 2U);
        for (const auto& list : lists) {
            for (const Api::RewardWinner& winner : list->winners()) {
                ExpectCannedPlayer(winner.player_level(), winner.frame(), winner.profile_picture(),
                                   winner.display_name());
                ASSERT_EQ(winner.rewards_size(), 1);
                EXPECT_EQ(winner.rewards(0).item_id(), Api::Coins);
                EXPECT_EQ(winner.rewards(0).amount(), 10000);
            }
        }
        // The two lists are told apart by their id and not by their place, so the check does not
        // rest on which show ends first.
        winnerCounts.insert(lists[0]->id() == Api::trivia ? lists[0]->winners_size()
                                                          : lists[1]->winners_size());
        const auto& wheelWinners = lists[0]->id() == Api::trivia ? lists[1] : lists[0];
        EXPECT_EQ(wheelWinners->winners_size(), 1);
        for (const auto& game : games) {
            if (!game->has_wheel_game_data()) {
                // Skips the question; the three wheels of each seed are checked below.
                continue;
            }
            const Api::WheelGameData& data = game->wheel_game_data();
            EXPECT_GE(data.winning_index(), 0);
            EXPECT_LT(data.winning_index(), 12);
            if (data.wheel_type() == Api::wheel_type_players) {
                ASSERT_EQ(data.players_wheel().wheel_items_size(), 12);
                for (int i = 0; i < 12; ++i) {
                    const Api::WheelPlayerItem& item = data.players_wheel().wheel_items(i);
                    EXPECT_EQ(item.index(), i);
                    ExpectCannedPlayer(item.level(), item.frame(), item.profile_picture(),
                                       item.player_name());
                }
                continue;
            }
            // Only a cash wheel gets this far, since the players' wheel has already gone on to the
            // next game.
            ASSERT_EQ(data.cash_wheel().wheel_items_size(), 12);
            int jackpots = 0;
            int bigWins = 0;
            for (int i = 0; i < 12; ++i) {
                const Api::WheelCashItem& item = data.cash_wheel().wheel_items(i);
                EXPECT_EQ(item.index(), i);
                EXPECT_EQ(labels.count(item.reward()), 1U) << item.reward();
                // The prize of a wedge is carried by its label alone; the amount stays 0.
                EXPECT_EQ(item.amount(), 0);
                jackpots += item.jackpot() ? 1 : 0;
                bigWins += item.big_win() ? 1 : 0;
                sharedJackpotWedges += item.jackpot() && item.big_win() ? 1 : 0;
            }
            EXPECT_EQ(jackpots, 1);
            EXPECT_EQ(bigWins, 1);
        }
        // Both back ends are ended while the lists their handlers write to still exist.
        trivia->Dispose();
        wheel->Dispose();
    }
    // The set is sorted, so its first and last entries are the smallest and largest counts: over
    // the 40 seeds both 3 and 10 have to turn up, and nothing outside them.
    EXPECT_EQ(*winnerCounts.begin(), 3);
    EXPECT_EQ(*winnerCounts.rbegin(), 10);
    EXPECT_GT(sharedJackpotWedges, 0) << "the jackpot and the big win may share a wedge";
}

TEST(ShowGameMocksTest, AnswersGoNowhereAndAnEndedBackEndRaisesNothingMore) {
    BackEnd b;
    auto trivia = b.Start<MockTriviaGameApiService>(7);
    std::vector<std::string> seen;
    (void)trivia->ShowGameTriggered().Add([&](const auto&) { seen.push_back("triggered"); });
    (void)trivia->ShowGameCompleted().Add([&](const auto& result) {
        seen.push_back("result " + std::to_string(result->trivia_game_data().correct_answer()));
    });
    (void)trivia->ShowGameRewarded().Add([&](const auto&) { seen.push_back("winners"); });
    // One step delivers the question, so the answers below are sent while a game is running.
    b.f.driver.Step();
    // Each answer is taken alike, even 9: one value and a completion during Subscribe, with no
    // event raised.
    for (int answer : {0, 1, 2, 9}) {
        int values = 0;
        bool completed = false;
        Rx::Disposable sent = trivia->SendShowGameAnswer("game", "round", answer)
                                  .Subscribe([&](const Rx::Unit&) { ++values; }, [](std::exception_ptr) {},
                                             [&] { completed = true; });
        EXPECT_EQ(values, 1);
        EXPECT_TRUE(completed);
    }
    // Passes the result at 12 s but not the players' wheel at 20 s. The back end is ended in
    // between, and the further 40 s would cover both the wheel and the winners at 42 s.
    b.f.driver.RunFor(TimeSpan::FromSeconds(13));
    trivia->Dispose();
    b.f.driver.RunFor(TimeSpan::FromSeconds(40));
    EXPECT_EQ(seen, (std::vector<std::string>{"triggered", "result 2"}));
}

TEST(ShowGameMocksTest, TheInstallerBindsABackEndForTriviaAndTheWheelOnly) {
    for (const auto& [id, bound] : {std::pair{Api::no_show_game, false}, std::pair{Api::trivia, true},
                                    std::pair{Api::show_game_wheel, true}}) {
        // A scene and a container for each id, so a binding made for one game cannot be found when
        // the next is checked.
        Engine::Testing::SceneFixture f;
        std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Show");
        MockShowGameMonoInstaller installer(f.scene, std::make_shared<Core::Random>(1));
        // Set before Install, which is when the installer decides what to bind.
        installer._showGameId = id;
        context->Container().Install(installer);
        EXPECT_EQ(context->Container().HasBinding<Net::IShowGameApiService>(), bound) << id;
    }
}

}  // namespace
}  // namespace Tovak::Mock
