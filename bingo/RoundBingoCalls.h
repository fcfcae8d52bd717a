#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "bingo/BingoRoundState.h"

namespace Tovak::Api {
class BingoCallResponse;
class RoundFinishedNotification;
}  // namespace Tovak::Api

namespace Tovak::Net {
class IBingoApiService;
}  // namespace Tovak::Net

namespace Tovak::Framework {
class IAudioService;
class IGenericPopUpViewModel;
class IInventoryViewModel;
class ServiceLifetime;
}  // namespace Tovak::Framework

namespace Tovak::Application {
class IEventService;
class IPostTutorialService;
class IWaitingFlowsService;
}  // namespace Tovak::Application

namespace Tovak::BingoClient {

class IBadBingoPreventionService;
class IBingoStatisticsViewModel;
class RoundCellPrizes;
class RoundWins;

// What the round's bingo-call part works with. None may be null.
struct RoundBingoCallsDependencies {
    std::shared_ptr<Net::IBingoApiService> BingoApi;
    std::shared_ptr<Application::IPostTutorialService> PostTutorial;
    std::shared_ptr<Framework::IInventoryViewModel> Inventory;
    std::shared_ptr<IBadBingoPreventionService> BadBingoPrevention;
    std::shared_ptr<Framework::IGenericPopUpViewModel> GenericPopUps;
    std::shared_ptr<Application::IWaitingFlowsService> WaitingFlows;
    std::shared_ptr<Framework::IAudioService> Audio;
    std::shared_ptr<IBingoStatisticsViewModel> Statistics;
    std::shared_ptr<Application::IEventService> Events;
    // Whether the player is still too new for a bad bingo.
    std::function<bool()> IsBadBingoDenied;
};

// The player's bingo calls and their settlement: the card is checked on the client first; an incomplete
// card is denied to a new player or caught by a daily save, and only otherwise sent as an invalid call. The
// server's answer comes in two steps, the verdict (a refused card is locked until the time the server
// names) and the outcome (place, sounds, analytics, quest item, grand slam). A claim the server has not
// answered by the round's end is settled from the round's winners. Main thread only; its requests hang on
// its owner's life.
class RoundBingoCalls {
public:
    RoundBingoCalls(BingoRoundState& state, Framework::ServiceLifetime& owner, RoundWins& wins,
                    RoundCellPrizes& cellPrizes, RoundBingoCallsDependencies dependencies);

    void CallBingo(int cardIndex, bool calledBySpeechRecognition);
    // Gives the round's complete cards still without a place the player's places the winners name and no
    // card of the round shows, lowest first, in card order; a held "round not active" answer whose claim
    // got no place is shown then.
    void SettleClaimsFromWinners(const Api::RoundFinishedNotification& notification);
    // A claim's outcome was applied to its card: the round's data is stored again.
    Core::Event<>& ClaimCompleted() { return claimCompleted_; }

private:
    struct BingoCallContext {
        std::shared_ptr<CardViewModel> Card;
        int CardIndex = 0;
        bool CalledBySpeech = false;
        // Whether another card was still playable when the call was sent.
        bool AnyCardPlayable = false;
    };
    // A claim sent and not answered yet. The round's end may settle it first (its winners name the player's
    // places); a reply after that is dropped.
    struct PendingClaim {
        BingoCallContext Context;
        bool Settled = false;
        // A "round not active" answer, held until the round's end shows whether the claim counted.
        std::exception_ptr RoundNotActive;
    };
    void OnBingoCallReply(const std::shared_ptr<PendingClaim>& claim,
                          const std::shared_ptr<Api::BingoCallResponse>& reply);
    // Drops the claim from the pending ones, unless a later claim of its card took its place.
    void ForgetClaim(const std::shared_ptr<PendingClaim>& claim);
    // Whether the failure is held for the round's end: a "round not active" answer to a complete card.
    bool HoldRoundNotActive(const std::shared_ptr<PendingClaim>& claim, const std::exception_ptr& error);
    bool KeepBadBingoFromServer(CardViewModel& card);
    void OnBingoCallFailed(const std::shared_ptr<CardViewModel>& card, std::exception_ptr error);
    void ApplyBingoVerdict(CardViewModel& card, const Api::BingoCallResponse& reply);
    void CompleteBingoCall(const BingoCallContext& context, const Api::BingoCallResponse& reply);
    void AnnounceBingoWon(const BingoCallContext& context, const Api::BingoCallResponse& reply);
    void SendFirstRoundsBingoFunnel(int cardIndex, int place);
    void SendBadBingoAnalytics(bool prevented);

    BingoRoundState& state_;
    Framework::ServiceLifetime& owner_;
    RoundWins& wins_;
    RoundCellPrizes& cellPrizes_;
    RoundBingoCallsDependencies services_;
    // The bingo claims sent and not answered, by card id.
    std::map<std::string, std::shared_ptr<PendingClaim>> pendingClaims_;
    Core::Event<> claimCompleted_;
};

}  // namespace Tovak::BingoClient
