#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "bingo/BingoRoundState.h"
#include "bingo/contracts/IBoostersViewModel.h"

namespace Tovak::Api {
class ApplyLuckyRocketResponse;
class LuckyRocketCallResult;
}  // namespace Tovak::Api

namespace Tovak::Net {
class IBingoApiService;
}  // namespace Tovak::Net

namespace Tovak::Framework {
class IAudioService;
class IGenericPopUpViewModel;
class IInventoryViewModel;
class ITransparentLoadingScreenViewModel;
class ServiceLifetime;
}  // namespace Tovak::Framework

namespace Tovak::Application {
class IEventService;
}  // namespace Tovak::Application

namespace Tovak::BingoClient {

class IBingoStatisticsViewModel;
class ILuckyDaubService;
class IMultiplierCardsService;
class RoundBoosters;
class RoundCellPrizes;
class RoundWins;

// What the round's lucky-daub part works with. None may be null.
struct RoundLuckyDaubDependencies {
    std::shared_ptr<Net::IBingoApiService> BingoApi;
    std::shared_ptr<IMultiplierCardsService> Multipliers;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> TransparentLoadingScreen;
    std::shared_ptr<ILuckyDaubService> LuckyDaub;
    std::shared_ptr<Framework::IInventoryViewModel> Inventory;
    std::shared_ptr<Framework::IGenericPopUpViewModel> GenericPopUps;
    std::shared_ptr<IBingoStatisticsViewModel> Statistics;
    std::shared_ptr<Application::IEventService> Events;
    std::shared_ptr<Framework::IAudioService> Audio;
};

// The lucky daub: one paid rocket on each card of the finished round that is still playable, the server's
// lucky bingo check, and the lucky bingos it grants. Main thread only; its requests and timers hang on its
// owner's life.
class RoundLuckyDaub {
public:
    using CardEffects = IBoostersViewModel::CardEffects;

    RoundLuckyDaub(BingoRoundState& state, Framework::ServiceLifetime& owner, RoundWins& wins,
                   RoundCellPrizes& cellPrizes, RoundBoosters& boosters,
                   RoundLuckyDaubDependencies dependencies);

    void ApplyLuckyDaub();
    // The lucky bingos of the results, while the round's end runs.
    void CallLuckyBingo(const std::vector<Api::LuckyRocketCallResult>& results);

private:
    void OnLuckyDaubApplied(const Api::ApplyLuckyRocketResponse& result);
    void OnLuckyDaubFailed(std::exception_ptr error);
    void RefreshInventoryAfterLuckyDaub();
    void ClaimLuckyDaubPrizesLater(const CardEffects& effects);
    void CallLuckyBingoForCard(int cardIndex, const Api::LuckyRocketCallResult& result);

    BingoRoundState& state_;
    Framework::ServiceLifetime& owner_;
    RoundWins& wins_;
    RoundCellPrizes& cellPrizes_;
    RoundBoosters& boosters_;
    RoundLuckyDaubDependencies services_;
};

}  // namespace Tovak::BingoClient
