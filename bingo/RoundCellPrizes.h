#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "bingo/BingoRoundState.h"
#include "collections/contracts/CollectionCellPrize.h"

namespace Tovak::Api {
class BingoCallResponse;
class CardFeatures;
class CellPrize;
class TovakEvent;
}  // namespace Tovak::Api

namespace Tovak::Net {
class IBingoApiService;
}  // namespace Tovak::Net

namespace Tovak::Framework {
class IAudioService;
class IGenericPopUpViewModel;
class ServiceLifetime;
}  // namespace Tovak::Framework

namespace Tovak::Application {
class IEventService;
class IGoldenBallDropViewModel;
class IPostTutorialService;
}  // namespace Tovak::Application

namespace Tovak::BingoClient {

class RoundWins;

// What the round's cell-prize part works with. None may be null.
struct RoundCellPrizesDependencies {
    std::shared_ptr<Net::IBingoApiService> BingoApi;
    std::shared_ptr<Application::IPostTutorialService> PostTutorial;
    std::shared_ptr<Framework::IAudioService> Audio;
    std::shared_ptr<Framework::IGenericPopUpViewModel> GenericPopUps;
    std::shared_ptr<Application::IEventService> Events;
    std::shared_ptr<Application::IGoldenBallDropViewModel> GoldenBallDrop;
};

// Prizes on cells: coins and instant wins claimed from the server when a cell's daub is consumed, event
// items and golden balls through the live-ops services, and the bingo-quest item of a won bingo. Main
// thread only; its requests and timers hang on its owner's life.
class RoundCellPrizes {
public:
    RoundCellPrizes(BingoRoundState& state, Framework::ServiceLifetime& owner, RoundWins& wins,
                    RoundCellPrizesDependencies dependencies);

    // The prizes of the cell whose daub was consumed: coins and an instant win.
    void ClaimPrizes(const std::shared_ptr<CardViewModel>& card, int cellIndex);
    // The event item of the cell, or a collection item an animal quest counts.
    void ClaimEventItem(const std::shared_ptr<CardViewModel>& card, int cellIndex,
                        const std::string& collectionItemId);
    void ClaimGoldenBall(const std::shared_ptr<CardViewModel>& card, int cellIndex);
    void ClaimBingoQuestItem(const std::shared_ptr<CardViewModel>& card);
    // After a booster or the lucky daub marked cells (the features' extra daubs): at most one event or
    // collection item and one golden ball of the marked cells are claimed.
    void ClaimEventAndGoldenBallItemIfAny(const std::shared_ptr<CardViewModel>& card,
                                          const Api::CardFeatures& features);
    // Whether a card carries a prize with a collection item.
    static bool AreAnyCollectionItemsOnCards(const std::vector<std::shared_ptr<ICardViewModel>>& cards);
    // The cell prizes of the cards that carry a collection item, each with its card's buddy flag.
    static std::vector<Application::CollectionCellPrize> GetCollectionCellPrizes(
        const std::vector<std::shared_ptr<ICardViewModel>>& cards);

private:
    void ExecuteInstantWin(const std::shared_ptr<CardViewModel>& card);
    void OnInstantWinReply(const std::shared_ptr<CardViewModel>& card, const Api::BingoCallResponse& reply);
    void OnInstantWinFailed(const std::shared_ptr<CardViewModel>& card, std::exception_ptr error);
    void ScheduleEventItemCollectAnimation(const std::shared_ptr<CardViewModel>& card, int cellIndex);
    void SendEventItemCollectedAnalytics(const Api::TovakEvent& event);
    void SendGoldenBallCollectedAnalytics(const Api::CellPrize& prize);

    BingoRoundState& state_;
    Framework::ServiceLifetime& owner_;
    RoundWins& wins_;
    RoundCellPrizesDependencies services_;
};

}  // namespace Tovak::BingoClient
