/*
 * Judges a card's daubs against the round's winning shapes and carries out what follows from a
 * win. The pattern check reduces the daubs to one bit mask, which feeds both the missing-cell hint
 * and the verdict, so the two rest on the same daubs. The custom shape, rules and called balls are
 * read from the shared round state at each call, with nothing cached here. The jackpot and bingo
 * announcements do not test whether the card has won: the caller decides that first.
 */
#include "bingo/RoundWins.h"

#include <algorithm>

#include "bingo/Bingo75Utils.h"
#include "bingo/BitArrayExtensions.h"
#include "bingo/CardViewModel.h"
#include "bingo/contracts/IMultiplierCardsService.h"
#include "framework/ServiceLifetime.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "liveops/contracts/IEventService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "protocol/common/CardFeatures.pb.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::BingoClient {

namespace {

// The jackpot sound waits for the card's jackpot animation to start.
const Core::TimeSpan JackpotSoundDelay = Core::TimeSpan::FromMilliseconds(1200);

}  // namespace

// The state and the owner are held by reference and must outlive this object; the services are
// shared pointers moved in.
RoundWins::RoundWins(BingoRoundState& state, Framework::ServiceLifetime& owner,
                     RoundWinsDependencies dependencies)
    : state_(state), owner_(owner), services_(std::move(dependencies)) {}

void RoundWins::MatchPatterns(int cardIndex) {
    const std::shared_ptr<CardViewModel> card = state_.CardModelAt(cardIndex);
    // An index without a card is ignored, so callers need not check it first.
    if (!card) {
        return;
    }
    const int valid = ValidDaubsMask(*card);
    ShowMissingDaubsForBingo(*card, valid);
    const bool matched = MatchesWinningShape(valid);
    // Written on each check, true or false, so a card that no longer fits the shape loses its
    // earlier match.
    card->SetHasMatchedPatterns(matched);
    // The tutorial hears of the player's own playable cards, not buddy cards or finished ones. No
    // earlier report is remembered, so a repeated check on a matching card reports it again.
    if (matched && !card->IsBuddy() && card->CardState() == Api::playable) {
        services_.PostTutorial->CardHasMatchedPatterns(cardIndex);
    }
}

// Marks the cells that are the only undaubed cell of a standard pattern; marks are only ever added.
void RoundWins::ShowMissingDaubsForBingo(CardViewModel& card, int validDaubs) {
    const Api::RoundRules* rules = state_.RoundRules();
    // The hint below knows just the standard patterns. In blackout mode or with a custom shape it
    // would point at cells that do not complete the round's goal.
    if ((rules != nullptr && rules->blackout_mode_enabled()) || state_.CurrentCustomShape >= 1) {
        return;
    }
    // The search fills a separate array so that the old marks are still there to compare with. If
    // a pattern needs cells 0 to 4 and 0 to 3 are daubed, cell 4 is the one that differs, and it
    // alone is written and updated.
    Api::BitArray missing = card.MissingDaubs();
    Bingo75Utils::FindNumbersMissingForPatterns(validDaubs, Bingo75Utils::BinaryWinningPatterns(), missing);
    // Both sizes bound the index, so arrays of different length are compared over their common
    // part.
    for (int cell = 0;
         cell < static_cast<int>(missing.size()) && cell < static_cast<int>(card.MissingDaubs().size());
         ++cell) {
        if (missing[cell] != card.MissingDaubs()[cell]) {
            card.MissingDaubs()[cell] = missing[cell];
            card.UpdateCell(cell);
        }
    }
}

// Fires each time it holds: every own card has a place and they are as many as the largest package.
void RoundWins::CheckBigWin() {
    const Api::RoundRules* rules = state_.RoundRules();
    // The empty check also protects the lookup below, where a size of 0 would give index -1.
    if (rules == nullptr || rules->card_packages().empty()) {
        return;
    }
    const std::vector<std::shared_ptr<ICardViewModel>> own = state_.GetCards(false);
    // The last package stands for the largest, which relies on the rules listing packages by
    // rising card count.
    const int packageCards = rules->card_packages(rules->card_packages_size() - 1).cards_count();
    // A place of 0 or less means not placed. With a largest package of 4, own cards placed 3, 8, 9
    // and 20 pass, while 3, 8, 0 and 20 do not. An empty list passes this test, so the count
    // comparison has to rule it out.
    const bool allPlaced =
        std::all_of(own.begin(), own.end(), [](const auto& card) { return card->CardPlace() > 0; });
    if (static_cast<int>(own.size()) == packageCards && allPlaced) {
        services_.Multipliers->InvokeBigWin();
        services_.Events->TrackPlayerEvent(Api::grand_slam);
    }
}

int RoundWins::ValidDaubsMask(const CardViewModel& card) const {
    return BitArrayExtensions::ToInt32(Bingo75Utils::CalculateValidDaubs(
        card.Cells(), card.Daubs(), card.CardFeatures(), state_.BallCallsMap));
}

// A custom shape, meaning a value of 1 or more, replaces the standard patterns instead of adding
// to them. The hint tests for it in the same way; keep the two conditions in step.
bool RoundWins::MatchesWinningShape(int validDaubs) const {
    if (state_.CurrentCustomShape >= 1) {
        return Bingo75Utils::MatchBingoAgainstPattern(validDaubs, state_.CurrentCustomShape);
    }
    return Bingo75Utils::MatchBingoAgainstPatterns(validDaubs, Bingo75Utils::BinaryWinningPatterns());
}

Api::GameType RoundWins::GameType() const {
    const auto game = services_.Application->CurrentRoomGame();
    return game ? game->GameType : Api::game_type_regular;
}

// Every game type other than speed bingo reports as "normal", and so does an unknown room, since
// its type falls back to regular.
std::string RoundWins::GameMode() const {
    return GameType() == Api::game_type_speed_bingo ? "speed_bingo" : "normal";
}

Rx::Observable<Rx::Unit> RoundWins::HandleBingoRoundNotActive(std::exception_ptr error) {
    try {
        // An exception_ptr cannot be inspected directly, so it is rethrown here to find its type.
        // It must not be null.
        std::rethrow_exception(error);
    } catch (const Framework::HttpApiErrorException& httpError) {
        // An HTTP failure may come without a server error, so its presence is tested before its
        // code is read.
        if (httpError.ApiServerError() && httpError.ApiServerError()->code == Api::bingo_round_not_active) {
            return services_.GenericPopUps->ShowInfoPopUp(
                "Sorry...", "This round is finished, try it next one", std::nullopt, nullptr);
        }
    } catch (...) {
    }
    // Reached by other exception types and by HTTP errors with other codes. The original pointer
    // is passed on, so subscribers still see the same exception.
    return Rx::Observable<>::Throw(error);
}

// The jackpot sound once the card's jackpot animation has started, and the jackpot analytics.
void RoundWins::AnnounceJackpot(const CardViewModel& card, int daubs) {
    // The callback captures the audio service itself and not this object, so it does not depend on
    // this object's life. Tying the subscription to the owner cancels a sound still waiting when
    // the owner ends.
    Rx::Observable<>::Timer(JackpotSoundDelay, Core::TimeKind::Scaled)
        .Subscribe([audio = services_.Audio](std::int64_t) {
            audio->PlaySound(Framework::AudioItem::Jackpot);
            audio->PlayVoice(Framework::AudioItem::VOJackpot);
        })
        .AddTo(*owner_.DisposeWithService);
    // Sent at once, without waiting for the sound. The ball count is the one the card recorded at
    // its bingo, not the round's current count.
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::jackpot_won,
                                    Framework::AnalyticsData{{"coins_amount", card.CardJackpotCoinsWon()},
                                                             {"bingo_won_in_daubs", daubs},
                                                             {"balls_called", card.BallCallsOnBingo()},
                                                             {"mode", GameMode()},
                                                             {"buddy_card", card.IsBuddy()}});
}

// Here the ball count is the round's count at the moment of sending, so a later call can report
// more balls than the bingo took.
void RoundWins::SendBingoWonAnalytics(const CardViewModel& card, int daubs, int place) {
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::bingo_won,
                                    Framework::AnalyticsData{{"bingo_won_in_daubs", daubs},
                                                             {"bingo_place", place},
                                                             {"balls_called", state_.BallCalls.Count()},
                                                             {"mode", GameMode()},
                                                             {"buddy_card", card.IsBuddy()}},
                                    {"round_id"});
}

}  // namespace Tovak::BingoClient
