#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bingo/BingoRoundState.h"
#include "platform/core/Liveness.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class PurchaseCardResponse;
}  // namespace Tovak::Api

namespace Tovak::Net {
class IBingoApiService;
}  // namespace Tovak::Net

namespace Tovak::Framework {
class IGenericPopUpViewModel;
class IInventoryViewModel;
class ITransparentLoadingScreenViewModel;
class ServiceLifetime;
}  // namespace Tovak::Framework

namespace Tovak::Application {
class ICellTransformRequester;
class ICollectionsService;
class ICrmViewModel;
class IEventService;
class IPlayerViewModel;
class IPostTutorialService;
class ISpecialOfferViewModel;
class IWaitingFlowsService;
}  // namespace Tovak::Application

namespace Tovak::BingoClient {

class IBingoPopUpViewModel;
class IBingoStatisticsViewModel;
class IContainerViewModel;
class IMultiplierCardsService;
class RoundBallCalls;
class RoundBoosters;
class RoundClientData;
class RoundJoining;
class RoundMiniGame;
class RoundWins;

// What the round's card shop works with. None may be null.
struct RoundCardShopDependencies {
    std::shared_ptr<Net::IBingoApiService> BingoApi;
    std::shared_ptr<Application::IPostTutorialService> PostTutorial;
    std::shared_ptr<IMultiplierCardsService> Multipliers;
    std::shared_ptr<Framework::IGenericPopUpViewModel> GenericPopUps;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> TransparentLoadingScreen;
    std::shared_ptr<Framework::IInventoryViewModel> Inventory;
    std::shared_ptr<IContainerViewModel> Container;
    std::shared_ptr<Application::ICrmViewModel> Crm;
    std::shared_ptr<Application::IEventService> Events;
    std::shared_ptr<Application::ISpecialOfferViewModel> SpecialOffers;
    std::shared_ptr<Application::ICellTransformRequester> CellTransforms;
    std::shared_ptr<Application::ICollectionsService> Collections;
    std::shared_ptr<Application::IPlayerViewModel> Player;
    std::shared_ptr<IBingoPopUpViewModel> BingoPopUps;
    std::shared_ptr<IBingoStatisticsViewModel> Statistics;
    std::shared_ptr<Application::IWaitingFlowsService> WaitingFlows;
};

// The other parts of the round that a purchase sets going.
struct RoundCardShopParts {
    RoundMiniGame& MiniGame;
    RoundWins& Wins;
    RoundBoosters& Boosters;
    RoundClientData& ClientData;
    RoundBallCalls& Balls;
    RoundJoining& Joining;
};

// The card shop: which round's packages are on sale, which round a tap on the panel buys for, buying one
// package, and what follows a bought or refused one. Nothing is shown as bought before the server confirms
// it, and once it has, the paid cards stay: a later step that fails is logged and the other steps still run.
// Main thread only; its requests hang on its owner's life.
class RoundCardShop {
public:
    // A tap on the purchase panel buys for the current round, without asking, only while fewer balls are
    // called.
    static constexpr int RoundEntryClosedBallCall = 5;

    RoundCardShop(BingoRoundState& state, Framework::ServiceLifetime& owner, RoundCardShopParts parts,
                  RoundCardShopDependencies dependencies);

    std::optional<std::vector<Api::CardPackage>> GetCardPackages() const;
    CardBuyRound ChooseCardBuyRound(int packageIndex);
    Rx::Observable<Rx::Unit> PurchaseCardPackage(int packageIndex, bool nextRound, bool silent,
                                                 bool isBuddyOn);
    // Whether a late join asks first: from the rules' level on.
    bool ShowLateRoundJoinPopup() const;
    // After the join that followed a purchase of unknown outcome: the error pop-up when it brought no card.
    void ReportUnknownPurchaseOutcome();
    // The round whose cards the automatic buying bought; emptied by every purchase.
    const std::string& AutoPurchasedCardsForRoundId() const { return autoPurchasedCardsForRoundId_; }

private:
    struct Purchase {
        std::string RoundId;
        std::string PackageId;
        bool Silent = false;
    };
    bool IsRoundEntryAllowed() const;
    void OnPurchaseRefused(std::exception_ptr error, int packageIndex);
    void OnPurchaseOutcomeUnknown(std::exception_ptr error);
    void RefreshPlayerStateAfterPurchase();
    void OnCardsPurchased(const Purchase& purchase, const std::shared_ptr<Api::PurchaseCardResponse>& reply);
    void SendFunnelsRoundJoinAnalytics(bool joinNextRound);
    // Drops the event-item prizes of the reply's cards while no item-collection event runs.
    void HideEventItemsIfNoEvent(Api::PurchaseCardResponse& reply) const;

    BingoRoundState& state_;
    Framework::ServiceLifetime& owner_;
    RoundCardShopParts parts_;
    RoundCardShopDependencies services_;
    // How many cards the round held when a purchase's outcome became unknown; none otherwise.
    std::optional<std::size_t> unknownPurchaseCards_;
    std::string autoPurchasedCardsForRoundId_;
    // Last: the purchase's stream, which its caller holds, and the mini game's refresh check it.
    Core::Liveness alive_;
};

}  // namespace Tovak::BingoClient
