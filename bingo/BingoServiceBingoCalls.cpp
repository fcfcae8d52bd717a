// The player's bingo calls: the card is checked on the client first; an incomplete card is denied to a
// new player or caught by a daily save, and only otherwise sent as an invalid call. Also the bingo
// button's pattern check with its missing-daub hint, and the grand-slam check.
#include <algorithm>

#include "bingo/Bingo75Utils.h"
#include "bingo/BingoService.h"
#include "bingo/BitArrayExtensions.h"
#include "bingo/CardViewModel.h"
#include "bingo/contracts/IBadBingoPreventionService.h"
#include "bingo/contracts/IMultiplierCardsService.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/logging/Log.h"
#include "liveops/contracts/IEventService.h"
#include "net/IBingoApiService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "protocol/api/BingoCallRequest.pb.h"
#include "protocol/api/BingoCallResponse.pb.h"
#include "protocol/common/CardFeatures.pb.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::BingoClient {

namespace {

// Below this level a new player's incomplete card is simply refused.
constexpr int BadBingoDenialLevel = 5;

}  // namespace

// Cheap refusals come first, then the card is marked and the claim sent; OnBingoCallReply or
// OnBingoCallFailed finishes the work. Once marked, the card is no longer playable, so a second
// call on it returns early until something makes it playable again.
void BingoService::CallBingo(int cardIndex, bool calledBySpeechRecognition) {
    if (state_.IsRoundFinishRoutineInProgress.Value()) {
        Framework::Log::Info("Bingo call denied. Round Finish Routine is in Progress");
        return;
    }
    const std::shared_ptr<CardViewModel> card = CardModelAt(cardIndex);
    if (!card) {
        return;
    }
    if (!card->IsBuddy()) {
        services_.PostTutorial->BingoClick(card->Index());
    }
    if (!AreThereAnyPlayableCards()) {
        services_.PostTutorial->ClearHintsData();
    }
    if (card->CardState() != Api::playable || card->IsLocked()) {
        return;
    }
    const bool matched = wins_.MatchesWinningShape(wins_.ValidDaubsMask(*card));
    // An incomplete card named by speech ends here silently, before a save is used up or a bad
    // bingo is reported; a tap on the same card goes on.
    if (calledBySpeechRecognition && !matched) {
        return;
    }
    if (!matched && KeepBadBingoFromServer(*card)) {
        SendBadBingoAnalytics(true);
        return;
    }

    // Set before the request goes out, because HoldRoundNotActive and OnBingoCallFailed read this
    // state to tell a claimed bingo from an invalid call.
    card->SetCardState(matched ? Api::bingo : Api::bad_bingo);
    card->SetWaitingForServerResponse();
    // Taken after the state change, so this card counts with its new state. The value travels in
    // the claim's context, and CompleteBingoCall uses it as it was at the call, not at the reply.
    const bool anyCardPlayable = AreThereAnyPlayableCards();

    Api::BingoCallRequest request;
    request.set_card_id(card->CardId());
    for (bool daub : card->Daubs()) {
        request.add_daubs(daub);
    }
    *request.mutable_extra_daubs() = card->CardFeatures().extra_daubs();
    request.set_is_valid(matched);
    request.set_player_level(services_.Inventory->Level().Value());

    // The map and the callbacks share one claim object: when the round's end sets Settled on it, a
    // late reply or error sees that and stops.
    auto claim = std::make_shared<PendingClaim>();
    claim->Context = BingoCallContext{card, cardIndex, calledBySpeechRecognition, anyCardPlayable};
    // Registered before sending, so that even an immediate answer finds it. A newer claim for the
    // same card id takes the older one's place.
    pendingClaims_[card->CardId()] = claim;
    services_.BingoApi->BingoCall(card->RoundId(), request)
        .Catch([this, claim](std::exception_ptr error) {
            // An empty observable completes without a value, so neither the reply handler nor the
            // error handler below runs.
            if (claim->Settled) {
                Framework::Log::Info("BingoCall failed after the round's end settled it: dropped");
                return Rx::Observable<>::Empty<std::shared_ptr<Api::BingoCallResponse>>();
            }
            // A held claim stays in pendingClaims_, where SettleClaimsFromWinners later gives it a
            // place or shows the refusal.
            if (HoldRoundNotActive(claim, error)) {
                return Rx::Observable<>::Empty<std::shared_ptr<Api::BingoCallResponse>>();
            }
            // A handled error turns into a null reply, for which OnBingoCallReply only forgets the
            // claim.
            return wins_.HandleBingoRoundNotActive(error).Select(
                [](const Rx::Unit&) { return std::shared_ptr<Api::BingoCallResponse>(); });
        })
        .Subscribe(
            [this, claim](const std::shared_ptr<Api::BingoCallResponse>& reply) {
                OnBingoCallReply(claim, reply);
            },
            [this, claim](std::exception_ptr error) {
                // Checked again, because the round's end may have settled the claim while the
                // error was being handled.
                if (claim->Settled) {
                    Framework::Log::Info("BingoCall failed after the round's end settled it: dropped");
                    return;
                }
                ForgetClaim(claim);
                OnBingoCallFailed(claim->Context.Card, error);
            },
            [] {})
        .AddTo(*DisposeWithService);
}

void BingoService::OnBingoCallReply(const std::shared_ptr<PendingClaim>& claim,
                                    const std::shared_ptr<Api::BingoCallResponse>& reply) {
    if (claim->Settled) {
        Framework::Log::Info("BingoCall reply after the round's end settled it: dropped");
        return;
    }
    // Removed before the outcome is applied, so that the round's end cannot find the claim pending
    // and complete it a second time.
    ForgetClaim(claim);
    if (reply) {
        ApplyBingoVerdict(*claim->Context.Card, *reply);
        CompleteBingoCall(claim->Context, *reply);
    }
}

void BingoService::ForgetClaim(const std::shared_ptr<PendingClaim>& claim) {
    const auto found = pendingClaims_.find(claim->Context.Card->CardId());
    // Comparing the pointer matters: after a second call on the same card the map holds the newer
    // claim, and the older one's answer must not remove it.
    if (found != pendingClaims_.end() && found->second == claim) {
        pendingClaims_.erase(found);
    }
}

// Returns true when the error is kept for the round's end instead of being shown now. Any other
// error, or a card that does not qualify, returns false and takes the usual error path.
bool BingoService::HoldRoundNotActive(const std::shared_ptr<PendingClaim>& claim,
                                      const std::exception_ptr& error) {
    const CardViewModel& card = *claim->Context.Card;
    // Only a card claimed as a bingo in the current round can still get a place from that round's
    // winners, so an invalid call or a card of another round is not held.
    if (card.CardState() != Api::bingo || card.RoundId() != RoundId().value_or("")) {
        return false;
    }
    try {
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
    // SettleClaimsFromWinners shows this error if no winning place is left for the card.
    claim->RoundNotActive = error;
    return true;
}

// Denied to a new player, or caught by a save: nothing goes to the server.
bool BingoService::KeepBadBingoFromServer(CardViewModel& card) {
    // With denial on, a player at level 4 is refused here and one at level 5 goes on to the save
    // below. This test comes first, so a denied call uses up no prevention attempt.
    if (services_.IsBadBingoDenied() && services_.Inventory->Level().Value() < BadBingoDenialLevel) {
        card.DenyBadBingo();
        return true;
    }
    if (services_.BadBingoPrevention->IsPreventionAllowed() || services_.PostTutorial->IsActiveNow()) {
        services_.BadBingoPrevention->UsePreventionAttempt();
        return true;
    }
    return false;
}

// A failed invalid call only refreshes the card, without a pop-up. A failed claim of a real bingo
// shows the error and settles the card's state once the pop-up reports back.
void BingoService::OnBingoCallFailed(const std::shared_ptr<CardViewModel>& card, std::exception_ptr error) {
    Framework::Log::Error("BingoCall failed", error);
    if (card->CardState() == Api::bad_bingo) {
        UpdateCardState(card);
        return;
    }
    bool keepState = false;
    try {
        std::rethrow_exception(error);
    } catch (const Framework::HttpApiErrorException& httpError) {
        const int code = httpError.ApiServerError() ? httpError.ApiServerError()->code : 0;
        // Both codes mean the server has already dealt with this request or card, so the card must
        // not become playable again. An error without server details counts as code 0.
        keepState = code == Api::repeated_request || code == Api::card_already_used;
    } catch (...) {
    }
    services_.GenericPopUps
        ->ShowErrorPopUp(Framework::GenericErrorPopupId::SomethingWentWrong,
                         {"Bingo Service -> BingoCall Exception"})
        .Subscribe([this, weakCard = std::weak_ptr(card), keepState](const Rx::Unit&) {
            // The pop-up may outlast the card, so the callback holds it weakly and does nothing
            // once it is gone.
            const std::shared_ptr<CardViewModel> held = weakCard.lock();
            if (!held) {
                return;
            }
            if (!keepState) {
                held->SetCardState(Api::playable);
            }
            UpdateCardState(held);
        })
        .AddTo(*DisposeWithService);
}

std::shared_ptr<CardViewModel> BingoService::CardModelAt(int cardIndex) const {
    return state_.CardModelAt(cardIndex);
}

// Prevented is true for a call stopped on the client and false for one that CompleteBingoCall
// finds lost.
void BingoService::SendBadBingoAnalytics(bool prevented) {
    Framework::AnalyticsEvent::Send(
        Framework::AnalyticsHook::bingo_bad,
        Framework::AnalyticsData{
            {"balls_called", state_.BallCalls.Count()}, {"prevented", prevented}, {"mode", wins_.GameMode()}},
        {"round_id"});
}

}  // namespace Tovak::BingoClient
