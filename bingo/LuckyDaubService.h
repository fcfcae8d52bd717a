#pragma once

#include <memory>
#include <optional>

#include "bingo/contracts/ILuckyDaubService.h"
#include "bingo/contracts/ILuckyDaubViewModel.h"
#include "framework/ADisposableService.h"
#include "platform/di/Declarations.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace Tovak::Framework {
class IInventoryViewModel;
}  // namespace Tovak::Framework

namespace Tovak::BingoClient {

class IMultiplierCardsService;

// The lucky-daub offer of a round's end: whether the player has it, its price, and its countdown on game
// time. Session-wide. Main thread only.
class LuckyDaubService final : public Framework::ADisposableService,
                               public ILuckyDaubService,
                               public ILuckyDaubViewModel {
public:
    using Interfaces = Di::Interfaces<ILuckyDaubService, ILuckyDaubViewModel>;
    static constexpr int DefaultDurationSeconds = 10;
    static constexpr int DefaultLevelRequired = 1;

    LuckyDaubService() = default;
    ~LuckyDaubService() override;

    // The multipliers belong to a game scene: without them the price is 1.
    void Init(std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
              Di::Optional<IMultiplierCardsService> multiplierCardsService);
    using Level = Di::Level<LuckyDaubService>;
    using Injection = Di::Method<&LuckyDaubService::Init>;

    void Dispose() override;

    // ILuckyDaubService
    bool IsLuckyDaubEnabled() const override;
    bool IsLuckyDaubAvailableForPlayer() const override;
    Rx::ReadOnlyReactiveProperty<bool> IsLuckyDaubRoutineInProgress() const override {
        return isLuckyDaubRoutineInProgress_;
    }
    // The current multiplier's price; 1 without one.
    int LuckyDaubPrice() const override;
    void PauseCooldown() override { isPaused_ = true; }
    // Raises the seconds left each second of game time, standing still while paused; a cancellation (Hide,
    // the service's end) completes it normally.
    Tasks::Task<> Show() override;

    // ILuckyDaubViewModel
    Core::Event<int>& TimerUpdated() override { return timerUpdated_; }
    int LuckyDaubDurationSec() const override;
    void Hide() override;

    int LevelRequired() const;

private:
    std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel_;
    std::shared_ptr<IMultiplierCardsService> multiplierCardsService_;
    Rx::ReactiveProperty<bool> isLuckyDaubRoutineInProgress_{false};
    std::optional<Tasks::CancellationTokenSource> countdownCts_;
    bool isPaused_ = false;
    Core::Event<int> timerUpdated_;
};

}  // namespace Tovak::BingoClient
