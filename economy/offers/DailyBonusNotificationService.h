#pragma once

#include <memory>
#include <optional>

#include "framework/AService.h"
#include "framework/contracts/LocalNotification.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"

namespace Tovak::Framework {
class ILocalNotificationService;
}  // namespace Tovak::Framework

namespace Tovak::Application {

class IDailyBonusService;
class IPlayerViewModel;

// The local notification that tells the player the daily bonus is ready: scheduled for the next bonus
// whenever the daily bonus learns its time (the one before cancelled), cancelled when the bonus is shown.
// Only the notification of this run is remembered. Main thread only.
class DailyBonusNotificationService final : public Framework::AService {
public:
    using Interfaces = Di::Interfaces<>;
    using Dependencies =
        Di::Dependencies<Framework::ILocalNotificationService, IDailyBonusService, IPlayerViewModel>;

    static constexpr const char* TitleSuffix = ", your Daily bonus is ready! \U0001F381\u23F0";
    static constexpr const char* Body = "Hey! Your daily bonus is ready, claim it now!";

    DailyBonusNotificationService(std::shared_ptr<Framework::ILocalNotificationService> notifications,
                                  std::shared_ptr<IDailyBonusService> dailyBonus,
                                  std::shared_ptr<IPlayerViewModel> player);
    ~DailyBonusNotificationService() override;

    void Initialize() override;
    void Dispose() override;

    void ScheduleNotification(Core::TimeSpan delay);
    void CancelScheduledNotification();

private:
    std::shared_ptr<Framework::ILocalNotificationService> notifications_;
    std::shared_ptr<IDailyBonusService> dailyBonus_;
    std::shared_ptr<IPlayerViewModel> player_;
    std::optional<Framework::LocalNotification> lastNotification_;
    Core::EventConnection onNextBonusDate_;
    Core::EventConnection onShowed_;
};

}  // namespace Tovak::Application
