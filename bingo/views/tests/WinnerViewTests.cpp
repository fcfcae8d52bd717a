/*
 * Checks three winner views against a faked round: the grid and list seen during a round, the
 * canvas shown between rounds, and the host's winners list. A view is injected through the
 * fixture's container and run for two frames before the test drives the round. The tests then
 * raise round events or change the round's ball and call lists, and read the views' own fields for
 * the result. Round state carries over within a test, so the order of its steps matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bingo/views/tests/BingoPopUpFixture.h"
#include "bingo/views/winners/BetweenRoundsWinnersView.h"
#include "bingo/views/winners/HostWinnersView.h"
#include "bingo/views/winners/WinnerItemModel.h"
#include "bingo/views/winners/WinnerView.h"
#include "bingo/views/winners/WinnerViewTemplate.h"
#include "framework/layout/DeviceAspectRatio.h"
#include "framework/ui/ViewKit.h"

namespace Tovak::BingoClient {
namespace {

using Views::HostWinner::HostWinnersView;

// An empty id becomes "player-" plus the name, so "P4" gets "player-P4"; pass an id only where the
// view treats it specially, as with "bot". The level is fixed at 10, which the grid test reads
// back as text.
Api::BingoCall WinCall(const std::string& name, int place, const std::string& id = "") {
    Api::BingoCall call;
    call.set_display_name(name);
    call.set_place(place);
    call.set_player_level(10);
    call.set_player_id(id.empty() ? "player-" + name : id);
    return call;
}

// The winners view on a screen of the given size (pixels), injected and started.
struct WinnerViewTest : ::testing::Test {
    Testing::BingoPopUpFixture s;
    WinnerView* view = nullptr;

    // Must run first in a test, because view stays null until then. The aspect ratio is reset
    // before the new size is set, so that a ratio kept from an earlier test's screen cannot decide
    // the layout here; the destructor resets it again for later tests.
    void Build(int width, int height) {
        Framework::DeviceAspectRatio::ResetForTests();
        s.f.world.SetScreenSize(width, height);
        Engine::RectTransform& rect = Framework::ViewKit::Centred(s.canvas, "WinnerView", {1000, 1400});
        view = &BuildWinnerView(rect);
        s.context->Container().InjectSceneObject(rect.Object());
        s.Frames(2);
    }
    ~WinnerViewTest() override { Framework::DeviceAspectRatio::ResetForTests(); }

    // Raises the added event alone and leaves the round's bingoCalls as they are.
    void Won(const std::string& name, int place) { s.round->bingoCallAdded.Raise(WinCall(name, place)); }
    std::vector<std::string> ListNames() const {
        std::vector<std::string> names;
        for (const WinnerItemModel& model : view->_lastWinnerList->Data->List()) {
            names.push_back(model.BingoCall.display_name());
        }
        return names;
    }
};

TEST_F(WinnerViewTest, OnAFourByThreeScreenTheFirstThreeFillTheGridThenTheListTakesTheRest) {
    // 1536 / 2048 = 0.75, a 4:3 screen held upright.
    Build(1536, 2048);
    ASSERT_TRUE(view->IsIpad());
    EXPECT_TRUE(view->_topWinners->Object().ActiveSelf());
    for (int place = 1; place <= 5; ++place) {
        Won("P" + std::to_string(place), place);
    }
    EXPECT_EQ(view->_topWinners->Count(), 3);
    // Places 1 to 3 went to the grid; 4 and then 5 went to the list, which puts the newcomer at
    // its front.
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"P5", "P4"}));
    const auto* first = view->_topWinners->_grid->Children().front()->GetComponent<TopWinnerView>();
    EXPECT_EQ(first->_nameText->Text(), "P1");
    EXPECT_EQ(first->_levelText->Text(), "10");
}

TEST_F(WinnerViewTest, ElsewhereTheGridIsHiddenAndRestoredCallsGoToTheListInOrder) {
    // 1080 / 1920 = 0.5625, a 16:9 screen held upright, so the grid stays out of use.
    Build(1080, 1920);
    EXPECT_FALSE(view->IsIpad());
    EXPECT_FALSE(view->_topWinners->Object().ActiveSelf());
    IBingoViewModel::BingoCallList calls;
    for (int place = 1; place <= 3; ++place) {
        calls.Add(std::make_shared<const Api::BingoCall>(WinCall("P" + std::to_string(place), place)));
    }
    // The calls go in by rising place and come out reversed, the same newest-first order that
    // calls added one by one give.
    s.round->bingoCallsInitialized.Raise(calls, 40);
    EXPECT_EQ(view->_topWinners->Count(), 0);
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"P3", "P2", "P1"}));
}

TEST_F(WinnerViewTest, ARoundsWinnersStayUntilTheFirstBallOfTheNextRound) {
    Build(1536, 2048);
    for (int place = 1; place <= 4; ++place) {
        Won("P" + std::to_string(place), place);
    }
    s.round->ballCalls.Clear();  // the next round's ball list
    EXPECT_EQ(view->_topWinners->Count(), 3);
    EXPECT_EQ(view->_lastWinnerList->Data->Count(), 1);
    // The first ball after the list was emptied is what clears the grid and the list, not the
    // emptying itself.
    s.round->ballCalls.Insert(0, 17);
    s.Frames(1);
    EXPECT_EQ(view->_topWinners->Count(), 0);
    EXPECT_EQ(view->_lastWinnerList->Data->Count(), 0);
    // Further balls clear nothing: the grid fills again first.
    Won("Next", 1);
    // The ball list already holds 17, so this is not a first ball and the winner just added stays.
    s.round->ballCalls.Insert(0, 18);
    EXPECT_EQ(view->_topWinners->Count(), 1);
}

// Between rounds the winners' canvas comes in front of the cards; while a round is played, and before the
// first one ends, it is hidden behind them.
TEST(BetweenRoundsWinnersViewTest, TheWinnersShowInFrontOfTheCardsFromTheRoundsEndToTheNextFirstBall) {
    Testing::BingoPopUpFixture s;
    Engine::SceneObject& object = s.f.scene.CreateObject<Engine::RectTransform>("Canvas_Winners").Object();
    auto& canvas = object.AddComponent<Engine::Canvas>();
    // An order different from the 45 expected while shown, so the test can tell that hiding puts
    // the canvas's own order back.
    canvas.SetSortingOrder(-3);
    auto& view = object.AddComponent<BetweenRoundsWinnersView>();
    view._canvas = &canvas;
    s.context->Container().InjectSceneObject(object);
    s.Frames(2);
    struct Step {
        const char* what;
        std::function<void()> run;
        bool shown;
        int order;
    };
    // The steps run in turn on one view, each from the state the last one left. The first does
    // nothing and so checks the view as it is after its start.
    const std::vector<Step> steps = {
        {"before the first round ends", [] {}, false, -3},
        {"a ball of the round", [&s] { s.round->ballCalls.Insert(0, 7); }, false, -3},
        {"the round finished", [&s] { s.round->roundFinished.Raise(); }, true, 45},
        {"the next round's ball list", [&s] { s.round->ballCalls.Clear(); }, true, 45},
        {"the next round's first ball", [&s] { s.round->ballCalls.Insert(0, 12); }, false, -3},
    };
    for (const Step& step : steps) {
        step.run();
        EXPECT_EQ(canvas.Enabled(), step.shown) << step.what;
        EXPECT_EQ(canvas.SortingOrder(), step.order) << step.what;
    }
}

// The host winners list over the fake round's calls.
struct HostWinnersTest : ::testing::Test {
    Testing::BingoPopUpFixture s;
    HostWinnersView* view = nullptr;

    // No test here depends on the screen size, so the view is built in the constructor and is
    // ready when the test body begins.
    HostWinnersTest() {
        Engine::RectTransform& rect = Framework::ViewKit::Centred(s.canvas, "HostWinners", {900, 1700});
        view = &BuildHostWinnersView(rect);
        s.context->Container().InjectSceneObject(rect.Object());
        s.Frames(2);
    }

    // Adds to the round's observable list instead of raising an event. The tests check straight
    // afterwards, without running a frame, so the view has to follow the list at once.
    void Won(const std::string& name, int place, const std::string& id = "") {
        s.round->bingoCalls.Add(std::make_shared<const Api::BingoCall>(WinCall(name, place, id)));
    }
    int Shown() const {
        int shown = 0;
        for (const auto& item : view->_winnersItemViews) {
            shown += item->Object().ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
    // The index counts from 0 and is not checked: it must be below the number of entries made so
    // far.
    std::string Name(int index) const {
        return view->_winnersItemViews[static_cast<std::size_t>(index)]->_nameText->Text();
    }
};

TEST_F(HostWinnersTest, TheTopFormFillsEntriesByPlaceAndLeavesOutPlacesBeyondTwentyFive) {
    EXPECT_EQ(Shown(), 0);
    Won("Ann", 1);
    Won("Bob", 2);
    EXPECT_EQ(view->_textWinners->Text(), "Top 25 Winners");
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(Name(1), "Bob");
    EXPECT_EQ(view->_winnersItemViews[1]->Object().Name(), "HostWinnerItem1");
    // These 24 calls make 26 in all. Entry 24 is the twenty-fifth and last, so P26 gets none.
    for (int place = 3; place <= 26; ++place) {
        Won("P" + std::to_string(place), place);
    }
    EXPECT_EQ(Shown(), 25);
    EXPECT_EQ(view->_winnersItemViews.size(), 25u);
    EXPECT_EQ(Name(24), "P25");
}

TEST_F(HostWinnersTest, PastHalfThePoolTheLastFormShowsTheHighestPlacesWithoutBotsEveryTwentySeconds) {
    for (int place = 1; place <= 30; ++place) {
        Won("P" + std::to_string(place), place, place == 29 ? "bot" : "");
    }
    // Set before bingoLeft, whose change is what should make the view look at the threshold.
    s.round->isLastWinnersThresholdValid = true;
    s.round->bingoLeft.SetValue(10);
    EXPECT_EQ(view->_textWinners->Text(), "Last 25 Winners");
    EXPECT_EQ(Name(0), "P30");
    EXPECT_EQ(Name(1), "P28");  // the bot at 29 left out
    // Entries run down from 30 with 29 skipped, so from entry 1 on entry n holds place 29 - n: 28
    // for entry 1 and 5 for entry 24.
    EXPECT_EQ(Name(24), "P5");
    // New calls arrive by place; the next refresh puts them in order.
    Won("P31", 31);
    // 19.9 s falls just short of the refresh; 0.2 s more makes 20.1 s and passes it.
    s.f.driver.Step(Core::TimeSpan::FromSeconds(19.9));
    EXPECT_EQ(Name(0), "P30");
    s.f.driver.Step(Core::TimeSpan::FromSeconds(0.2));
    EXPECT_EQ(Name(0), "P31");
}

TEST_F(HostWinnersTest, AtTheRoundsEndTheLastFormShowsUntilTheNextBall) {
    Won("Ann", 1);
    Won("Bob", 2);
    // The round's end is enough by itself: only two calls were made and the threshold flag was not
    // touched. The same two now read in reverse, place 2 first.
    s.round->roundFinished.Raise();
    EXPECT_EQ(view->_textWinners->Text(), "Last 25 Winners");
    EXPECT_EQ(Name(0), "Bob");
    s.round->ballCalls.Insert(0, 5);
    EXPECT_EQ(view->_textWinners->Text(), "Top 25 Winners");
    EXPECT_EQ(Name(0), "Ann");
    EXPECT_FALSE(view->IsShowingLast());
}

}  // namespace
}  // namespace Tovak::BingoClient
