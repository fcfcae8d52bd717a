/*
 * Drives the trivia show game through its question, result and winners phases and checks what its
 * view shows, which sounds it asks for and what it sends to the server. The fixture raises the
 * server's events on a fake api, the service opens a view for them, and Run moves the clock on, so
 * a test raises, runs and then reads. Questions and results live in the service's active game
 * instance, winners in a second copy held as its active winner instance. A sent answer stays
 * pending until a test completes or fails api->answers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/api/ApiServerError.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/api/NetworkErrorException.h"
#include "framework/logging/testing/LogCapture.h"
#include "protocol/common/RewardWinner.pb.h"
#include "protocol/common/TriviaGameData.pb.h"
#include "room/views/showgames/TimerView.h"
#include "room/views/showgames/TriviaAnswerItemView.h"
#include "room/views/showgames/TriviaGameView.h"
#include "room/views/showgames/TriviaTemplates.h"
#include "room/views/showgames/WinnerItemView.h"
#include "room/views/tests/ShowGameFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using Views::TriviaAnswerItemView;
using Views::TriviaGameView;
using State = TriviaAnswerItemView::State;

// Adds the trivia payloads to the show game set-up; the service, the fakes and the driver come
// from ShowGameFixture. GoogleTest makes a new fixture object for each test, so logs start empty
// there, but a loop over cases inside one test has to reset them by hand.
class TriviaGameViewTest : public ::testing::Test, public ShowGameFixture {
protected:
    void SetUp() override {
        // Two separately built templates go in, which give the question and the winners a view
        // each.
        Start({{Api::trivia, true, false, Views::TriviaTemplates::BuildTriviaGame(Views::TriviaTemplates::BuildWinnerItem()),
                Views::TriviaTemplates::BuildTriviaGame(Views::TriviaTemplates::BuildWinnerItem())}});
    }
    // A question on screen now, its answers open for `window` seconds after `opensIn`.
    TriviaGameView& Ask(Api::WinnerRule rule = Api::all_players, double opensIn = 0, double window = 10) {
        // Opening and closing times are seconds from now: Ask(rule, 2, 10) opens after 2 s and
        // closes after 12 s.
        auto game = Game(Api::trivia, -1, opensIn, opensIn + window);
        Api::TriviaGameData& trivia = *game->mutable_trivia_game_data();
        trivia.set_question("Which ball number is called 'legs eleven'?");
        for (const char* answer : {"Eleven", "Twenty-two", "Eighty-eight", "Seven"}) {
            trivia.add_answers(answer);
        }
        // Participation is looked up in the statistics under this id, while a sent answer names
        // the show game's own round, round-1.
        trivia.set_round_id("round-14");
        trivia.set_winner_rule(rule);
        api->showGameTriggered.Raise(game);
        // Gives the service time to open the view before View() reads the active instance. These
        // 0.2 s count against the window in the timings of the tests.
        Run(0.2);
        return View();
    }
    // Raises a result with the same question and answers as Ask, so it can follow a question or
    // come alone. No time is run here, which lets a test look at the first frames of the count-up.
    // `correct` is an index from 0, and the number of percents may differ from the four answers.
    void Result(std::vector<int> percents, int correct = 0) {
        auto result = ShowGameFixture::Result(Api::trivia, 8);
        Api::TriviaGameData& trivia = *result->mutable_trivia_game_data();
        trivia.set_question("Which ball number is called 'legs eleven'?");
        for (const char* answer : {"Eleven", "Twenty-two", "Eighty-eight", "Seven"}) {
            trivia.add_answers(answer);
        }
        trivia.set_correct_answer(correct);
        for (int share : percents) {
            trivia.add_percents(share);
        }
        api->showGameCompleted.Raise(result);
    }
    // Needs an active game instance, so the test of a late result asserts on ActiveGameInstance
    // first.
    TriviaGameView& View() { return *static_cast<TriviaGameView*>(service->ActiveGameInstance()); }
    // Goes through the current view on each call, so once a view has been replaced it reads the
    // new one's items. The index runs from 0 to 3.
    TriviaAnswerItemView& Item(int i) { return *View()._answerItemViews[static_cast<std::size_t>(i)]; }
    void Run(double seconds) { f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    std::vector<std::string> Sounds() const { return audio->calls; }
};

TEST_F(TriviaGameViewTest, TheQuestionShowsWithItsCountdownAndOneChoiceGoesOnce) {
    TriviaGameView& view = Ask();
    EXPECT_TRUE(view.IsShown());
    EXPECT_EQ(view._questionText->Text(), "Which ball number is called 'legs eleven'?");
    EXPECT_EQ(Item(2)._answerText->Text(), "Eighty-eight");
    EXPECT_FALSE(view._participant->ActiveSelf());
    // 9.8 s remain after Ask's 0.2 s, and the countdown rounds up to 10.
    EXPECT_EQ(view._timerView->Count(), 10);
    Run(0.6);
    Shoot("trivia-question");
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Item(i).Interactable()) << "unlocked at the answer time";
    }

    Item(1)._answerButton->Press();
    // This press comes while the first answer is still pending; it must neither move the choice
    // nor send a second answer.
    Item(2)._answerButton->Press();
    EXPECT_EQ(Item(1).CurrentState(), State::Selected);
    EXPECT_EQ(Item(2).CurrentState(), State::Answer);
    EXPECT_FALSE(Item(2).Interactable());
    EXPECT_THAT(*api->calls, ElementsAre("SendShowGameAnswer(game-1, round-1, 1)")) << "one answer a question";
    service->UnlockGame().Raise();
    EXPECT_FALSE(Item(0).Interactable()) << "after a choice the others stay locked";
    Run(0.5);
    Shoot("trivia-chosen-answer");
}

// The round's finish sequence and the question never share the screen: a question asked while the sequence
// runs waits, its countdown running on, and leaves the sequence's pop-ups free; once the sequence is over it
// shows, and holds the pop-ups back while it is up, also under the next round's sequence.
TEST_F(TriviaGameViewTest, AQuestionAskedDuringTheRoundsFinishShowsOnceItIsOver) {
    // Set before the question arrives, so the view has to hold back from the start.
    miniGame->isRoundFinishRoutineInProgress.SetValue(true);
    TriviaGameView& view = Ask();
    Run(3);
    EXPECT_FALSE(view.IsShown());
    EXPECT_EQ(roundPopUps->locked, 0) << "the sequence's pop-ups go first";
    EXPECT_EQ(popUps->locks, 0);
    miniGame->isRoundFinishRoutineInProgress.SetValue(false);
    Run(0.1);
    EXPECT_TRUE(view.IsShown());
    // 0.2 + 3 + 0.1 s have gone, leaving 6.7 of the 10 s, which rounds up to 7. A countdown
    // started on showing would read 10.
    EXPECT_EQ(view._timerView->Count(), 7) << "the window ran on meanwhile";
    EXPECT_EQ(roundPopUps->locked, 1);
    EXPECT_EQ(popUps->locks, 1);
    miniGame->isRoundFinishRoutineInProgress.SetValue(true);
    EXPECT_EQ(roundPopUps->locked, 1) << "a question on screen keeps a new sequence's pop-ups back";
    EXPECT_TRUE(view.IsShown());
}

TEST_F(TriviaGameViewTest, TheResultCountsTheSharesUpAndNamesThePlayersChoice) {
    Ask();
    Item(0)._answerButton->Press();
    // The server accepts the answer, so the choice stands when the result comes.
    api->answers.OnNext(Rx::Unit());
    Result({55, 25, 12, 8});
    Run(0.05);
    EXPECT_EQ(Item(0).CurrentState(), State::Result);
    EXPECT_NE(Item(0)._resultAmountText->Text(), "55%") << "counted up, not set";
    // 0.05 s in, the count was still on its way; 1.2 s more bring it to its end.
    Run(1.2);
    EXPECT_EQ(Item(0)._resultAmountText->Text(), "55%");
    EXPECT_EQ(Item(3)._resultAmountText->Text(), "8%");
    // The bar takes the share as a fraction, so 55% fills it to 0.55.
    EXPECT_FLOAT_EQ(Item(0)._resultAmount->FillAmount(), 0.55f);
    EXPECT_FLOAT_EQ(Item(3)._resultAmount->FillAmount(), 0.08f);
    EXPECT_TRUE(Item(0)._resultStateText->Object().ActiveSelf());
    EXPECT_EQ(Item(0)._resultStateText->Text(), "CORRECT ANSWER!");
    EXPECT_FALSE(Item(1)._resultStateText->Object().ActiveSelf());
    // The first number after the sound's name is its delay in seconds, 1 for a right choice.
    EXPECT_THAT(Sounds(), Contains("PlaySound(TriviaCorrectAnswer, 1, 1)"));
    Run(1.0);
    Shoot("trivia-result");
}

// The correct answer's frame turns to the correct colour once the verdict sounds: 1 s after a right choice,
// 2 s after a wrong one or none. No other frame changes, and without a choice no item names one.
TEST_F(TriviaGameViewTest, TheCorrectAnswersFrameTurnsWhenTheVerdictSounds) {
    struct Case {
        const char* name;
        int chosen;
        double delay;
        const char* sound;
    };
    // Item 2 is correct in all three cases: "right" presses it, "wrong" presses item 1, and -1
    // presses nothing.
    for (const Case& c : {Case{"right", 2, 1, "PlaySound(TriviaCorrectAnswer, 1, 1)"},
                          Case{"wrong", 1, 2, "PlaySound(TriviaWrongAnswer, 2, 1)"},
                          Case{"none", -1, 2, "PlaySound(TriviaWrongAnswer, 2, 1)"}}) {
        SCOPED_TRACE(c.name);
        service->DestroyShowGame();
        Run(0.1);
        api->answers = Rx::Subject<Rx::Unit>();
        // "wrong" and "none" expect the same sound, so a log left over from one would satisfy the
        // other.
        audio->calls.clear();
        Ask();
        if (c.chosen >= 0) {
            Item(c.chosen)._answerButton->Press();
            api->answers.OnNext(Rx::Unit());
        }
        // Both colours are taken before the result. The assertion below makes sure the frame does
        // not already have the correct colour, or its turn could not be seen.
        const Engine::Color start = Item(2)._resultBevel->Color();
        const Engine::Color other = Item(0)._resultBevel->Color();
        ASSERT_NE(start, Item(2)._correctAnswer);
        Result({10, 20, 60, 10}, 2);
        // The first look is 0.1 s before the verdict, at 0.9 s for a right choice and 1.9 s
        // otherwise. The second is 1.1 s after it, when the colour has to be within 0.01 of its
        // target.
        Run(c.delay - 0.1);
        EXPECT_EQ(Item(2)._resultBevel->Color(), start) << "not before the verdict";
        Run(1.2);
        const Engine::Color turned = Item(2)._resultBevel->Color();
        const Engine::Color correct = Item(2)._correctAnswer;
        EXPECT_NEAR(turned.r, correct.r, 0.01);
        EXPECT_NEAR(turned.g, correct.g, 0.01);
        EXPECT_NEAR(turned.b, correct.b, 0.01);
        EXPECT_EQ(Item(0)._resultBevel->Color(), other);
        EXPECT_THAT(Sounds(), Contains(c.sound));
        for (int i = 0; i < 4; ++i) {
            // The text belongs to the chosen item, right or wrong; with -1 no index matches, so no
            // item shows it.
            EXPECT_EQ(Item(i)._resultStateText->Object().ActiveSelf(), i == c.chosen) << i;
        }
    }
}

// A result for a game whose question this view never showed (the player came in late): the game panel
// opens with the results, no question phase before.
TEST_F(TriviaGameViewTest, AResultWithoutItsQuestionOpensTheGamePanelWithTheResults) {
    // With no Ask before it, the result itself has to make the service open a view.
    Result({55, 25, 12, 8});
    Run(0.5);
    ASSERT_NE(service->ActiveGameInstance(), nullptr);
    TriviaGameView& view = View();
    EXPECT_TRUE(view.IsShown());
    EXPECT_TRUE(view._gameState->ActiveSelf());
    EXPECT_FALSE(view._rewardState->ActiveSelf());
    EXPECT_EQ(view._questionText->Text(), "Which ball number is called 'legs eleven'?");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Item(i).CurrentState(), State::Result) << i;
        EXPECT_FALSE(Item(i)._resultStateText->Object().ActiveSelf()) << "no choice was made";
    }
    Run(1.0);
    EXPECT_EQ(Item(0)._resultAmountText->Text(), "55%");
    EXPECT_TRUE(api->calls->empty()) << "nothing answered";
}

// A refusal is the server's word that the answer does not count, so the choice is dropped and the
// verdict is the wrong one. After a network error it is unknown whether the answer arrived, so the
// choice is kept. Item 1 is both pressed and correct in either case, which leaves the kind of
// failure as the sole difference.
TEST_F(TriviaGameViewTest, AnAnswerTheServerRefusedCountsAsNoneButALostConnectionKeepsIt) {
    struct Case {
        std::exception_ptr failure;
        bool kept;
    };
    const Case cases[] = {
        {std::make_exception_ptr(Framework::HttpApiErrorException(
             "refused", 400, Framework::ApiServerError{400, "game not active", "", 31, ""})),
         false},
        {std::make_exception_ptr(Framework::NetworkErrorException("no route")), true},
    };
    for (const Case& c : cases) {
        service->DestroyShowGame();
        Run(0.1);
        // An Rx subject that has ended in an error passes nothing more on, so the second case
        // needs a new one.
        api->answers = Rx::Subject<Rx::Unit>();
        audio->calls.clear();
        Ask();
        Item(1)._answerButton->Press();
        api->answers.OnError(c.failure);
        Result({40, 30, 20, 10}, 1);
        // The wrong answer's sound has a 2 s delay, yet it is in the log after 1.5 s: the call is
        // made ahead of time with the delay as an argument.
        Run(1.5);
        EXPECT_EQ(Item(1)._resultStateText->Object().ActiveSelf(), c.kept);
        EXPECT_THAT(Sounds(), Contains(c.kept ? "PlaySound(TriviaCorrectAnswer, 1, 1)"
                                              : "PlaySound(TriviaWrongAnswer, 2, 1)"));
    }
}

TEST_F(TriviaGameViewTest, ANonParticipantSeesTheAnswersReadOnlyAndATooltipAtTheTappedOne) {
    // The statistics hold no purchase yet, so this rule leaves the player out.
    TriviaGameView& view = Ask(Api::round_participants);
    EXPECT_FALSE(view.IsPlayerParticipant());
    EXPECT_TRUE(view._participant->ActiveSelf());
    EXPECT_TRUE(Item(0)._readOnlyButton->Object().ActiveSelf());
    EXPECT_FALSE(Item(0).Interactable()) << "the unlock leaves them locked";
    // Read-only items answer to a button of their own: a tap brings the tooltip to that item's
    // height and sends nothing.
    Item(2)._readOnlyButton->Press();
    EXPECT_TRUE(view._tooltip->ActiveSelf());
    EXPECT_NEAR(view._tooltip->Transform().Position().y, Item(2).Object().Transform().Position().y, 1e-3);
    EXPECT_TRUE(api->calls->empty());
    Run(0.6);
    Shoot("trivia-non-participant");

    // The id has to match the round_id that Ask sets. Each further Ask raises the game again, and
    // participation is worked out from the statistics as they then stand.
    statistics->purchased.insert("round-14");
    EXPECT_TRUE(Ask(Api::round_participants).IsPlayerParticipant()) << "cards bought in the round";
    // Bought cards do not satisfy this rule; a win in the round does.
    EXPECT_FALSE(Ask(Api::bingo_winners).IsPlayerParticipant());
    statistics->won.insert("round-14");
    EXPECT_TRUE(Ask(Api::bingo_winners).IsPlayerParticipant());
}

TEST_F(TriviaGameViewTest, MoreAnswersThanItemsOrFewerSharesThanAnswersAreLoggedAndReadNoFurther) {
    // Built by hand, since Ask gives exactly as many answers as there are items.
    auto game = Game(Api::trivia, -1, 0, 10);
    for (const char* answer : {"A", "B", "C", "D", "E"}) {
        game->mutable_trivia_game_data()->add_answers(answer);
    }
    api->showGameTriggered.Raise(game);
    Run(0.2);
    EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Error, "5 answers for 4 answer items"));
    EXPECT_EQ(Item(3)._answerText->Text(), "D");
    // Two shares for four answers: item 1 still counts to its 40%, and item 3, which has none,
    // stays at 0%.
    Result({60, 40}, 1);
    Run(1.5);
    EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Error, "2 shares for 4 answers"));
    EXPECT_EQ(Item(1)._resultAmountText->Text(), "40%");
    EXPECT_EQ(Item(3)._resultAmountText->Text(), "0%") << "a missing share reads 0";
}

TEST_F(TriviaGameViewTest, SharesCountUpOverAboutSixtyFramesAndEndOnTheExactShare) {
    // Halves go to the even neighbour, so 12.5 reads 12 while 13.5 reads 14.
    EXPECT_EQ(TriviaAnswerItemView::ShareText(12.5f), "12%");
    EXPECT_EQ(TriviaAnswerItemView::ShareText(13.5f), "14%");
    Ask();
    Result({0, 100, 0, 0}, 1);
    // Lets the result reach the items. The count-up may use a frame or so of this time, which the
    // tolerance of 2 on the frame count below allows for.
    Run(0.02);
    EXPECT_EQ(Item(0)._resultAmountText->Text(), "0%") << "none at once";
    EXPECT_FALSE(Item(0).IsCountingUp());
    int frames = 0;
    // The cap of 100 ends the loop if the count never finishes, so that the frame check fails
    // instead of the test hanging.
    while (Item(1).IsCountingUp() && frames < 100) {
        f.driver.Step();
        ++frames;
    }
    EXPECT_NEAR(frames, TriviaAnswerItemView::CountUpFrames, 2);
    EXPECT_EQ(Item(1)._resultAmountText->Text(), "100%");
    EXPECT_FLOAT_EQ(Item(1)._resultAmount->FillAmount(), 1);
}

TEST_F(TriviaGameViewTest, TheCountdownShowsTheWindowBeforeItOpensAndRoundsUpAfter) {
    TriviaGameView& view = Ask(Api::all_players, 2, 10);
    // 11.8 s are left until the close, but the count is capped at the window's length, so it holds
    // at 10 with a full image until the window opens.
    EXPECT_EQ(view._timerView->Count(), 10) << "12 s left of a 10 s window";
    EXPECT_FLOAT_EQ(view._timerView->_timerImage->FillAmount(), 1);
    // 11.8 s after the question was raised 0.2 s are left, shown as 1. After 0.4 s more the window
    // has been closed for 0.2 s, and the count stops at 0 instead of going negative.
    Run(11.6);
    EXPECT_EQ(view._timerView->Count(), 1) << "0.2 s left";
    Run(0.4);
    EXPECT_EQ(view._timerView->Count(), 0);
    EXPECT_THAT(Sounds(), Contains("PlaySound(TriviaTimerFinalTick, 0, 1)"));
    const auto hue = [](float fill) { return Engine::Color::RGBToHSV(Views::TimerView::TimerColor(fill)).hue * 360; };
    // The three points lie on one line, 180 x fill - 20 degrees: 160 at full, 70 at half, and -20
    // at empty, which wraps to 340. A fill of -1 is held at the empty colour; carried on along the
    // line it would give -200, the same hue as a full timer.
    EXPECT_NEAR(hue(1), 160, 0.5);
    EXPECT_NEAR(hue(0.5f), 70, 0.5);
    EXPECT_NEAR(hue(0), 340, 0.5);
    EXPECT_NEAR(hue(-1), 340, 0.5);
}

TEST_F(TriviaGameViewTest, WinnersFillTwoRows) {
    struct Case {
        int winners;
        std::size_t first;
        std::size_t second;
    };
    // At four and at seven winners the first row holds three and the rest go below; the eighth
    // makes it four and four. With two winners the second row is empty and switched off.
    for (const Case c : {Case{2, 2, 0}, Case{4, 3, 1}, Case{7, 3, 4}, Case{8, 4, 4}}) {
        service->DestroyShowGame();
        Run(0.1);
        auto winners = Winners(Api::trivia, 0, 6);
        // There are eight names, so no case may have more winners. Index 1 is too wide for its
        // field and index 2 holds markup; with seven winners both stand in the first row.
        const char* names[] = {"Mia", "Jonathan Appleseed-Worthington", "<b>Eve</b>", "Sam", "Lou", "Kai", "Noor", "Ada"};
        for (int i = 0; i < c.winners; ++i) {
            Api::RewardWinner& winner = *winners->add_winners();
            winner.set_display_name(names[i]);
            winner.set_player_level(10 + i);
            winner.set_place(i + 1);
        }
        api->showGameRewarded.Raise(winners);
        Run(0.8);
        auto* view = static_cast<TriviaGameView*>(service->ActiveWinnerInstance());
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->_rewardState->ActiveSelf());
        EXPECT_FALSE(view->_gameState->ActiveSelf());
        EXPECT_EQ(view->_rewardFirstRow->Object().Children().size(), c.first) << c.winners;
        EXPECT_EQ(view->_rewardSecondRow->Object().Children().size(), c.second) << c.winners;
        EXPECT_EQ(view->_rewardSecondRow->Object().ActiveSelf(), c.second > 0);
        if (c.winners == 7) {
            // The row's children follow the order of the winners, so index 2 is the third winner,
            // whose level is 10 + 2 = 12.
            auto* third = view->_rewardFirstRow->Object().Children()[2]->GetComponent<Views::WinnerItemView>();
            EXPECT_THAT(third->_nameText->PlainText(), ::testing::StartsWith("<b>Eve")) << "markup is shown, not obeyed";
            auto* second = view->_rewardFirstRow->Object().Children()[1]->GetComponent<Views::WinnerItemView>();
            EXPECT_THAT(second->_nameText->PlainText(), ::testing::EndsWith("\u2026")) << "cut to its width";
            EXPECT_EQ(third->_levelText->Text(), "12");
            Shoot("trivia-winners");
        }
    }
}

// The game view and the winners view are two copies of the trivia view: each shows only its own, and one
// show game is on screen: the winners take it from their question's result, the next question from them.
TEST_F(TriviaGameViewTest, EachCopyShowsOnlyItsOwnAndTheNextQuestionTakesTheScreenFromTheWinners) {
    // Sends three winners whose show ends `finish` seconds from now, runs 0.8 s for their view to
    // open and returns it, or null if none is active.
    const auto winners = [this](double finish) {
        auto notification = Winners(Api::trivia, 0, finish);
        for (const char* name : {"Mia", "Sam", "Lou"}) {
            notification->add_winners()->set_display_name(name);
        }
        api->showGameRewarded.Raise(notification);
        Run(0.8);
        return static_cast<TriviaGameView*>(service->ActiveWinnerInstance());
    };
    // Counts over all show game views under the games object, so a view left up by mistake is
    // found even if the service no longer holds it as active.
    const auto shownViews = [this] {
        int shown = 0;
        for (const auto* view : games.Object().GetComponentsInChildren<Views::AShowGameView>()) {
            shown += view->IsShown() ? 1 : 0;
        }
        return shown;
    };

    // The question's copy lets winners pass.
    TriviaGameView& question = Ask();
    // Raised on the service's own event, not on the api's as in winners(), to put it before the
    // view that is already up.
    service->ShowGameRewarded().Raise(Winners(Api::trivia, 0, 6));
    Run(0.5);
    EXPECT_TRUE(question._gameState->ActiveSelf());
    EXPECT_FALSE(question._rewardState->ActiveSelf());

    // The winners during the question's result: their view alone is up, and lets a question and a result pass.
    Result({60, 20, 15, 5});
    Run(0.5);
    TriviaGameView* winnersView = winners(6);
    ASSERT_NE(winnersView, nullptr);
    EXPECT_EQ(service->ActiveGameInstance(), nullptr) << "the result gave way";
    EXPECT_EQ(shownViews(), 1);
    service->ShowGameTriggered().Raise(Game(Api::trivia, -1, 0, 10));
    // One answer with 100% is enough: had the winners' copy taken it, its item 0 would have gone
    // to State::Result.
    auto result = ShowGameFixture::Result(Api::trivia, 8);
    result->mutable_trivia_game_data()->add_answers("Eleven");
    result->mutable_trivia_game_data()->add_percents(100);
    service->ShowGameCompleted().Raise(result);
    Run(0.5);
    EXPECT_TRUE(winnersView->_rewardState->ActiveSelf());
    EXPECT_FALSE(winnersView->_gameState->ActiveSelf());
    EXPECT_EQ(winnersView->_answerItemViews[0]->CurrentState(), State::Answer) << "no result on the winners";

    // The next question during the winners: it alone is on screen, and the winners' end leaves it up.
    service->DestroyShowGame();
    // The first winners are gone before the second notification, which ends 8 s after it is
    // raised.
    Run(0.1);
    ASSERT_NE(winners(8), nullptr);
    EXPECT_EQ(shownViews(), 1);
    // Open for 20 s, so the question is still within its window when the winners' 8 s are over.
    auto next = Game(Api::trivia, -1, 0, 20);
    next->set_live_show_game_round_id("round-2");
    Api::TriviaGameData& trivia = *next->mutable_trivia_game_data();
    trivia.set_question("How many numbers does a bingo card in this room hold?");
    for (const char* answer : {"Fifteen", "Twenty-four", "Twenty-five", "Ninety"}) {
        trivia.add_answers(answer);
    }
    trivia.set_winner_rule(Api::all_players);
    api->showGameTriggered.Raise(next);
    Run(0.5);
    EXPECT_EQ(service->ActiveWinnerInstance(), nullptr) << "the winners gave way";
    EXPECT_EQ(shownViews(), 1);
    EXPECT_TRUE(View().IsShown());
    EXPECT_TRUE(View()._gameState->ActiveSelf());
    EXPECT_EQ(View()._questionText->Text(), "How many numbers does a bingo card in this room hold?");
    Shoot("trivia-question-after-winners");
    // 0.8 + 0.5 + 9 = 10.3 s after the second winners were announced, their end at 8 s has passed,
    // while the question has run for 9.5 of its 20 s.
    Run(9);
    EXPECT_TRUE(View().IsShown()) << "the winners' end hid the question";
    EXPECT_EQ(std::count(calls->begin(), calls->end(), "ShowPendingWheelGameRewards"), 1)
        << "the winners' chain (the second; it took the first's place) ran to its end";
}

}  // namespace
}  // namespace Tovak::Application::Testing
