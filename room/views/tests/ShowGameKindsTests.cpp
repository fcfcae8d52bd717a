// The two show games in one room: each view takes its own kind's notifications only, and a game of the
// other kind takes the place of a view still up.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/logging/testing/LogCapture.h"
#include "protocol/common/RewardWinner.pb.h"
#include "protocol/common/TriviaGameData.pb.h"
#include "protocol/common/WheelGameData.pb.h"
#include "room/views/showgames/TriviaGameView.h"
#include "room/views/showgames/TriviaTemplates.h"
#include "room/views/showgames/WheelGameView.h"
#include "room/views/showgames/WheelGameWinnerView.h"
#include "room/views/showgames/WheelTemplates.h"
#include "room/views/tests/ShowGameFixture.h"

namespace Tovak::Application::Testing {
namespace {

using Views::TriviaGameView;
using Views::WheelGameView;
using Views::WheelGameWinnerView;

constexpr const char* Question = "Which ball number is called 'legs eleven'?";

class ShowGameKindsTest : public ::testing::Test, public ShowGameFixture {
public:
    void SetUp() override {
        // One winner item template serves three view templates: both trivia ones and the wheel's
        // winners.
        const auto winnerItem = Views::TriviaTemplates::BuildWinnerItem();
        Start({{Api::trivia, true, false, Views::TriviaTemplates::BuildTriviaGame(winnerItem),
                Views::TriviaTemplates::BuildTriviaGame(winnerItem)},
               {Api::show_game_wheel, false, false, Views::WheelTemplates::BuildWheelGame(),
                Views::WheelTemplates::BuildWheelWinners(winnerItem)}});
    }
    // Steps the driver directly, past Frames(), so neither the frame counter nor the timeline
    // moves. The tests here look at views and logged errors, not at the timeline.
    void Run(double seconds) { f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }

    std::shared_ptr<Api::LiveShowGameNotification> Trivia() {
        // Already started and open for answers at once; it stays open for 10 s, longer than these
        // tests keep it up.
        auto game = Game(Api::trivia, -1, 0, 10);
        Api::TriviaGameData& trivia = *game->mutable_trivia_game_data();
        trivia.set_question(Question);
        for (const char* answer : {"Eleven", "Twenty-two", "Eighty-eight", "Seven"}) {
            trivia.add_answers(answer);
        }
        trivia.set_winner_rule(Api::all_players);
        return game;
    }
    std::shared_ptr<Api::LiveShowGameNotification> Wheel() {
        // The 20 s finish lies beyond the 14 s the tests wait for the spin, so a wheel found
        // hidden then has finished spinning and has not run out of time.
        auto game = Game(Api::show_game_wheel, -1, 0, 20);
        Api::WheelGameData& wheel = *game->mutable_wheel_game_data();
        wheel.set_wheel_type(Api::wheel_type_cash);
        // Counted from zero over the items added below, index 3 is the fourth one: 5 * (3 + 1), so
        // "$20".
        wheel.set_winning_index(3);
        for (int i = 0; i < 12; ++i) {
            wheel.mutable_cash_wheel()->add_wheel_items()->set_reward("$" + std::to_string(5 * (i + 1)));
        }
        return game;
    }
    std::shared_ptr<Api::LiveShowGameWinnersNotification> WinnersOf(Api::ShowGameId id, int count) {
        // The winners start now and last 8 s. Their ids are "p-1", "p-2" and so on, none of them
        // the fixture's player, and places count from 1.
        auto winners = Winners(id, 0, 8);
        for (int i = 0; i < count; ++i) {
            Api::RewardWinner& winner = *winners->add_winners();
            winner.set_display_name("Winner " + std::to_string(i + 1));
            winner.set_player_id("p-" + std::to_string(i + 1));
            winner.set_place(i + 1);
            winner.set_reward("$50");
        }
        return winners;
    }
    // Joins the logged error texts for a failure message, so a failed count also shows what was
    // logged.
    std::string Errors() const {
        std::string text;
        for (const Framework::LoggedLine& line : console.Lines()) {
            if (line.level == Framework::ConsoleLevel::Error) {
                text += line.text + "\n";
            }
        }
        return text;
    }
    static int Entries(const Engine::Ref<Engine::Transform>& row) {
        // Counts direct children, one for each winner shown, and takes an unset row as empty. A
        // view may spread its winners over two rows, so the callers add both up.
        return row ? static_cast<int>(row->Object().Children().size()) : 0;
    }
};

struct Takeover {
    const char* name;
    std::function<void(ShowGameKindsTest&)> first;
    // How long the first stays up before the second comes.
    double upFor;
    std::function<void(ShowGameKindsTest&)> second;
    // The view up after the second, shown as its game asks.
    std::function<bool(ShowGameKindsTest&)> secondShown;
};

// A wheel stays up after its spin until its winners; a trivia question (or winners) of the next game must not
// fall to it, nor a wheel to a trivia view.
TEST_F(ShowGameKindsTest, AGameOfTheOtherKindTakesThePlaceOfTheViewUpAndShows) {
    // The lambdas capture nothing and get the test as an argument. Each check casts the active
    // view to the expected type first: if the old view is still up the cast gives null and the
    // case fails without touching a member.
    const Takeover cases[] = {
        {"a trivia question after a wheel's spin",
         [](ShowGameKindsTest& t) { t.api->showGameTriggered.Raise(t.Wheel()); }, 14,
         [](ShowGameKindsTest& t) { t.api->showGameTriggered.Raise(t.Trivia()); },
         [](ShowGameKindsTest& t) {
             auto* view = dynamic_cast<TriviaGameView*>(t.service->ActiveGameInstance());
             return view != nullptr && view->IsShown() && view->_gameState->ActiveSelf() &&
                    view->_questionText->Text() == Question;
         }},
        {"a wheel after a trivia question",
         [](ShowGameKindsTest& t) { t.api->showGameTriggered.Raise(t.Trivia()); }, 2,
         [](ShowGameKindsTest& t) { t.api->showGameTriggered.Raise(t.Wheel()); },
         [](ShowGameKindsTest& t) {
             auto* view = dynamic_cast<WheelGameView*>(t.service->ActiveGameInstance());
             return view != nullptr && view->IsVisible() && view->SpinIndex() == 3;
         }},
        {"a trivia's winners after a wheel's winners",
         [](ShowGameKindsTest& t) { t.api->showGameRewarded.Raise(t.WinnersOf(Api::show_game_wheel, 2)); }, 2,
         [](ShowGameKindsTest& t) { t.api->showGameRewarded.Raise(t.WinnersOf(Api::trivia, 4)); },
         [](ShowGameKindsTest& t) {
             auto* view = dynamic_cast<TriviaGameView*>(t.service->ActiveWinnerInstance());
             return view != nullptr && view->IsShown() && view->_rewardState->ActiveSelf() &&
                    Entries(view->_rewardFirstRow) + Entries(view->_rewardSecondRow) == 4;
         }},
    };
    for (const Takeover& c : cases) {
        // Clears the previous case's views and runs a few frames before emptying the log, so
        // errors are counted from the first notification of this case on.
        service->DestroyShowGame();
        Run(0.1);
        console.Clear();
        c.first(*this);
        Run(c.upFor);
        c.second(*this);
        // One second leaves time for the old view to go and the new one to be made, started and
        // shown.
        Run(1);
        EXPECT_TRUE(c.secondShown(*this)) << c.name;
        EXPECT_EQ(console.Count(Framework::ConsoleLevel::Error), 0u) << c.name << ": " << Errors();
    }
}

// The service's events reach every view up; each takes only its own kind's.
TEST_F(ShowGameKindsTest, EachViewLetsTheOtherKindsNotificationsPass) {
    api->showGameTriggered.Raise(Wheel());
    Run(14);
    auto& wheel = *dynamic_cast<WheelGameView*>(service->ActiveGameInstance());
    ASSERT_FALSE(wheel.IsVisible()) << "the spin is over";
    // Raised on the service's own event, not on the api. Through the api the service would replace
    // the wheel by a trivia view; this way the notification reaches the wheel view, which has to
    // ignore it.
    service->ShowGameTriggered().Raise(Trivia());
    Run(0.5);
    EXPECT_FALSE(wheel.IsVisible()) << "the wheel came back for a trivia's question";
    EXPECT_FALSE(console.Contains(Framework::ConsoleLevel::Error, "Unexpected Wheel Game Type"));

    api->showGameRewarded.Raise(WinnersOf(Api::show_game_wheel, 2));
    Run(0.6);
    EXPECT_EQ(service->ActiveGameInstance(), &wheel) << "the spun wheel, hidden, stays until its winners' end";
    auto& wheelWinners = *dynamic_cast<WheelGameWinnerView*>(service->ActiveWinnerInstance());
    // Five winners against the two on show: had the view taken them, the rows would hold some
    // number other than 2.
    service->ShowGameRewarded().Raise(WinnersOf(Api::trivia, 5));
    Run(0.5);
    EXPECT_EQ(Entries(wheelWinners._rewardFirstRow) + Entries(wheelWinners._rewardSecondRow), 2)
        << "a trivia's winners added to the wheel's";

    // Starts the second half with no view up, now with a trivia view facing the wheel's
    // notifications.
    service->DestroyShowGame();
    Run(0.1);
    api->showGameTriggered.Raise(Trivia());
    Run(0.5);
    auto& trivia = *dynamic_cast<TriviaGameView*>(service->ActiveGameInstance());
    // The result time is 8 s ahead and the test runs for half a second more, so a result wrongly
    // taken would still be on show at the checks.
    auto result = Result(Api::show_game_wheel, 8);
    service->ShowGameTriggered().Raise(Wheel());
    service->ShowGameCompleted().Raise(result);
    service->ShowGameRewarded().Raise(WinnersOf(Api::show_game_wheel, 3));
    Run(0.5);
    EXPECT_TRUE(trivia._gameState->ActiveSelf()) << "the question went for a wheel's winners";
    EXPECT_EQ(trivia._questionText->Text(), Question);
    // The first answer would leave its Answer state if the view had handled the completed event.
    EXPECT_EQ(trivia._answerItemViews[0]->CurrentState(), Views::TriviaAnswerItemView::State::Answer)
        << "a wheel's result shown on the question";
}

}  // namespace
}  // namespace Tovak::Application::Testing
