#pragma once

#include <memory>

#include "economy/contracts/IDailyBonusService.h"
#include "economy/contracts/popups/IEconomyPopUps.h"
#include "framework/ADisposableService.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock::DailyBonus {

// The daily bonus of the test lobby: always ready, it shows a canned payout (5 bingo credits, 3 lucky
// coins, 2,400 coins, two double and two triple daubs) in the overlay's daily-bonus pop-up, whose collect
// grants nothing. Nothing is fetched: asking for the server's state refuses.
class MockDailyBonusService final : public Framework::ADisposableService,
                                    public Application::IDailyBonusService {
public:
    using Interfaces = Di::Interfaces<Application::IDailyBonusService>;
    using Dependencies = Di::Dependencies<Application::IEconomyPopUps>;

    explicit MockDailyBonusService(std::shared_ptr<Application::IEconomyPopUps> popUps)
        : popUps_(std::move(popUps)) {}

    Core::Event<>& OnInitialize() override { return onInitialize_; }
    Core::Event<>& OnDailyBonusShowed() override { return onDailyBonusShowed_; }
    Core::Event<Core::TimeSpan>& OnNextBonusDateReceived() override { return onNextBonusDateReceived_; }
    DataChangedHandler& DataChanged() override { return dataChanged_; }
    Rx::Observable<Rx::Unit> ShowDailyBonus() override;
    bool IsDailyBonusReady() const override { return true; }
    bool IsDailyBonusApplied() const override { return false; }
    bool IsInitialized() const override { return true; }
    // A new countdown of 30 minutes at every read.
    Rx::ReadOnlyReactiveProperty<Core::TimeSpan> DailyBonusTimeToCollect() const override;
    Rx::Observable<Rx::Unit> GetDailyBonusInfo(int retry) override;

    // The payout the pop-up shows, in its order.
    static Application::IEconomyPopUps::RewardItems Payout();

private:
    std::shared_ptr<Application::IEconomyPopUps> popUps_;
    Core::Event<> onInitialize_;
    Core::Event<> onDailyBonusShowed_;
    Core::Event<Core::TimeSpan> onNextBonusDateReceived_;
    DataChangedHandler dataChanged_;
};

}  // namespace Tovak::Mock::DailyBonus
