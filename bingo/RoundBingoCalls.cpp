/*
 * Takes a bingo claim from the player's call to its final result. CallBingo judges the card
 * locally, shows the expected state at once and keeps a PendingClaim under the card id before the
 * request goes out. A reply is then judged by ApplyBingoVerdict and finished by CompleteBingoCall,
 * while most errors end in a pop-up or a refreshed card. A "round not active" error for a winning
 * card of the current round is held back until SettleClaimsFromWinners hands the player's places
 * from the round's result to cards still without one. The claim's Settled flag then makes a late
 * reply or error drop out, so one win is not completed twice.
 */
#include "bingo/RoundBingoCalls.h"

#include <fmt/format.h>

#include <algorithm>

#include "bingo/Bingo75Utils.h"
#include "bingo/CardViewModel.h"
#include "bingo/RoundCellPrizes.h"
#include "bingo/RoundWins.h"
#include "bingo/contracts/IBadBingoPreventionService.h"
#include "bingo/contracts/IBingoStatisticsViewModel.h"
#include "framework/Config.h"
#include "framework/ServiceLifetime.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeHelper.h"
#include "liveops/contracts/IEventService.h"
#include "net/IBingoApiService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "protocol/BingoCallResponseExtensions.h"
#include "protocol/api/BingoCallRequest.pb.h"
#include "protocol/api/BingoCallResponse.pb.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/common/CardFeatures.pb.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::BingoClient {

namespace {

// Below this level a new player's incomplete card is simply refused.
constexpr int BadBingoDenialLevel = 5;

}  // namespace

RoundBingoCalls::RoundBingoCalls(BingoRoundState& state, Framework::ServiceLifetime& owner, RoundWins& wins,
                                 RoundCellPrizes& cellPrizes, RoundBingoCallsDependencies dependencies)
    : state_(state),
      owner_(owner),
      wins_(wins),
      cellPrizes_(cellPrizes),
      services_(std::move(dependencies)) {}

void RoundBingoCalls::CallBingo(int cardIndex, bool calledBySpeechRecognition) {
    if (state_.IsRoundFinishRoutineInProgress.Value()) {
        Framework::Log::Info("Bingo call denied. Round Finish Routine is in Progress");
        return;
    }
    const std::shared_ptr<CardViewModel> card = state_.CardModelAt(cardIndex);
    if (!card) {
        return;
    }
    if (!card->IsBuddy()) {
        // The guide hears of the call before the card is checked, so even a call refused below for
        // a locked or finished card counts as a click.
        services_.PostTutorial->BingoClick(card->Index());
    }
    if (!state_.AreThereAnyPlayableCards()) {
        services_.PostTutorial->ClearHintsData();
    }
    // Also stops a second call while the first is under way, because the card has left the
    // playable state by then.
    if (card->CardState() != Api::playable || card->IsLocked()) {
        return;
    }
    const bool matched = wins_.MatchesWinningShape(wins_.ValidDaubsMask(*card));
    // A spoken call without a winning shape is ignored, so a misheard word cannot cost the player
    // a bad bingo; a tap can.
    if (calledBySpeechRecognition && !matched) {
        return;
    }
    // Asked only when the shape does not match, since asking may use up a prevention attempt.
    if (!matched && KeepBadBingoFromServer(*card)) {
        SendBadBingoAnalytics(true);
        return;
    }

    // Shown before the server answers. ApplyBingoVerdict or OnBingoCallFailed corrects it later if
    // the server disagrees or the request fails.
    card->SetCardState(matched ? Api::bingo : Api::bad_bingo);
    card->SetWaitingForServerResponse();
    // Read after the state change, so this card no longer counts: a claim on the last playable
    // card gives false. The value travels in the context to CompleteBingoCall.
    const bool anyCardPlayable = state_.AreThereAnyPlayableCards();

    Api::BingoCallRequest request;
    request.set_card_id(card->CardId());
    for (bool daub : card->Daubs()) {
        request.add_daubs(daub);
    }
    *request.mutable_extra_daubs() = card->CardFeatures().extra_daubs();
    // This is just the local judgement; the reply's bingo flag decides.
    request.set_is_valid(matched);
    request.set_player_level(services_.Inventory->Level().Value());

    auto claim = std::make_shared<PendingClaim>();
    claim->Context = BingoCallContext{card, cardIndex, calledBySpeechRecognition, anyCardPlayable};
    // The handlers and this map share one claim object, so a Settled flag set at the round's end
    // is seen by them even after the entry is erased. It is stored before the request starts, so
    // an immediate answer finds it.
    pendingClaims_[card->CardId()] = claim;
    services_.BingoApi->BingoCall(card->RoundId(), request)
        .Catch([this, claim](std::exception_ptr error) {
            // Comes first, because an error arriving now would disturb a card that already has its
            // place.
            if (claim->Settled) {
                Framework::Log::Info("BingoCall failed after the round's end settled it: dropped");
                return Rx::Observable<>::Empty<std::shared_ptr<Api::BingoCallResponse>>();
            }
            // A held claim ends the stream empty: neither the reply nor the error handler runs,
            // and the claim stays in pendingClaims_ for the round's end.
            if (HoldRoundNotActive(claim, error)) {
                return Rx::Observable<>::Empty<std::shared_ptr<Api::BingoCallResponse>>();
            }
            // The null reply makes OnBingoCallReply forget the claim without judging the card. An
            // error coming out of this stream goes to the error handler below.
            return wins_.HandleBingoRoundNotActive(error).Select(
                [](const Rx::Unit&) { return std::shared_ptr<Api::BingoCallResponse>(); });
        })
        .Subscribe(
            [this, claim](const std::shared_ptr<Api::BingoCallResponse>& reply) {
                OnBingoCallReply(claim, reply);
            },
            [this, claim](std::exception_ptr error) {
                // Checked again, since the claim can be settled while the stream returned by Catch
                // is still running.
                if (claim->Settled) {
                    Framework::Log::Info("BingoCall failed after the round's end settled it: dropped");
                    return;
                }
                ForgetClaim(claim);
                OnBingoCallFailed(claim->Context.Card, error);
            },
            [] {})
        .AddTo(*owner_.DisposeWithService);
}

void RoundBingoCalls::OnBingoCallReply(const std::shared_ptr<PendingClaim>& claim,
                                       const std::shared_ptr<Api::BingoCallResponse>& reply) {
    if (claim->Settled) {
        Framework::Log::Info("BingoCall reply after the round's end settled it: dropped");
        return;
    }
    ForgetClaim(claim);
    if (reply) {
        // The verdict must come first: CompleteBingoCall tells a win from a loss by the card's
        // state.
        ApplyBingoVerdict(*claim->Context.Card, *reply);
        CompleteBingoCall(claim->Context, *reply);
    }
}

void RoundBingoCalls::ForgetClaim(const std::shared_ptr<PendingClaim>& claim) {
    const auto found = pendingClaims_.find(claim->Context.Card->CardId());
    // Only the claim's own entry is erased. If a newer claim has taken the same card id, the late
    // answer of the older one must leave it in place.
    if (found != pendingClaims_.end() && found->second == claim) {
        pendingClaims_.erase(found);
    }
}

bool RoundBingoCalls::HoldRoundNotActive(const std::shared_ptr<PendingClaim>& claim,
                                         const std::exception_ptr& error) {
    const CardViewModel& card = *claim->Context.Card;
    // Holding makes sense only for cards that SettleClaimsFromWinners looks at, those of the
    // current round still shown as bingo. Any other would wait for nothing.
    if (card.CardState() != Api::bingo || card.RoundId() != state_.RoundId().value_or("")) {
        return false;
    }
    try {
        // Rethrowing is how the type inside an exception_ptr is read; anything but the server's
        // "round not active" code is left to the normal error path.
        std::rethrow_exception(error);
    } catch (const Framework::HttpApiErrorException& httpError) {
        if (!httpError.ApiServerError() || httpError.ApiServerError()->code != Api::bingo_round_not_active) {
            return false;
        }
    } catch (...) {
        return false;
    }
    // A re-sent claim whose first sending counted is answered so once the round has ended: the round's
    // winners tell.
    Framework::Log::Info("BingoCall answered \"round not active\": settled at the round's end");
    // The stored error marks the claim as refused, so it can still be shown if no place is left
    // for the card.
    claim->RoundNotActive = error;
    return true;
}

// Denied to a new player, or caught by a save: nothing goes to the server.
bool RoundBingoCalls::KeepBadBingoFromServer(CardViewModel& card) {
    // Applies up to level 4 while denial is switched on. It is tested before prevention, so a
    // denied call uses up no attempt.
    if (services_.IsBadBingoDenied() && services_.Inventory->Level().Value() < BadBingoDenialLevel) {
        card.DenyBadBingo();
        return true;
    }
    // An active guide is enough even when prevention is not allowed, and an attempt is used either
    // way.
    if (services_.BadBingoPrevention->IsPreventionAllowed() || services_.PostTutorial->IsActiveNow()) {
        services_.BadBingoPrevention->UsePreventionAttempt();
        return true;
    }
    return false;
}

void RoundBingoCalls::OnBingoCallFailed(const std::shared_ptr<CardViewModel>& card,
                                        std::exception_ptr error) {
    Framework::Log::Error("BingoCall failed", error);
    // A claim already sent as a bad bingo gets no pop-up, just a refresh of the card.
    if (card->CardState() == Api::bad_bingo) {
        state_.UpdateCardState(card);
        return;
    }
    bool keepState = false;
    try {
        std::rethrow_exception(error);
    } catch (const Framework::HttpApiErrorException& httpError) {
        const int code = httpError.ApiServerError() ? httpError.ApiServerError()->code : 0;
        // After these two codes the card does not go back to playable, so it cannot be claimed
        // again. An error without a server answer counts as code 0 and does give the card back.
        keepState = code == Api::repeated_request || code == Api::card_already_used;
    } catch (...) {
    }
    services_.GenericPopUps
        ->ShowErrorPopUp(Framework::GenericErrorPopupId::SomethingWentWrong,
                         {"Bingo Service -> BingoCall Exception"})
        .Subscribe([this, weakCard = std::weak_ptr(card), keepState](const Rx::Unit&) {
            // The pop-up may outlast the card, so it holds only a weak pointer. Until it is
            // answered, the card keeps the state set by the claim.
            const std::shared_ptr<CardViewModel> held = weakCard.lock();
            if (!held) {
                return;
            }
            if (!keepState) {
                held->SetCardState(Api::playable);
            }
            state_.UpdateCardState(held);
        })
        .AddTo(*owner_.DisposeWithService);
}

// True comes from CallBingo for a claim that never left the client, false from CompleteBingoCall
// for one that was lost.
void RoundBingoCalls::SendBadBingoAnalytics(bool prevented) {
    Framework::AnalyticsEvent::Send(
        Framework::AnalyticsHook::bingo_bad,
        Framework::AnalyticsData{
            {"balls_called", state_.BallCalls.Count()}, {"prevented", prevented}, {"mode", wins_.GameMode()}},
        {"round_id"});
}

void RoundBingoCalls::ApplyBingoVerdict(CardViewModel& card, const Api::BingoCallResponse& reply) {
    if (reply.bingo()) {
        return;
    }
    // Overrules a card that matched locally and was shown as bingo.
    card.SetCardState(Api::bad_bingo);
    const std::optional<std::int64_t> seconds =
        Api::BingoCallResponseExtensions::GetLockSeconds(reply, Framework::DateTimeHelper::UtcServerTime());
    // There are three outcomes: a lock end 30 s ahead of server time starts a 30 s timeout, one
    // already past frees the card at once, and an unreadable one frees it too, after an error is
    // logged.
    if (seconds && *seconds > 0) {
        card.SetTimeoutServerTime(reply.timeout_end());
        // The callback keeps the card's id, not the card, so the timeout does not keep it alive,
        // and a card that has left CardsMap by then is skipped.
        card.SetBingoTimeout(
            Core::TimeSpan::FromSeconds(static_cast<double>(*seconds)), [this, cardId = card.CardId()] {
                if (const auto found = state_.CardsMap.find(cardId); found != state_.CardsMap.end()) {
                    state_.UpdateCardState(found->second);
                }
            });
        return;
    }
    if (!seconds) {
        Framework::Log::Error("BingoCall: the lock end '" + reply.timeout_end() +
                              "' is not a time; lock cleared");
    }
    // No lock to wait for: the card is playable again at once.
    card.SetTimeoutServerTime("");
    card.SetBingoTimeout(Core::TimeSpan());
    // CompleteBingoCall still treats this call as lost, since it tests for the bingo state only.
    card.SetCardState(Api::playable);
    const auto found = state_.CardsMap.find(card.CardId());
    if (found != state_.CardsMap.end()) {
        state_.UpdateCardState(found->second);
    }
}

// The shared end of a server reply and of a settlement from the winners. The card's state must be
// final before it runs.
void RoundBingoCalls::CompleteBingoCall(const BingoCallContext& context,
                                        const Api::BingoCallResponse& reply) {
    CardViewModel& card = *context.Card;
    const bool won = card.CardState() == Api::bingo;
    const bool anyBingoThisRound =
        std::any_of(state_.Cards.begin(), state_.Cards.end(), [this](const auto& other) {
            // The round is compared too, so a bingo left over from another round does not count.
            return other->CardState() == Api::bingo && other->RoundId() == state_.RoundId().value_or("");
        });
    services_.WaitingFlows->BingoCall(context.AnyCardPlayable, anyBingoThisRound);
    if (!context.AnyCardPlayable) {
        services_.PostTutorial->ClearHintsData();
    }
    if (won) {
        AnnounceBingoWon(context, reply);
    } else {
        services_.Audio->PlaySound(Framework::AudioItem::BadBingo);
        services_.Audio->PlayVoice(Framework::AudioItem::VOBadBingo);
        SendBadBingoAnalytics(false);
    }
    // Set for lost calls as well. A place above 0 also tells SettleClaimsFromWinners that the card
    // is done.
    card.SetCardPlace(reply.place());
    SendFirstRoundsBingoFunnel(context.CardIndex, reply.place());
    if (!card.IsBuddy()) {
        wins_.CheckBigWin();
    }
    // Raised last, so listeners see the card with its final state and place.
    claimCompleted_.Raise();
}

void RoundBingoCalls::AnnounceBingoWon(const BingoCallContext& context, const Api::BingoCallResponse& reply) {
    const std::shared_ptr<CardViewModel>& card = context.Card;
    const int daubs = Bingo75Utils::GetDaubsCount(card->Daubs());
    // Set before the announcement and the state update, so both already see the place.
    card->SetCardPlace(reply.place());
    // The jackpot takes the place of the usual sound and voice, and a missing coin amount counts
    // as 0. A reply built from the winners leaves this flag unset and takes the plain branch.
    if (reply.animate_jackpot()) {
        card->SetCardJackpotCoinsWon(Api::BingoCallResponseExtensions::GetJackpotCoins(reply).value_or(0));
        card->SetBallCallsOnBingo(reply.ball_call());
        card->SetHasJackpotAnimation(true);
        wins_.AnnounceJackpot(*card, daubs);
    } else {
        services_.Audio->PlaySound(Framework::AudioItem::BingoWon);
        services_.Audio->PlayVoice(Framework::AudioItem::VOBingo);
    }
    state_.UpdateCardState(card);
    services_.Statistics->BingoWon(state_.RoundId().value_or(""));
    services_.Events->TrackPlayerEvent(Api::win_bingo);
    cellPrizes_.ClaimBingoQuestItem(card);
    wins_.SendBingoWonAnalytics(*card, daubs, reply.place());
    if (context.CalledBySpeech) {
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::bingo_called_voice,
                                        Framework::AnalyticsData{{"bingo_place", reply.place()}});
    }
}

// The first-rounds guide decides which of these funnel events it sends.
void RoundBingoCalls::SendFirstRoundsBingoFunnel(int cardIndex, int place) {
    Application::IPostTutorialService& guide = *services_.PostTutorial;
    if (!guide.IsActiveNow()) {
        guide.FormAndSendAnalytics(Framework::AnalyticsHook::first_bingo_won_second_round, false);
    } else if (cardIndex == 0) {
        guide.FormAndSendAnalytics(Framework::AnalyticsHook::funnel_first_round_bingo_won, false);
        guide.TrySetStep(6, {{"bingoPlace", place}});
        guide.FormAndSendAnalytics(Framework::AnalyticsHook::funnel_first_round_second_card_popup, false);
    }
    // Stands apart from the branches above: for card 1 with the guide inactive both this and the
    // second-round event are requested, with the guide active only this one.
    if (cardIndex == 1) {
        guide.FormAndSendAnalytics(Framework::AnalyticsHook::funnel_first_round_bingo_won_second_card, false);
    }
}

// Example: the player's places are 3, 8 and 5, and one card already shows 5. That leaves 3 and 8;
// the first waiting card in list order gets 3, the next 8.
void RoundBingoCalls::SettleClaimsFromWinners(const Api::RoundFinishedNotification& notification) {
    const std::string roundId = state_.RoundId().value_or("");
    std::vector<int> places;
    for (const Api::RewardWinner& winner : notification.winners()) {
        if (winner.place() > 0 && winner.player_id() == Framework::Config::PlayerId()) {
            places.push_back(winner.place());
        }
    }
    // The places the round's cards show already are taken.
    for (const auto& card : state_.Cards) {
        if (card->RoundId() != roundId || card->CardPlace() <= 0) {
            continue;
        }
        // Removes one entry per card, so each placed card uses up exactly one of the player's
        // places.
        if (const auto taken = std::find(places.begin(), places.end(), card->CardPlace());
            taken != places.end()) {
            places.erase(taken);
        }
    }
    // Nothing here ties a place to a card, so the lowest goes to the first. The iterator is taken
    // only now, because the erasing above would have invalidated it.
    std::sort(places.begin(), places.end());
    auto nextPlace = places.begin();
    for (int index = 0; index < state_.Cards.Count(); ++index) {
        const auto found = state_.CardsMap.find(state_.Cards[index]->CardId());
        if (found == state_.CardsMap.end()) {
            continue;
        }
        const std::shared_ptr<CardViewModel>& card = found->second;
        if (card->RoundId() != roundId || card->CardState() != Api::bingo || card->CardPlace() > 0) {
            continue;
        }
        const auto pending = pendingClaims_.find(card->CardId());
        // The claim is held here by its own pointer, so it outlives the erase below. A card may
        // have none, for example after its request failed, and then gets a fresh context marked as
        // not spoken.
        std::shared_ptr<PendingClaim> claim = pending != pendingClaims_.end() ? pending->second : nullptr;
        if (nextPlace == places.end()) {
            // A claim without a stored error is still under way and is left to its own answer.
            if (claim && claim->RoundNotActive) {
                // It did not count: the refusal held for the round's end is shown now.
                pendingClaims_.erase(pending);
                wins_.HandleBingoRoundNotActive(claim->RoundNotActive)
                    .Subscribe()
                    .AddTo(*owner_.DisposeWithService);
            }
            continue;
        }
        const BingoCallContext context =
            claim ? claim->Context : BingoCallContext{card, index, false, state_.AreThereAnyPlayableCards()};
        if (claim) {
            // Must be set before the call is completed, so that an answer arriving later is
            // dropped and the win is not counted again.
            claim->Settled = true;
            pendingClaims_.erase(pending);
        }
        // Stands in for the server's reply with only the verdict and the place filled in. The card
        // already shows bingo, so it needs no ApplyBingoVerdict and goes straight down the winning
        // path.
        Api::BingoCallResponse reply;
        reply.set_bingo(true);
        reply.set_place(*nextPlace++);
        Framework::Log::Info(fmt::format("BingoCall of card {0} settled by the round's winners: place {1}",
                                         card->CardId(), reply.place()));
        CompleteBingoCall(context, reply);
    }
}

}  // namespace Tovak::BingoClient
