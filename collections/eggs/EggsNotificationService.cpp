/*
 * Turns the view model's egg events into at most one pending device notification. An
 * opening-started event cancels what was scheduled for the previous egg, then schedules a new
 * notification for the time left. An opened event for that same egg cancels it. The pending
 * notification lives in memory and its id in key-value storage, and the two are written and
 * cleared together so that the next Initialize can find what this session leaves behind.
 */
#include "collections/eggs/EggsNotificationService.h"

#include <optional>
#include <utility>

#include "collections/contracts/IEggsViewModel.h"
#include "collections/eggs/EggPrice.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/ILocalNotificationService.h"
#include "framework/logging/Log.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "protocol/api/Egg.pb.h"

namespace Tovak::Application {

EggsNotificationService::EggsNotificationService(
    std::shared_ptr<IEggsViewModel> eggsViewModel,
    std::shared_ptr<Framework::ILocalNotificationService> localNotificationService,
    std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage)
    : eggsViewModel_(std::move(eggsViewModel)),
      localNotificationService_(std::move(localNotificationService)),
      keyValueStorage_(std::move(keyValueStorage)) {}

EggsNotificationService::~EggsNotificationService() = default;

void EggsNotificationService::Initialize() {
    AService::Initialize();
    onEggOpeningStarted_ = eggsViewModel_->OnEggOpeningStarted().Connect(
        [this](const Api::Egg& egg) { OnEggOpeningStarted(egg); });
    onEggOpened_ = eggsViewModel_->OnEggOpened().Connect([this](const std::string& id) { OnEggOpened(id); });
    // Only this service's notification of an earlier session goes; the others' stay scheduled.
    if (const std::optional<int> lastId = keyValueStorage_->Load<int>(NotificationIdKey)) {
        // This goes by the stored id because the notification object of the earlier session no
        // longer exists in memory.
        localNotificationService_->CancelNotification(*lastId);
        keyValueStorage_->Delete(NotificationIdKey);
    }
    lastNotification_.reset();
}

// Only the event connections end here. A scheduled notification and its stored id are left alone,
// so it can still appear after the service is gone.
void EggsNotificationService::Dispose() {
    onEggOpeningStarted_.Disconnect();
    onEggOpened_.Disconnect();
    AService::Dispose();
}

std::string EggsNotificationService::Title(const Api::Egg& egg) {
    const char* word = "egg";
    switch (egg.rarity_type()) {
        case Api::EggsPlain:
            word = "common egg";
            break;
        case Api::EggsSilver:
            word = "silver egg";
            break;
        case Api::EggsGold:
            word = "GOLD EGG";
            break;
        default:
            break;
    }
    return std::string("Your ") + word + " is ready!";
}

void EggsNotificationService::OnEggOpeningStarted(const Api::Egg& egg) {
    // Every re-read of the lists announces the egg in progress again; only its first announcement counts.
    if (egg.egg_id() == lastEggId_) {
        return;
    }
    // Another egg is in progress (the last one was opened elsewhere): its notification would be wrong.
    CancelLast();
    // Set before the end time is checked, so an egg without a usable end time also counts as
    // announced and is not logged again at every re-read.
    lastEggId_ = egg.egg_id();
    const std::optional<Core::DateTime> end = EggPrice::EndTimeOf(egg);
    if (!end) {
        Framework::Log::Error("[EggsNotificationService] egg " + egg.egg_id() +
                              " has no readable end time \"" + egg.incubation_end_time() +
                              "\"; no notification");
        return;
    }
    const Core::TimeSpan remaining = *end - Core::FrameLoop::Main().Clock().UtcNow();
    // With an end at 12:30 and the clock at 12:10, 20 minutes remain and are scheduled. At 12:30
    // or later nothing is.
    if (remaining <= Core::TimeSpan()) {
        return;
    }
    lastNotification_.emplace(remaining, Title(egg), std::string(Body));
    keyValueStorage_->Store<int>(NotificationIdKey, lastNotification_->ID);
    localNotificationService_->ScheduleLocalNotification(*lastNotification_);
}

void EggsNotificationService::OnEggOpened(const std::string& eggId) {
    // Eggs other than the announced one can be opened too, and they must not cancel its
    // notification.
    if (eggId != lastEggId_) {
        return;
    }
    CancelLast();
    lastEggId_.clear();
}

void EggsNotificationService::CancelLast() {
    if (lastNotification_) {
        localNotificationService_->CancelNotification(lastNotification_->ID);
        keyValueStorage_->Delete(NotificationIdKey);
        lastNotification_.reset();
    }
}

}  // namespace Tovak::Application
