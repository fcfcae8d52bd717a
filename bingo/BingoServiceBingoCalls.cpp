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

void BingoService::CallBingo(int cardIndex, bool calledBySpeechRecognition) {
    if (isRoundFinishRoutineInProgress_.Value()) {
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
    const bool matched = MatchesWinningShape(ValidDaubsMask(*card));
    if (calledBySpeechRecognition && !matched) {
        return;
    }
    if (!matched && KeepBadBingoFromServer(*card)) {
        SendBadBingoAnalytics(true);
        return;
    }

    card->SetCardState(matched ? Api::bingo : Api::bad_bingo);
    card->SetWaitingForServerResponse();
    const bool anyCardPlayable = AreThereAnyPlayableCards();

    Api::BingoCallRequest request;
    request.set_card_id(card->CardId());
    for (bool daub : card->Daubs()) {
        request.add_daubs(daub);
    }
    *request.mutable_extra_daubs() = card->CardFeatures().extra_daubs();
    request.set_is_valid(matched);
    request.set_player_level(services_.Inventory->Level().Value());

    auto claim = std::make_shared<PendingClaim>();
    claim->Context = BingoCallContext{card, cardIndex, calledBySpeechRecognition, anyCardPlayable};
    pendingClaims_[card->CardId()] = claim;
    services_.BingoApi->BingoCall(card->RoundId(), request)
        .Catch([this, claim](std::exception_ptr error) {
            if (claim->Settled) {
                Framework::Log::Info("BingoCall failed after the round's end settled it: dropped");
                return Rx::Observable<>::Empty<std::shared_ptr<Api::BingoCallResponse>>();
            }
            if (HoldRoundNotActive(claim, error)) {
                return Rx::Observable<>::Empty<std::shared_ptr<Api::BingoCallResponse>>();
            }
            return HandleBingoRoundNotActive(error).Select(
                [](const Rx::Unit&) { return std::shared_ptr<Api::BingoCallResponse>(); });
        })
        .Subscribe(
            [this, claim](const std::shared_ptr<Api::BingoCallResponse>& reply) {
                OnBingoCallReply(claim, reply);
            },
            [this, claim](std::exception_ptr error) {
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
    ForgetClaim(claim);
    if (reply) {
        ApplyBingoVerdict(*claim->Context.Card, *reply);
        CompleteBingoCall(claim->Context, *reply);
    }
}

void BingoService::ForgetClaim(const std::shared_ptr<PendingClaim>& claim) {
    const auto found = pendingClaims_.find(claim->Context.Card->CardId());
    if (found != pendingClaims_.end() && found->second == claim) {
        pendingClaims_.erase(found);
    }
}

bool BingoService::HoldRoundNotActive(const std::shared_ptr<PendingClaim>& claim,
                                      const std::exception_ptr& error) {
    const CardViewModel& card = *claim->Context.Card;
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
    claim->RoundNotActive = error;
    return true;
}

// Denied to a new player, or caught by a save: nothing goes to the server.
bool BingoService::KeepBadBingoFromServer(CardViewModel& card) {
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

Rx::Observable<Rx::Unit> BingoService::HandleBingoRoundNotActive(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const Framework::HttpApiErrorException& httpError) {
        if (httpError.ApiServerError() && httpError.ApiServerError()->code == Api::bingo_round_not_active) {
            return services_.GenericPopUps->ShowInfoPopUp(
                "Sorry...", "This round is finished, try it next one", std::nullopt, nullptr);
        }
    } catch (...) {
    }
    return Rx::Observable<>::Throw(error);
}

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
        keepState = code == Api::repeated_request || code == Api::card_already_used;
    } catch (...) {
    }
    services_.GenericPopUps
        ->ShowErrorPopUp(Framework::GenericErrorPopupId::SomethingWentWrong,
                         {"Bingo Service -> BingoCall Exception"})
        .Subscribe([this, weakCard = std::weak_ptr(card), keepState](const Rx::Unit&) {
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

void BingoService::MatchPatterns(int cardIndex) {
    const std::shared_ptr<CardViewModel> card = CardModelAt(cardIndex);
    if (!card) {
        return;
    }
    const int valid = ValidDaubsMask(*card);
    ShowMissingDaubsForBingo(*card, valid);
    const bool matched = MatchesWinningShape(valid);
    card->SetHasMatchedPatterns(matched);
    if (matched && !card->IsBuddy() && card->CardState() == Api::playable) {
        services_.PostTutorial->CardHasMatchedPatterns(cardIndex);
    }
}

// Marks the cells that are the only undaubed cell of a standard pattern; marks are only ever added.
void BingoService::ShowMissingDaubsForBingo(CardViewModel& card, int validDaubs) {
    const Api::RoundRules* rules = RoundRules();
    if ((rules != nullptr && rules->blackout_mode_enabled()) || currentCustomShape_ >= 1) {
        return;
    }
    missingDaubsForBingo_ = card.MissingDaubs();
    Bingo75Utils::FindNumbersMissingForPatterns(validDaubs, Bingo75Utils::BinaryWinningPatterns(),
                                                missingDaubsForBingo_);
    for (int cell = 0; cell < static_cast<int>(missingDaubsForBingo_.size()) &&
                       cell < static_cast<int>(card.MissingDaubs().size());
         ++cell) {
        if (missingDaubsForBingo_[cell] != card.MissingDaubs()[cell]) {
            card.MissingDaubs()[cell] = missingDaubsForBingo_[cell];
            card.UpdateCell(cell);
        }
    }
}

// Fires each time it holds: every own card has a place and they are as many as the largest package.
void BingoService::CheckBigWin() {
    const Api::RoundRules* rules = RoundRules();
    if (rules == nullptr || rules->card_packages().empty()) {
        return;
    }
    const std::vector<std::shared_ptr<ICardViewModel>> own = GetCards(false);
    const int packageCards = rules->card_packages(rules->card_packages_size() - 1).cards_count();
    const bool allPlaced =
        std::all_of(own.begin(), own.end(), [](const auto& card) { return card->CardPlace() > 0; });
    if (static_cast<int>(own.size()) == packageCards && allPlaced) {
        services_.Multipliers->InvokeBigWin();
        services_.Events->TrackPlayerEvent(Api::grand_slam);
    }
}

std::shared_ptr<CardViewModel> BingoService::CardModelAt(int cardIndex) const {
    if (cardIndex < 0 || cardIndex >= cards_.Count()) {
        return nullptr;
    }
    const auto found = cardsMap_.find(cards_[cardIndex]->CardId());
    return found != cardsMap_.end() ? found->second : nullptr;
}

int BingoService::ValidDaubsMask(const CardViewModel& card) const {
    return BitArrayExtensions::ToInt32(
        Bingo75Utils::CalculateValidDaubs(card.Cells(), card.Daubs(), card.CardFeatures(), ballCallsMap_));
}

bool BingoService::MatchesWinningShape(int validDaubs) const {
    if (currentCustomShape_ >= 1) {
        return Bingo75Utils::MatchBingoAgainstPattern(validDaubs, currentCustomShape_);
    }
    return Bingo75Utils::MatchBingoAgainstPatterns(validDaubs, Bingo75Utils::BinaryWinningPatterns());
}

std::string BingoService::GameMode() const {
    return GameType() == Api::game_type_speed_bingo ? "speed_bingo" : "normal";
}

void BingoService::SendBadBingoAnalytics(bool prevented) {
    Framework::AnalyticsEvent::Send(
        Framework::AnalyticsHook::bingo_bad,
        Framework::AnalyticsData{
            {"balls_called", ballCalls_.Count()}, {"prevented", prevented}, {"mode", GameMode()}},
        {"round_id"});
}

}  // namespace Tovak::BingoClient
