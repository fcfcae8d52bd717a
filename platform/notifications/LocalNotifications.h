#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/FrameLoop.h"
#include "platform/notifications/IDesktopNotifier.h"
#include "platform/notifications/ILocalNotifications.h"

namespace Tovak::Notifications {

// Local notifications on the desktop, for as long as the program runs (nothing is kept between runs). A
// notification is shown in the frame in which the clock's local time reaches its time, through the desktop
// notifier when there is one; without one, or when showing fails, the console says "Notification (not
// shown): <title>". No notification ever opens the app, and shown ones cannot be taken back.
class LocalNotifications final : public ILocalNotifications {
public:
    static constexpr std::string_view NotShownPrefix = "Notification (not shown): ";

    // The notifier may be null: every notification then goes to the console.
    LocalNotifications(Core::FrameLoop& loop, std::unique_ptr<IDesktopNotifier> notifier);
    // With libnotify when the session has a message bus, else without a notifier.
    static std::unique_ptr<LocalNotifications> Create(Core::FrameLoop& loop);
    ~LocalNotifications() override;
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;

    void Initialize() override {}
    void RegisterChannel(const NotificationChannel& channel) override;
    std::optional<NotificationIntent> GetLastNotificationIntent() override { return std::nullopt; }
    void Schedule(const LocalNotificationRequest& request, Core::DateTime localFireTime) override;
    bool ScheduleAfter(const LocalNotificationRequest& request, Core::TimeSpan delay) override;
    void Cancel(int id) override { scheduled_.erase(id); }
    void CancelAll() override { scheduled_.clear(); }
    void RemoveAllDelivered() override {}

    bool HasNotifier() const { return notifier_ != nullptr; }
    std::size_t ScheduledCount() const { return scheduled_.size(); }

private:
    struct Scheduled {
        LocalNotificationRequest request;
        Core::DateTime fireTime;
        std::uint64_t order = 0;
    };

    void ShowDue();
    void Show(const LocalNotificationRequest& request);

    Core::FrameLoop& loop_;
    std::unique_ptr<IDesktopNotifier> notifier_;
    std::map<int, Scheduled> scheduled_;
    std::map<std::string, NotificationChannel, std::less<>> channels_;
    std::uint64_t nextOrder_ = 0;
    Core::EventHandlerId phaseHandler_ = 0;
    Core::Liveness alive_;
};

}  // namespace Tovak::Notifications
