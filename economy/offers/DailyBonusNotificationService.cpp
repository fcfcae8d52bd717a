/*
 * Turns two events of the daily bonus service into calls on the notification service: a new bonus
 * date schedules, showing the bonus cancels. lastNotification_ links the two by keeping the ID
 * that a later cancel needs.
 */
#include "economy/offers/DailyBonusNotificationService.h"

#include <string>
#include <utility>

#include "app/contracts/IPlayerViewModel.h"
#include "economy/contracts/IDailyBonusService.h"
#include "framework/contracts/ILocalNotificationService.h"

namespace Tovak::Application {

DailyBonusNotificationService::DailyBonusNotificationService(
    std::shared_ptr<Framework::ILocalNotificationService> notifications,
    std::shared_ptr<IDailyBonusService> dailyBonus, std::shared_ptr<IPlayerViewModel> player)
    : notifications_(std::move(notifications)),
      dailyBonus_(std::move(dailyBonus)),
      player_(std::move(player)) {}

DailyBonusNotificationService::~DailyBonusNotificationService() = default;

void DailyBonusNotificationService::Initialize() {
    AService::Initialize();
    onNextBonusDate_ = dailyBonus_->OnNextBonusDateReceived().Connect(
        [this](Core::TimeSpan delay) { ScheduleNotification(delay); });
    onShowed_ = dailyBonus_->OnDailyBonusShowed().Connect([this] { CancelScheduledNotification(); });
}

void DailyBonusNotificationService::Dispose() {
    // The handlers capture this unguarded, so they are cut before the base teardown. A
    // notification already scheduled is left standing.
    onNextBonusDate_.Disconnect();
    onShowed_.Disconnect();
    AService::Dispose();
}

void DailyBonusNotificationService::ScheduleNotification(Core::TimeSpan delay) {
    // Must come before the emplace, which overwrites the only ID that could cancel the earlier
    // notification.
    CancelScheduledNotification();
    lastNotification_.emplace(delay, player_->Name() + TitleSuffix, std::string(Body));
    notifications_->ScheduleLocalNotification(*lastNotification_);
}

void DailyBonusNotificationService::CancelScheduledNotification() {
    if (lastNotification_) {
        notifications_->CancelNotification(lastNotification_->ID);
        lastNotification_.reset();
    }
}

}  // namespace Tovak::Application
