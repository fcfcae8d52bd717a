#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "economy/contracts/IDailyBonusService.h"
#include "framework/AService.h"
#include "platform/core/DateTime.h"
#include "platform/core/Liveness.h"
#include "platform/di/Declarations.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Api {
class DailyBonusResponse;
class RewardItem;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IInventoryViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IApplicationApiService;
class IEventStatusService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class IEconomyPopUps;
class ICrmTriggerService;

// The daily bonus as the server holds it: fetched, counted down to once a second on the device's UTC
// clock, shown in its pop-up and collected there. The countdown publishes every tick, changed or not.
// A collection, whatever its outcome, is followed by the inventory from the server, since the pop-up's
// flying tokens raised the shown balances before the server answered. Main thread only.
class DailyBonusService final : public Framework::AService, public IDailyBonusService {
public:
    using Interfaces = Di::Interfaces<IDailyBonusService>;
    using Dependencies = Di::Dependencies<IEconomyPopUps, Net::IApplicationApiService, ICrmTriggerService,
                                          Net::IEventStatusService, Framework::IInventoryViewModel>;

    DailyBonusService(std::shared_ptr<IEconomyPopUps> popUps,
                      std::shared_ptr<Net::IApplicationApiService> api,
                      std::shared_ptr<ICrmTriggerService> crm,
                      std::shared_ptr<Net::IEventStatusService> eventStatus,
                      std::shared_ptr<Framework::IInventoryViewModel> inventory);
    ~DailyBonusService() override;

    void Initialize() override;
    void Dispose() override;

    Core::Event<>& OnInitialize() override { return onInitialize_; }
    Core::Event<>& OnDailyBonusShowed() override { return onDailyBonusShowed_; }
    Core::Event<Core::TimeSpan>& OnNextBonusDateReceived() override { return onNextBonusDateReceived_; }
    DataChangedHandler& DataChanged() override { return dataChanged_; }
    Rx::Observable<Rx::Unit> ShowDailyBonus() override;
    bool IsDailyBonusReady() const override;
    bool IsDailyBonusApplied() const override { return isDailyBonusApplied_; }
    bool IsInitialized() const override { return isInitialized_; }
    Rx::ReadOnlyReactiveProperty<Core::TimeSpan> DailyBonusTimeToCollect() const override {
        return timeToCollect_;
    }
    Rx::Observable<Rx::Unit> GetDailyBonusInfo(int retry) override;

    // The collect step the pop-up runs after its collect animation.
    Rx::Observable<Rx::Unit> ApplyDailyBonus();
    // The next collect time; none counts as the earliest. A time in the future restarts the countdown.
    void SetDailyBonusCollectTime(std::optional<Core::DateTime> time);
    // One countdown tick.
    void CheckExpirationTime();
    bool IsCountingDown() const { return collectTimer_.has_value(); }

private:
    Rx::Observable<Rx::Unit> TakeFetchAnswer(const std::shared_ptr<Api::DailyBonusResponse>& answer,
                                             int retry);
    Rx::Observable<Rx::Unit> TakeCollectAnswer(const std::shared_ptr<Api::DailyBonusResponse>& answer);
    Rx::Observable<Rx::Unit> ShowCollectError();
    void StopCountdown();
    void Track(Rx::Disposable subscription);

    std::shared_ptr<IEconomyPopUps> popUps_;
    std::shared_ptr<Net::IApplicationApiService> api_;
    std::shared_ptr<ICrmTriggerService> crm_;
    std::shared_ptr<Net::IEventStatusService> eventStatus_;
    std::shared_ptr<Framework::IInventoryViewModel> inventory_;

    Core::Event<> onInitialize_;
    Core::Event<> onDailyBonusShowed_;
    Core::Event<Core::TimeSpan> onNextBonusDateReceived_;
    DataChangedHandler dataChanged_;
    bool isDailyBonusApplied_ = false;
    bool isInitialized_ = false;
    std::optional<Core::DateTime> collectTime_;
    Rx::ReactiveProperty<Core::TimeSpan> timeToCollect_{Core::TimeSpan()};
    std::optional<Rx::Disposable> collectTimer_;
    std::vector<Api::RewardItem> nextReward_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
