/*
 * Checks when the show-game service makes, starts and destroys its views and in which order it
 * calls its neighbours. Recording templates stand in for the real views, and watchers on the
 * service's events write into the same journal as the fakes. The parameterized table compares
 * whole timelines frame by frame; the single tests after it read counters, active instances or the
 * raw journal for things the timeline leaves out. Times are simulated at 60 frames a second, so
 * moving a call by a single frame inside the service changes the expected lists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/logging/testing/LogCapture.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/rx/Observable.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/LiveShowGameNotification.pb.h"
#include "protocol/api/LiveShowGameResultNotification.pb.h"
#include "protocol/api/LiveShowGameWinnersNotification.pb.h"
#include "room/contracts/IShowGameViewModel.h"
#include "room/views/tests/ShowGameFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Views::ShowGameService;

// A show-game view that writes "+game" when made, "game started" at its start step, "game saw Triggered"
// for each game it is shown, and "-game" when destroyed.
class FakeShowGameView final : public Views::AShowGameView {
public:
    std::string name;
    std::shared_ptr<std::vector<std::string>> journal;

protected:
    // Runs for the copies the service makes, not for the template: name and journal are set after
    // AddComponent, and this method needs both.
    void OnCreate() override {
        AShowGameView::OnCreate();
        journal->push_back("+" + name);
    }
    // Connects at the start step and not on creation, so a view sees Triggered only if the service
    // raises it after the view has started. In the first chain the view is made at f1, starts at
    // f2 and sees the event later in f2.
    void OnStart() override {
        AShowGameView::OnStart();
        journal->push_back(name + " started");
        *connection_ = ShowGameViewModel->ShowGameTriggered().Connect(
            [this](const IShowGameViewModel::GameNotification&) {
                journal->push_back(name + " saw Triggered");
            });
    }
    // Drops the connection before the base is torn down, as the handler captures this and must not
    // be called on a destroyed view.
    void OnDestroy() override {
        journal->push_back("-" + name);
        *connection_ = {};
        AShowGameView::OnDestroy();
    }

private:
    // Belongs to a single view, because its handler captures that view; a copy made from the
    // template has to begin with an empty connection of its own.
    Engine::NotCopied<Core::EventConnection> connection_;
};

std::shared_ptr<Engine::SceneTemplate> Recording(const std::string& name,
                                                 const std::shared_ptr<std::vector<std::string>>& journal) {
    // The journal is passed as a shared pointer, so views made from different templates write into
    // one list and their lines keep their true order.
    return Engine::SceneTemplate::Build(name, [&](Engine::SceneObject& root) {
        auto& view = root.AddComponent<FakeShowGameView>();
        view.name = name;
        view.journal = journal;
    });
}

class ShowGameServiceTest : public ::testing::Test, public ShowGameFixture {
public:
    void SetUp() override {
        // The four templates have different names, so a line such as "-wheel winners" tells which
        // view of which game it came from.
        Start({{Api::trivia, true, false, Recording("game", calls), Recording("winners", calls)},
               {Api::show_game_wheel, false, true, Recording("wheel", calls),
                Recording("wheel winners", calls)}});
        // Connected before any view exists, so in the expected lists the watcher's "Triggered"
        // comes ahead of "game saw Triggered". Connecting later would swap the lines.
        watched.push_back(service->ShowGameTriggered().Connect([this](const auto&) { Record("Triggered"); }));
        watched.push_back(service->UnlockGame().Connect([this] { Record("Unlock"); }));
        watched.push_back(service->LockGame().Connect([this] { Record("Lock"); }));
        watched.push_back(service->ShowGameCompleted().Connect([this](const auto&) { Record("Completed"); }));
        watched.push_back(service->ShowGameRewarded().Connect([this](const auto&) { Record("Rewarded"); }));
        watched.push_back(service->HideGame().Connect([this] { Record("Hide"); }));
    }
    // Holds the connections for the whole test. As a member of the derived class it is destroyed
    // before the fixture's destructor disposes the service, so that disposal can't write through
    // these handlers.
    std::vector<Core::EventConnection> watched;
    // The timeline without the lines every step repeats.
    std::vector<std::string> Steps() const {
        std::vector<std::string> kept;
        for (const std::string& line : timeline) {
            // These calls are left out to keep the expected lists short. The test of the
            // post-tutorial hands checks two of them against the raw journal, with their
            // arguments.
            if (line.find("SetRoundTimerActive") == std::string::npos &&
                line.find("SetIsShowGameActiveNow") == std::string::npos &&
                line.find("SetHandsActive") == std::string::npos) {
                kept.push_back(line);
            }
        }
        return kept;
    }
    // The three overloads choose the api event by the notification's type. Each raises at once, so
    // the service handles it inside the call.
    void Push(const std::shared_ptr<Api::LiveShowGameNotification>& game) {
        api->showGameTriggered.Raise(game);
    }
    void Push(const std::shared_ptr<Api::LiveShowGameResultNotification>& result) {
        api->showGameCompleted.Raise(result);
    }
    void Push(const std::shared_ptr<Api::LiveShowGameWinnersNotification>& winners) {
        api->showGameRewarded.Raise(winners);
    }
};

struct ChainCase {
    const char* name;
    int frames;
    // Gets the test as an argument because the table is built before any fixture exists. The
    // notifications are made inside the actions, so their times count from the clock at that
    // frame.
    std::function<std::map<int, std::function<void()>>(ShowGameServiceTest&)> script;
    std::vector<std::string> expected;
};

class ShowGameChains : public ShowGameServiceTest, public ::testing::WithParamInterface<ChainCase> {};

// Notifications arrive just before the frame of their number; at 60 frames a second, 3 s is 180 frames.
TEST_P(ShowGameChains, RunFrameByFrameOnTheGameClock) {
    const ChainCase& c = GetParam();
    // The script is called first and only builds the map; its actions run later, inside Frames().
    Frames(c.frames, c.script(*this));
    EXPECT_EQ(Steps(), c.expected);
}

const ChainCase ChainCases[] = {
    {"start past, answers 3 s ahead",
     610,
     [](ShowGameServiceTest& t) -> std::map<int, std::function<void()>> {
         // The view is made in the first step, as the start has passed. Unlock follows the clock:
         // 3 s are 180 frames, and it comes at f182; Lock follows at f602 for the finish at 10 s.
         // The run of 610 frames is just long enough to see it.
         return {{0, [&t] { t.Push(t.Game(Api::trivia, -1, 3, 10)); }}};
     },
     {"f0 PostponeAnimations", "f1 +game", "f2 game started", "f2 HideChatPanel", "f2 Triggered",
      "f2 game saw Triggered", "f182 Unlock", "f602 Lock"}},
    {"answers open before the start: unlocked right after the view shows",
     70,
     [](ShowGameServiceTest& t) -> std::map<int, std::function<void()>> {
         // The start at 1 s is 60 frames, so the view comes at f60 although the answers opened at
         // 0.5 s. Unlock waits until the view has seen Triggered and comes one frame later, at
         // f62.
         return {{0, [&t] { t.Push(t.Game(Api::trivia, 1, 0.5, 10)); }}};
     },
     {"f0 PostponeAnimations", "f60 +game", "f61 game started", "f61 HideChatPanel", "f61 Triggered",
      "f61 game saw Triggered", "f62 Unlock"}},
    {"a result before the finish ends the pending lock",
     700,
     [](ShowGameServiceTest& t) -> std::map<int, std::function<void()>> {
         // Result time is 5 s, or 300 frames, after the push at 100: Completed at f101, Hide at
         // f401, and the view goes 30 frames later at f431. The game's Lock would have been due at
         // f602, inside the 700 frames, and must be missing from the list.
         return {{0, [&t] { t.Push(t.Game(Api::trivia, -1, 1, 10)); }},
                 {100, [&t] { t.Push(t.Result(Api::trivia, 5)); }}};
     },
     {"f0 PostponeAnimations", "f1 +game", "f2 game started", "f2 HideChatPanel", "f2 Triggered",
      "f2 game saw Triggered", "f62 Unlock", "f100 PostponeAnimations", "f101 HideChatPanel",
      "f101 Completed", "f401 ShowChatPanel", "f401 Hide", "f431 TryToUpdateLevelStates", "f431 -game"}},
    {"a second game replaces the chain; the view stays and sees it",
     400,
     [](ShowGameServiceTest& t) -> std::map<int, std::function<void()>> {
         // There is no second "+game": the view is kept and gets Triggered again at f12. The first
         // game's Unlock, due at f182, is gone; the new one comes at f312, which is 10 + 300 + 2.
         return {{0, [&t] { t.Push(t.Game(Api::trivia, -1, 3, 10)); }},
                 {10, [&t] { t.Push(t.Game(Api::trivia, -1, 5, 10)); }}};
     },
     {"f0 PostponeAnimations", "f1 +game", "f2 game started", "f2 HideChatPanel", "f2 Triggered",
      "f2 game saw Triggered", "f10 PostponeAnimations", "f12 HideChatPanel", "f12 Triggered",
      "f12 game saw Triggered", "f312 Unlock"}},
    {"a pop-up open at the start: the view waits for its close, the answers keep their times",
     610,
     [](ShowGameServiceTest& t) -> std::map<int, std::function<void()>> {
         // The view is 120 frames late, yet Unlock stays at f182 and Lock at f602, the same as
         // without a pop-up. The answer times are counted from the notification and not from the
         // view's appearance.
         return {{0,
                  [&t] {
                      t.popUps->anyOpened = true;
                      t.Push(t.Game(Api::trivia, -1, 3, 10));
                  }},
                 {120, [&t] { t.popUps->anyOpened = false; }}};
     },
     {"f0 PostponeAnimations", "f121 +game", "f122 game started", "f122 HideChatPanel", "f122 Triggered",
      "f122 game saw Triggered", "f182 Unlock", "f602 Lock"}},
    {"a pop-up left open past the answers: the view comes at the finish, unlocked and locked at once",
     700,
     [](ShowGameServiceTest& t) -> std::map<int, std::function<void()>> {
         // Nothing closes the pop-up here, so the wait ends by the game's finish, 10 s or 600
         // frames in. Unlock and Lock are both overdue by then and still come in that order, a
         // frame apart, after the view has seen Triggered.
         return {{0, [&t] {
                      t.popUps->anyOpened = true;
                      t.Push(t.Game(Api::trivia, -1, 3, 10));
                  }}};
     },
     {"f0 PostponeAnimations", "f601 +game", "f602 game started", "f602 HideChatPanel", "f602 Triggered",
      "f602 game saw Triggered", "f603 Unlock", "f604 Lock"}},
    {"an overlay and a round pop-up open at the start: the view waits for both to close",
     610,
     [](ShowGameServiceTest& t) -> std::map<int, std::function<void()>> {
         // The overlay closes at 60 and the round pop-up at 120. No view at f61 shows that one
         // closed pop-up is not enough.
         return {{0,
                  [&t] {
                      t.popUps->anyOpened = true;
                      t.roundPopUps->anyOpen = true;
                      t.Push(t.Game(Api::trivia, -1, 3, 10));
                  }},
                 {60, [&t] { t.popUps->anyOpened = false; }},
                 {120, [&t] { t.roundPopUps->anyOpen = false; }}};
     },
     {"f0 PostponeAnimations", "f121 +game", "f122 game started", "f122 HideChatPanel", "f122 Triggered",
      "f122 game saw Triggered", "f182 Unlock", "f602 Lock"}},
    {"a round pop-up left open past the answers: the view comes at the finish anyway",
     700,
     [](ShowGameServiceTest& t) -> std::map<int, std::function<void()>> {
         // Gives the same timeline as the overlay left open: the finish limits the wait for either
         // kind of pop-up.
         return {{0, [&t] {
                      t.roundPopUps->anyOpen = true;
                      t.Push(t.Game(Api::trivia, -1, 3, 10));
                  }}};
     },
     {"f0 PostponeAnimations", "f601 +game", "f602 game started", "f602 HideChatPanel", "f602 Triggered",
      "f602 game saw Triggered", "f603 Unlock", "f604 Lock"}},
    {"a ball call during the winners destroys the view, not the chain",
     400,
     [](ShowGameServiceTest& t) -> std::map<int, std::function<void()>> {
         // The ball call at 30 removes the view at f31, but the closing steps keep their times:
         // Hide at f302 for the 5 s finish, then the level update and rewards at f332. The winner
         // has the fixture's player id, hence FetchRewards.
         return {{0,
                  [&t] {
                      auto winners = t.Winners(Api::trivia, -1, 5);
                      winners->add_winners()->set_player_id("player-7");
                      t.Push(winners);
                  }},
                 {30, [&t] { t.api->ballCalled.Raise(std::make_shared<Api::BallCallNotification>()); }}};
     },
     {"f0 PostponeAnimations", "f1 +winners", "f2 winners started", "f2 HideChatPanel", "f2 Rewarded",
      "f31 -winners", "f302 ShowChatPanel", "f302 Hide", "f332 TryToUpdateLevelStates", "f332 FetchRewards",
      "f332 ShowPendingWheelGameRewards"}},
    {"a finish under 1 s is dropped after it replaced the running chain",
     400,
     [](ShowGameServiceTest& t) -> std::map<int, std::function<void()>> {
         // The second game finishes in 0.9 s. It leaves no line of its own, not even
         // PostponeAnimations, yet the first game's Unlock at f182 is gone too. The view stays up,
         // as the list has no "-game".
         return {{0, [&t] { t.Push(t.Game(Api::trivia, -1, 3, 10)); }},
                 {10, [&t] { t.Push(t.Game(Api::trivia, -1, 0, 0.9)); }}};
     },
     {"f0 PostponeAnimations", "f1 +game", "f2 game started", "f2 HideChatPanel", "f2 Triggered",
      "f2 game saw Triggered"}},
    {"a wheel never locks; winners of another player fetch nothing",
     420,
     [](ShowGameServiceTest& t) -> std::map<int, std::function<void()>> {
         // The wheel's 2 s finish passes at about f122 without a Lock. Its view stays through the
         // winners and goes together with theirs at f352, 30 frames after Hide. The winner is
         // "player-8", so FetchRewards is absent while ShowPendingWheelGameRewards still comes.
         return {{0, [&t] { t.Push(t.Game(Api::show_game_wheel, -1, 0, 2)); }},
                 {200, [&t] {
                      auto winners = t.Winners(Api::show_game_wheel, 0, 2);
                      winners->add_winners()->set_player_id("player-8");
                      t.Push(winners);
                  }}};
     },
     {"f0 PostponeAnimations", "f1 +wheel", "f2 wheel started", "f2 HideChatPanel", "f2 Triggered",
      "f2 wheel saw Triggered", "f3 Unlock", "f200 PostponeAnimations", "f201 +wheel winners",
      "f202 wheel winners started", "f202 HideChatPanel", "f202 Rewarded", "f322 ShowChatPanel", "f322 Hide",
      "f352 TryToUpdateLevelStates", "f352 ShowPendingWheelGameRewards", "f352 -wheel",
      "f352 -wheel winners"}},
    {"a trivia while the wheel is still up after its spin: the wheel goes for the question's view",
     220,
     [](ShowGameServiceTest& t) -> std::map<int, std::function<void()>> {
         // The new view is made before the old one is destroyed, both in f201. The wheel therefore
         // never sees the trivia's Triggered, which is raised in f202.
         return {{0, [&t] { t.Push(t.Game(Api::show_game_wheel, -1, 0, 2)); }},
                 {200, [&t] { t.Push(t.Game(Api::trivia, -1, 3, 10)); }}};
     },
     {"f0 PostponeAnimations", "f1 +wheel", "f2 wheel started", "f2 HideChatPanel", "f2 Triggered",
      "f2 wheel saw Triggered", "f3 Unlock", "f200 PostponeAnimations", "f201 +game", "f201 -wheel",
      "f202 game started", "f202 HideChatPanel", "f202 Triggered", "f202 game saw Triggered"}},
    {"a trivia's winners ending under a newer wheel leave it and the chat hidden for its own winners",
     430,
     [](ShowGameServiceTest& t) -> std::map<int, std::function<void()>> {
         // The trivia's winners finish at 2 s and their view goes at f122, but there is no
         // ShowChatPanel or Hide then, because the wheel game came at 60. Those two calls come
         // once, at f392, when the wheel's own winners end: 300 + 90 + 2. The old winners view is
         // still up at f62, so it sees the wheel's Triggered as well.
         return {{0, [&t] { t.Push(t.Winners(Api::trivia, -1, 2)); }},
                 {60, [&t] { t.Push(t.Game(Api::show_game_wheel, -1, 0, 8)); }},
                 {300, [&t] { t.Push(t.Winners(Api::show_game_wheel, 0, 1.5)); }}};
     },
     {"f0 PostponeAnimations",
      "f1 +winners",
      "f2 winners started",
      "f2 HideChatPanel",
      "f2 Rewarded",
      "f60 PostponeAnimations",
      "f61 +wheel",
      "f62 wheel started",
      "f62 HideChatPanel",
      "f62 Triggered",
      "f62 winners saw Triggered",
      "f62 wheel saw Triggered",
      "f63 Unlock",
      "f122 -winners",
      "f152 TryToUpdateLevelStates",
      "f152 ShowPendingWheelGameRewards",
      "f300 PostponeAnimations",
      "f301 +wheel winners",
      "f302 wheel winners started",
      "f302 HideChatPanel",
      "f302 Rewarded",
      "f392 ShowChatPanel",
      "f392 Hide",
      "f422 TryToUpdateLevelStates",
      "f422 ShowPendingWheelGameRewards",
      "f422 -wheel",
      "f422 -wheel winners"}},
};

// Test names may not hold spaces or punctuation, so the case's name is cut to its letters and
// digits: "start past, answers 3 s ahead" becomes "startpastanswers3sahead". Two cases must still
// differ after the cut, since names in a suite have to be unique.
INSTANTIATE_TEST_SUITE_P(Table, ShowGameChains, ::testing::ValuesIn(ChainCases),
                         [](const ::testing::TestParamInfo<ChainCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != 0; ++c) {
                                 // The cast matters: std::isalnum is undefined for a negative
                                 // value, which a plain char can have.
                                 if (std::isalnum(static_cast<unsigned char>(*c))) {
                                     name += *c;
                                 }
                             }
                             return name;
                         });

TEST_F(ShowGameServiceTest, ThePostTutorialHandsGoOffOnceAndBackOnWithTheDestroy) {
    // The second game arrives while the first is running and must not switch the hands off again.
    // The result at 20 lasts 1.5 s, so the view is gone well before frame 200.
    Frames(200, {{0, [this] { Push(Game(Api::trivia, -1, 1, 10)); }},
                 {5, [this] { Push(Game(Api::trivia, -1, 1, 10)); }},
                 {20, [this] { Push(Result(Api::trivia, 1.5)); }}});
    const auto hands = [this] {
        std::vector<std::string> kept;
        for (const std::string& line : *calls) {
            // A match at position 0 makes rfind a prefix test. The raw journal is read because
            // Steps() drops these lines.
            if (line.rfind("SetHandsActive", 0) == 0 || line.rfind("SetIsShowGameActiveNow", 0) == 0) {
                kept.push_back(line);
            }
        }
        return kept;
    };
    EXPECT_THAT(hands(), ElementsAre("SetHandsActive(false, 0)", "SetIsShowGameActiveNow(true)",
                                     "SetHandsActive(true, 0)", "SetIsShowGameActiveNow(false)"));
    // The hands are already back on, so disposing must not add a fifth line.
    service->Dispose();
    service = nullptr;
    EXPECT_EQ(hands().size(), 4U) << "nothing is owed at the end";

    // Hands switched off by a game still on screen come back when the service goes.
    ShowGameFixture other;
    // No settings and no frames: a view can't exist here. The hands go off with the notification
    // itself, and disposing alone brings them back. SetIsShowGameActiveNow appears neither way, as
    // the chain never got that far.
    other.Start({});
    other.api->showGameTriggered.Raise(other.Game(Api::trivia, -1, 1, 10));
    other.service->Dispose();
    other.service = nullptr;
    EXPECT_THAT(*other.calls,
                ElementsAre("SetHandsActive(false, 0)", "PostponeAnimations", "SetHandsActive(true, 0)"));
}

// Nothing new of the overlay or the round screen opens over a show game: their pop-ups are held back from
// the view's making to its destruction, and let go when the service goes with a view still up.
TEST_F(ShowGameServiceTest, WhileAViewIsUpTheOverlaysAndTheRoundsPopUpsAreHeldBack) {
    // Two frames are enough for the view to be made and started. Each counter must be exactly 1,
    // as it counts locks taken and not yet released.
    Frames(2, {{0, [this] { Push(Game(Api::trivia, -1, 1, 10)); }}});
    EXPECT_EQ(popUps->locks, 1);
    EXPECT_EQ(roundPopUps->locked, 1);
    Frames(200, {{2, [this] { Push(Game(Api::trivia, -1, 1, 10)); }},
                 {20, [this] { Push(Result(Api::trivia, 1.5)); }}});
    // The second game at 2 and the result at 20 both came while a lock was held. A further lock
    // for either would leave the counters above zero here.
    EXPECT_EQ(service->ActiveGameInstance(), nullptr);
    EXPECT_EQ(popUps->locks, 0) << "one lock, let go once";
    EXPECT_EQ(roundPopUps->locked, 0) << "one lock, let go once";
    // The key is 202 because the counter carries on from the two earlier runs, 2 + 200. This time
    // the service is disposed with the winners still up.
    Frames(2, {{202, [this] { Push(Winners(Api::trivia, -1, 5)); }}});
    EXPECT_EQ(popUps->locks, 1);
    EXPECT_EQ(roundPopUps->locked, 1);
    service->Dispose();
    service = nullptr;
    EXPECT_EQ(popUps->locks, 0);
    EXPECT_EQ(roundPopUps->locked, 0);
}

// A round-end pop-up asked for just after a show game is accepted would cover its whole window: the hold
// begins with the accepted chain, before its view, and a chain ended before its view lets it go.
TEST_F(ShowGameServiceTest, PopUpsAreHeldFromAShowGamesAcceptanceAndLetGoWhenItEndsUnseen) {
    // The start is 2 s ahead, so two frames bring no view, but the locks are already taken.
    Frames(2, {{0, [this] { Push(Game(Api::trivia, 2, 3, 10)); }}});
    EXPECT_EQ(service->ActiveGameInstance(), nullptr);
    EXPECT_EQ(popUps->locks, 1);
    EXPECT_EQ(roundPopUps->locked, 1);
    // A result that has passed ends the game's pending steps.
    Frames(2, {{2, [this] { Push(Result(Api::trivia, 0.5)); }}});
    // Two frames are enough for the release, though the result time lies half a second ahead: the
    // hold does not last until that time.
    EXPECT_EQ(service->ActiveGameInstance(), nullptr);
    EXPECT_EQ(popUps->locks, 0);
    EXPECT_EQ(roundPopUps->locked, 0);
    // Winners due in 3 s take the lock again, so an earlier release does not stop a later hold.
    // Disposing then lets go without a view having been made.
    Frames(2, {{4, [this] { Push(Winners(Api::trivia, 3, 8)); }}});
    EXPECT_EQ(roundPopUps->locked, 1) << "the winners are due";
    service->Dispose();
    service = nullptr;
    EXPECT_EQ(popUps->locks, 0);
    EXPECT_EQ(roundPopUps->locked, 0);
}

// The round screen's gatekeeper opens a pop-up asked for at its first frame without a lock: a rating asked
// for under the trivia's result opens once the result has hidden and its view is gone, not over it.
TEST_F(ShowGameServiceTest, ARoundPopUpAskedForUnderAShowGameOpensAfterTheViewAndTheTransition) {
    bool asked = false;
    Rx::Disposable gatekeeper = Rx::Observable<>::EveryUpdate().Subscribe([this, &asked](std::int64_t) {
        // Looks at the lock in each update and clears asked when it opens, so the pop-up is
        // recorded once. A lock that drops for even one frame while the show game is up would give
        // an earlier line.
        if (asked && roundPopUps->locked == 0) {
            asked = false;
            Record("round pop-up opens");
        }
    });
    Frames(200, {{0, [this] { Push(Game(Api::trivia, -1, 1, 10)); }},
                 {30, [&asked] { asked = true; }},
                 {60, [this] { Push(Result(Api::trivia, 1.5)); }}});
    // The callback refers to the local asked, so the subscription ends while that variable still
    // exists.
    gatekeeper.Dispose();
    // The pop-up is asked for at 30 and held until f181, 30 frames after Hide. In that frame the
    // lock is released first, so the pop-up's line comes just ahead of "-game".
    EXPECT_THAT(Steps(),
                ElementsAre("f0 PostponeAnimations", "f1 +game", "f2 game started", "f2 HideChatPanel",
                            "f2 Triggered", "f2 game saw Triggered", "f60 PostponeAnimations",
                            "f61 HideChatPanel", "f61 Completed", "f151 ShowChatPanel", "f151 Hide",
                            "f181 TryToUpdateLevelStates", "f181 round pop-up opens", "f181 -game"));
}

TEST_F(ShowGameServiceTest, ShowGamesWaitForTheTutorialAndTheGuidesFourthStep) {
    struct Case {
        bool tutorialFinished;
        bool guideActive;
        int guideStep;
        bool shown;
    };
    // Rows two and three differ in the guide's step alone: an active guide blocks the game at step
    // 3 and lets it through at step 4. With no active guide the step has no say, as the last row
    // shows.
    for (const Case c : {Case{false, false, 0, false}, Case{true, true, 3, false}, Case{true, true, 4, true},
                         Case{true, false, 0, true}}) {
        tutorial->isTutorialFinished = c.tutorialFinished;
        postTutorial->isActiveNow = c.guideActive;
        postTutorial->currentStep = c.guideStep;
        // The key is the current frame, so the push comes at the start of this run, whatever the
        // earlier cases have used up.
        Frames(3, {{frame, [this] { Push(Game(Api::trivia, -1, 1, 10)); }}});
        EXPECT_EQ(service->ActiveGameInstance() != nullptr, c.shown) << c.tutorialFinished << c.guideStep;
        // Removes a view the case may have made and steps once, so the next case begins without
        // one.
        service->DestroyShowGame();
        Frames(1);
    }
}

TEST_F(ShowGameServiceTest, ATimeNotInTheIsoFormDropsTheNotificationWithAnError) {
    auto game = Game(Api::trivia, -1, 1, 10);
    // Has a space where the ISO form has a "T". A single unreadable time is enough; the other
    // times in the notification are valid.
    game->set_start_time("2024-01-01 10:00:00");
    Push(game);
    auto winners = Winners(Api::trivia, 0, 5);
    winners->set_finish_time("soon");
    Push(winners);
    // Gives a wrongly accepted notification time to show itself. The empty Steps() below then
    // proves that not even PostponeAnimations was called.
    Frames(5);
    EXPECT_EQ(service->ActiveGameInstance(), nullptr);
    EXPECT_EQ(service->ActiveWinnerInstance(), nullptr);
    EXPECT_THAT(Steps(), IsEmpty());
    EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Error,
                                 "OnShowGameTriggered(): a time is not in the ISO form"));
    EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Error,
                                 "OnShowGameRewarded(): a time is not in the ISO form"));
}

TEST_F(ShowGameServiceTest, TheRewardsAreFetchedOnceForThePlayersIdOrForTheExactNameOfAWinnerWithoutOne) {
    struct Winner {
        const char* id;
        const char* name;
    };
    struct Case {
        std::vector<Winner> winners;
        bool fetched;
    };
    // The fixture's player has the id "player-7" and the name "Mia". An id decides alone when it
    // is there: the right id wins under another name, and a namesake with another id does not.
    // Without an id the name must match exactly, so "mia" fails, and two matching entries still
    // fetch once.
    const std::vector<Case> cases{
        {{{"player-7", "Someone"}}, true},  {{{"player-9", "Mia"}}, false},  // a namesake with an id of its
                                                                             // own
        {{{"", "Mia"}, {"", "Mia"}}, true}, {{{"", "mia"}}, false},         {{}, false},
    };
    for (const Case& c : cases) {
        // Counting starts afresh for each case. The timeline is of no use after this, since the
        // stamp index may lie beyond the emptied list; the checks read calls directly.
        calls->clear();
        auto winners = Winners(Api::trivia, 0, 1.5);
        for (const Winner& winner : c.winners) {
            Api::RewardWinner& entry = *winners->add_winners();
            entry.set_player_id(winner.id);
            entry.set_display_name(winner.name);
        }
        // The chain needs 90 frames for 1.5 s, 30 more after Hide and a few to get going, so 150
        // frames take it past its closing steps.
        Frames(150, {{frame, [this, winners] { Push(winners); }}});
        const auto fetches = std::count(calls->begin(), calls->end(), "FetchRewards");
        EXPECT_EQ(fetches, c.fetched ? 1 : 0) << c.winners.size();
        // Holds for all the cases, the one with no winners included: this call doesn't depend on
        // who won.
        EXPECT_EQ(std::count(calls->begin(), calls->end(), "ShowPendingWheelGameRewards"), 1);
    }
}

TEST_F(ShowGameServiceTest, ViewsGoUnderTheirRootsWithTheSettingsBackdrop) {
    // The flag chooses between the game's own view and its winners view. Called directly, this
    // needs no notification and no frames.
    service->CreateShowGame(Api::show_game_wheel, true);
    service->CreateShowGame(Api::show_game_wheel, false);
    ASSERT_NE(service->ActiveGameInstance(), nullptr);
    EXPECT_EQ(service->ActiveGameInstance()->Object().Parent(), &world);
    // Follows the third value of the wheel's setting in SetUp(), which is true for the wheel and
    // false for the trivia.
    EXPECT_TRUE(service->ActiveGameInstance()->IsTransparentBackground);
    EXPECT_EQ(service->ActiveWinnerInstance()->Object().Parent(), &games.Object());
    Views::AShowGameView* wheel = service->ActiveGameInstance();
    service->CreateShowGame(Api::show_game_wheel, true);
    EXPECT_EQ(service->ActiveGameInstance(), wheel) << "one game view at a time";

    // No setting has this id, so the call ends in a logged error and not in a view.
    service->CreateShowGame(Api::no_show_game, true);
    EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Error, "Can't find settings for show game: id=0"));
}

TEST_F(ShowGameServiceTest, TheHostApplicationsWaitsEndWithTheRoundsFinishAndTheUnlockAnimation) {
    int ended = 0;
    miniGame->isRoundFinishRoutineInProgress.SetValue(true);
    auto round = service->WaitForBingoRoundRoutine().Subscribe([&](Rx::Unit) { ++ended; });
    EXPECT_EQ(ended, 0);
    // Ends the first wait inside the assignment, without a frame being run.
    miniGame->isRoundFinishRoutineInProgress.SetValue(false);
    EXPECT_EQ(ended, 1);
    unlocks->isAnimationNow.SetValue(true);
    auto unlock = service->WaitForFeatureUnlockRoutine().Subscribe([&](Rx::Unit) { ++ended; });
    Frames(2);
    // The wait for the unlock animation depends on the configuration: with feature unlocks enabled
    // it is still pending, so the count stays at 1; with them disabled it has already ended
    // although the animation is on.
    EXPECT_EQ(ended, Framework::Config::FeaturesUnlockEnabled() ? 1 : 2);
    unlocks->isAnimationNow.SetValue(false);
    Frames(2);
    // Both configurations meet here at 2, which also shows that a wait which ended early does not
    // report a second time.
    EXPECT_EQ(ended, 2);
}

TEST_F(ShowGameServiceTest, TheAnswerGoesToTheCurrentGameAndRound) {
    // No frame runs before the answer is sent: the game's ids are known as soon as the
    // notification is accepted, without waiting for the view.
    Push(Game(Api::trivia, -1, 1, 10));
    (void)service->SendAnswer(2).Subscribe([](Rx::Unit) {});
    // Both ids come from the fixture's Game(), and 2 is the answer passed in. The api's own list
    // is checked, so the journal's PostponeAnimations does not get in the way.
    EXPECT_THAT(*api->calls, ElementsAre("SendShowGameAnswer(game-1, round-1, 2)"));
}

}  // namespace
}  // namespace Tovak::Application::Testing
