/*
 * Fires the lucky daub for the player's cards and settles what it brings. ApplyLuckyDaub chains
 * two requests: the first returns an effect per card, which is merged into the local cards and
 * checked for bingos, and the second reports those cards and brings back the call results. Success
 * charges the coins, raises the booster event with effects and results, and claims prizes after a
 * delay; a failure of either request raises the same event with nulls and shows an error pop-up.
 * Bingos are awarded separately by CallLuckyBingo, which works only while the round-finish routine
 * is in progress.
 */
#include "bingo/RoundLuckyDaub.h"

#include <algorithm>

#include "bingo/Bingo75Utils.h"
#include "bingo/CardViewModel.h"
#include "bingo/RoundBoosters.h"
#include "bingo/RoundCellPrizes.h"
#include "bingo/RoundWins.h"
#include "bingo/contracts/IBingoStatisticsViewModel.h"
#include "bingo/contracts/ILuckyDaubService.h"
#include "bingo/contracts/IMultiplierCardsService.h"
#include "framework/ServiceLifetime.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/logging/Log.h"
#include "liveops/contracts/IEventService.h"
#include "net/IBingoApiService.h"
#include "protocol/CardFeaturesExtensions.h"
#include "protocol/CellOrder.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/api/ApplyLuckyRocketRequest.pb.h"
#include "protocol/api/ApplyLuckyRocketResponse.pb.h"
#include "protocol/common/Booster.pb.h"
#include "protocol/common/MultiplierConfigItem.pb.h"
#include "protocol/common/Round.pb.h"

namespace Tovak::BingoClient {
namespace {

// Prizes are claimed once the rockets have been shown landing.
const Core::TimeSpan LuckyPrizeClaimDelay = Core::TimeSpan::FromSeconds(1);

// A negative index means the effect daubs no cell; a cell prize alone still counts as a mark.
bool MarksAnything(const Api::CardFeatures& effect) {
    return Api::CardFeaturesExtensions::GetFirstExtraDaub(effect) >= 0 || effect.cell_prizes_size() > 0;
}

// A card without a free cell still shows its rocket: on the card's centre, whatever its size.
void MarkCentre(Api::CardFeatures& effect, int cellCount) {
    const std::optional<int> centre = Api::CellOrder::CentreCell(cellCount);
    if (!centre) {
        return;
    }
    // The flags are indexed by cell, so the list is padded with false up to the cell count before
    // one is set: an empty list for 25 cells grows to 25 entries, then the centre turns true.
    while (effect.extra_daubs_size() < cellCount) {
        effect.add_extra_daubs(false);
    }
    effect.set_extra_daubs(*centre, true);
}

}  // namespace

RoundLuckyDaub::RoundLuckyDaub(BingoRoundState& state, Framework::ServiceLifetime& owner, RoundWins& wins,
                               RoundCellPrizes& cellPrizes, RoundBoosters& boosters,
                               RoundLuckyDaubDependencies dependencies)
    : state_(state),
      owner_(owner),
      wins_(wins),
      cellPrizes_(cellPrizes),
      boosters_(boosters),
      services_(std::move(dependencies)) {}

void RoundLuckyDaub::ApplyLuckyDaub() {
    if (!state_.Round) {
        Framework::Log::Error("ApplyLuckyDaub(): no round");
        return;
    }
    Api::ApplyLuckyRocketRequest request;
    request.set_balls_called(state_.BallCalls.Count());
    const int multiplier = services_.Multipliers->CurrentMultiplier().multiplier();
    // A multiplier of zero or less is sent as 1.
    request.set_multiplier(multiplier > 0 ? multiplier : 1);
    // Both handlers of the subscription below switch this off again, so the waiting screen does
    // not outlast a failed request.
    services_.TransparentLoadingScreen->SetWaitingActivityActive(true);
    services_.LuckyDaub->PauseCooldown();
    // Copied now because the stored round may be replaced while the requests run; the second one
    // must name the same round as the first.
    const std::string roundId = state_.Round->round_id();
    services_.BingoApi->ApplyLuckyDaub(roundId, request)
        .SelectMany([this, roundId, request](const std::shared_ptr<Api::ApplyLuckyRocketResponse>& client) {
            // Starts from the first request, so both carry the same ball count and multiplier. The
            // captured request is const inside the lambda, hence the new object to add calls to.
            Api::ApplyLuckyRocketRequest calls = request;
            for (const auto& [cardId, effect] : client->booster_effect()) {
                const auto found = state_.CardsMap.find(cardId);
                if (found == state_.CardsMap.end()) {
                    continue;
                }
                CardViewModel& card = *found->second;
                // Merged before the state check: a card that is no longer playable still takes the
                // marks but is neither reported nor charged.
                Bingo75Utils::MergeEffectOnce(card.CardFeatures(), effect);
                if (card.CardState() != Api::playable) {
                    continue;
                }
                // Runs after the merge, so that the matching behind is_bingo below works on
                // features that include this effect.
                wins_.MatchPatterns(card.Index());
                Api::LuckyRocketCall& call = *calls.add_lucky_rocket_calls();
                call.set_card_id(cardId);
                const int cell = Api::CardFeaturesExtensions::GetFirstExtraDaub(effect);
                call.set_cell_index(cell);
                call.set_is_bingo(card.HasMatchedPatterns());
                // Daubs and extra daubs are sent apart. The extra ones come from the merged card,
                // so they can hold marks from before this effect too.
                for (bool daub : card.Daubs()) {
                    call.add_daubs(daub);
                }
                *call.mutable_extra_daubs() = card.CardFeatures().extra_daubs();
                call.set_cell_powerup(Api::CardFeaturesExtensions::GetCellPowerup(card.CardFeatures(), cell));
            }
            // One charge per playable card in the response: with effects for three cards, one of
            // which already has its bingo, two calls are sent and this is 2.
            const int charged = calls.lucky_rocket_calls_size();
            return services_.BingoApi->LuckyBingoCall(roundId, calls)
                .Select(
                    [this, client, charged](const std::shared_ptr<Api::ApplyLuckyRocketResponse>& server) {
                        // The second answer is the base, so its call results pass through to the
                        // subscriber; only the effects are completed from the first one.
                        auto result = std::make_shared<Api::ApplyLuckyRocketResponse>(*server);
                        auto& effects = *result->mutable_booster_effect();
                        for (const auto& [cardId, clientEffect] : client->booster_effect()) {
                            // Works on a copy, so a centre mark goes only into the result, not
                            // into the first response or the card features merged earlier. A card
                            // that has left the map has no cell count to find a centre with, and
                            // its effect stays as it is.
                            Api::CardFeatures effect = clientEffect;
                            const auto found = state_.CardsMap.find(cardId);
                            if (!MarksAnything(effect) && found != state_.CardsMap.end()) {
                                MarkCentre(effect, static_cast<int>(found->second->Cells().size()));
                            }
                            // An entry the server sent for the same card takes the client's marks in.
                            if (const auto held = effects.find(cardId); held != effects.end()) {
                                Bingo75Utils::MergeEffectOnce(held->second, effect);
                            } else {
                                effects[cardId] = std::move(effect);
                            }
                        }
                        return std::make_pair(result, charged);
                    });
        })
        .Subscribe(
            [this](const std::pair<std::shared_ptr<Api::ApplyLuckyRocketResponse>, int>& result) {
                services_.TransparentLoadingScreen->SetWaitingActivityActive(false);
                // The count is that of the reported cards, not of the effects: at a price of 5
                // with 2 cards, 10 coins go. The product is computed in 64 bits.
                services_.Inventory->SinkCurrency(
                    Api::LuckyCoins, std::int64_t{services_.LuckyDaub->LuckyDaubPrice()} * result.second);
                OnLuckyDaubApplied(*result.first);
                RefreshInventoryAfterLuckyDaub();
            },
            [this](std::exception_ptr error) {
                OnLuckyDaubFailed(error);
                RefreshInventoryAfterLuckyDaub();
            })
        .AddTo(*owner_.DisposeWithService);
}

// The server's balance corrects the local charge, or shows that nothing was charged.
void RoundLuckyDaub::RefreshInventoryAfterLuckyDaub() {
    services_.Inventory->UpdateInventory(false).Subscribe().AddTo(*owner_.DisposeWithService);
}

void RoundLuckyDaub::OnLuckyDaubApplied(const Api::ApplyLuckyRocketResponse& result) {
    const CardEffects effects(result.booster_effect().begin(), result.booster_effect().end());
    const std::vector<Api::LuckyRocketCallResult> results(result.call_results().begin(),
                                                          result.call_results().end());
    // Listeners get pointers to two locals, so they must copy what they want to keep after this
    // method returns.
    boosters_.ApplyLuckyDaubToCards().Raise(&effects, &results);
    Framework::AnalyticsEvent::Send(
        Framework::AnalyticsHook::power_up_used,
        Framework::AnalyticsData{{"balls_called", state_.BallCalls.Count()},
                                 {"type", Api::ItemIdExtensions::ToText(Api::LuckyRocketBooster)}},
        {"round_id"});
    boosters_.ClearNextBooster();
    ClaimLuckyDaubPrizesLater(effects);
}

void RoundLuckyDaub::ClaimLuckyDaubPrizesLater(const CardEffects& effects) {
    // The callback holds its own copy of the effects, since the caller's is gone when the timer
    // fires. Cards are looked up again then, and those that have left the map in the meantime are
    // passed over.
    Rx::Observable<>::Timer(LuckyPrizeClaimDelay, Core::TimeKind::Scaled)
        .Subscribe([this, effects](std::int64_t) {
            for (const auto& [cardId, effect] : effects) {
                const auto found = state_.CardsMap.find(cardId);
                if (found == state_.CardsMap.end()) {
                    continue;
                }
                const std::vector<int> marked = Api::CardFeaturesExtensions::GetUpdatedCells(effect);
                // The prizes are read from the card, which holds the merged features; the effect
                // only tells which cells count.
                for (const Api::CellPrize& prize : found->second->CardFeatures().cell_prizes()) {
                    const bool power =
                        prize.item_id() == Api::CoinBooster || prize.item_id() == Api::InstantWinBooster;
                    if (power &&
                        std::find(marked.begin(), marked.end(), prize.cell_index()) != marked.end()) {
                        found->second->ClaimPrizes(prize.cell_index())
                            .Subscribe()
                            .AddTo(*owner_.DisposeWithService);
                        // One power prize per card at most: with a coin booster and an instant win
                        // both on marked cells, the first in the list is claimed. The break leaves
                        // only this inner loop, so the event and golden ball claim below still
                        // runs.
                        break;
                    }
                }
                cellPrizes_.ClaimEventAndGoldenBallItemIfAny(found->second, effect);
            }
        })
        .AddTo(*owner_.DisposeWithService);
}

// Either request can lead here, and the local charge is skipped on this path.
void RoundLuckyDaub::OnLuckyDaubFailed(std::exception_ptr error) {
    Framework::Log::Error("ApplyLuckyDaub failed", error);
    services_.TransparentLoadingScreen->SetWaitingActivityActive(false);
    // The event is raised on failure as well, so its listeners must handle both pointers being
    // null.
    boosters_.ApplyLuckyDaubToCards().Raise(nullptr, nullptr);
    services_.GenericPopUps
        ->ShowErrorPopUp(Framework::GenericErrorPopupId::SomethingWentWrong,
                         {"Bingo Service -> Apply Lucky Rocket Exception"})
        .Subscribe()
        .AddTo(*owner_.DisposeWithService);
}

void RoundLuckyDaub::CallLuckyBingo(const std::vector<Api::LuckyRocketCallResult>& results) {
    // Outside the routine the results are dropped, not kept for later, so a call made too early
    // has no effect.
    if (!state_.IsRoundFinishRoutineInProgress.Value()) {
        Framework::Log::Info("Lucky Bingo call denied. Round Finish Routine is not started");
        return;
    }
    for (int position = 0; position < state_.Cards.Count(); ++position) {
        const std::shared_ptr<ICardViewModel> card = state_.Cards[position];
        if (card->CardState() != Api::playable) {
            continue;
        }
        // Results are matched by card id, not by position. A card without a result, or with one
        // that is no bingo, stays playable.
        const auto result = std::find_if(results.begin(), results.end(), [&card](const auto& each) {
            return each.card_id() == card->CardId();
        });
        if (result != results.end() && result->is_bingo()) {
            CallLuckyBingoForCard(card->Index(), *result);
        }
    }
}

void RoundLuckyDaub::CallLuckyBingoForCard(int cardIndex, const Api::LuckyRocketCallResult& result) {
    const std::shared_ptr<CardViewModel> card = state_.CardModelAt(cardIndex);
    // Checked again because a win must count once per card: the state set to bingo below makes a
    // second call return here, before the statistics and analytics.
    if (!card || card->CardState() != Api::playable) {
        return;
    }
    // Counted from the card's daubs alone, not from the extra daubs in its features.
    const int daubs = Bingo75Utils::GetDaubsCount(card->Daubs());
    card->SetCardState(Api::bingo);
    card->SetCardPlace(result.place());
    services_.Statistics->BingoWon(state_.RoundId().value_or(""));
    services_.Events->TrackPlayerEvent(Api::win_bingo);
    wins_.SendBingoWonAnalytics(*card, daubs, result.place());
    // Comes after the card's state and place are set, so that the update sees both.
    state_.UpdateCardState(card);
    services_.Audio->PlaySound(Framework::AudioItem::BingoWon);
    services_.Audio->PlayVoice(Framework::AudioItem::VOBingo);
    // A buddy card's bingo is counted and heard like the others, but does not start the big win
    // check.
    if (!card->IsBuddy()) {
        wins_.CheckBigWin();
    }
}

}  // namespace Tovak::BingoClient
