#pragma once

#include "bingo/contracts/ILuckyDaubService.h"
#include "bingo/contracts/ILuckyDaubViewModel.h"
#include "framework/ADisposableService.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// Lucky daub of a composition that never offers it (the hosts' application): enabled and available at a
// price of 10 for 5 s, never running; Show completes at once and shows nothing. It reads no configuration.
class MockLuckyDaubService final : public Framework::ADisposableService,
                                   public BingoClient::ILuckyDaubService,
                                   public BingoClient::ILuckyDaubViewModel {
public:
    static constexpr Core::ClassTag CallerClass{"MockLuckyDaubService"};
    using Interfaces = Di::Interfaces<BingoClient::ILuckyDaubService, BingoClient::ILuckyDaubViewModel>;

    void Initialize() override;

    bool IsLuckyDaubEnabled() const override { return true; }
    bool IsLuckyDaubAvailableForPlayer() const override { return true; }
    // False; nothing changes it. It ends with the service.
    Rx::ReadOnlyReactiveProperty<bool> IsLuckyDaubRoutineInProgress() const override { return inProgress_; }
    int LuckyDaubPrice() const override { return 10; }
    void PauseCooldown() override;
    Tasks::Task<> Show() override;
    Core::Event<int>& TimerUpdated() override { return timerUpdated_; }
    int LuckyDaubDurationSec() const override { return 5; }
    void Hide() override;

private:
    Core::Event<int> timerUpdated_;
    Rx::ReactiveProperty<bool> inProgress_{false};
};

}  // namespace Tovak::Mock
