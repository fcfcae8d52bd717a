/*
 * Plays one trivia show in four steps: the question, its result, a wheel of players and the
 * winners. The question data is built once in Initialize and copied into both the question and the
 * result message, so the two agree on answers and percentages. The wheel and the winners are drawn
 * only when their steps are raised. The delays in Timeline and the times inside the messages are
 * set separately and have to be kept in line by hand.
 */
#include "mocks/scenes/showgames/MockTriviaGameApiService.h"

#include "protocol/api/LiveShowGameNotification.pb.h"
#include "protocol/api/LiveShowGameResultNotification.pb.h"
#include "protocol/api/LiveShowGameWinnersNotification.pb.h"

namespace Tovak::ShowGames::Mock {

namespace {

// Invented marques, as a player would write them.
constexpr const char* Answers[] = {"ZANVORA", "PELTRIX", "ORVANTE"};
// Matched to Answers by position (ZANVORA 35, PELTRIX 15, ORVANTE 50), so both lists need the same
// length; the shares add up to 100.
constexpr int Percents[] = {35, 15, 50};
constexpr int CorrectAnswer = 2;
constexpr int WheelWedges = 12;
constexpr int FewestWinners = 3;
constexpr int MostWinners = 10;

}  // namespace

MockTriviaGameApiService::MockTriviaGameApiService(std::shared_ptr<Core::Random> random)
    : AMockShowGameApiService(std::move(random)) {}

void MockTriviaGameApiService::Initialize() {
    // A new object each time, so the answers and shares added below never pile up on an earlier
    // set.
    question_ = std::make_shared<Api::TriviaGameData>();
    question_->set_question(Question);
    for (const char* answer : Answers) {
        question_->add_answers(answer);
    }
    for (int share : Percents) {
        question_->add_percents(share);
    }
    question_->set_correct_answer(CorrectAnswer);
    question_->set_winner_rule(Api::all_players);
    // Called last so that question_ is complete before the steps that dereference it are
    // scheduled.
    AMockShowGameApiService::Initialize();
}

std::vector<AMockShowGameApiService::Step> MockTriviaGameApiService::Timeline() {
    return {
        {Core::TimeSpan::Zero(),
         [this] {
             auto game = std::make_shared<Api::LiveShowGameNotification>();
             game->set_id(Api::trivia);
             game->set_server_time(IsoFromNow(0));
             game->set_start_time(IsoFromNow(2));
             game->set_start_answer_time(IsoFromNow(7));
             // Answers close 12 s after this step, just when the result step is raised; move one
             // and the other has to follow.
             game->set_finish_time(IsoFromNow(12));
             *game->mutable_trivia_game_data() = *question_;
             showGameTriggered_.Raise(game);
         }},
        {Core::TimeSpan::FromSeconds(12),
         [this] {
             auto result = std::make_shared<Api::LiveShowGameResultNotification>();
             result->set_id(Api::trivia);
             result->set_server_time(IsoFromNow(0));
             // Ends at 17 s on the timeline, 3 s before the wheel is raised.
             result->set_result_time(IsoFromNow(5));
             *result->mutable_trivia_game_data() = *question_;
             showGameCompleted_.Raise(result);
         }},
        {Core::TimeSpan::FromSeconds(20),
         [this] {
             auto wheel = std::make_shared<Api::LiveShowGameNotification>();
             wheel->set_id(Api::show_game_wheel);
             wheel->set_server_time(IsoFromNow(0));
             wheel->set_start_time(IsoFromNow(2));
             // On the timeline the wheel starts at 22 s and finishes at 27 s, 15 s ahead of the
             // winners.
             wheel->set_finish_time(IsoFromNow(7));
             Api::WheelGameData& data = *wheel->mutable_wheel_game_data();
             data.set_wheel_type(Api::wheel_type_players);
             // Drawn from the same count that fills the wheel, so the index, 0 to 11, always has a
             // wedge.
             data.set_winning_index(RandomBelow(WheelWedges));
             FillPlayersWheel(*data.mutable_players_wheel(), WheelWedges);
             showGameTriggered_.Raise(wheel);
         }},
        {Core::TimeSpan::FromSeconds(42),
         [this] {
             auto winners = std::make_shared<Api::LiveShowGameWinnersNotification>();
             winners->set_id(Api::trivia);
             winners->set_server_time(IsoFromNow(0));
             winners->set_start_time(IsoFromNow(2));
             winners->set_finish_time(IsoFromNow(7));
             // The + 1 makes the top of the range reachable: RandomBelow(8) gives 0 to 7, so the
             // count runs from 3 to 10.
             const int count = FewestWinners + RandomBelow(MostWinners - FewestWinners + 1);
             for (int i = 0; i < count; ++i) {
                 FillRandomWinner(*winners->add_winners());
             }
             showGameRewarded_.Raise(winners);
         }},
    };
}

}  // namespace Tovak::ShowGames::Mock
