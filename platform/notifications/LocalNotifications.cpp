/*
 * Keeps scheduled notifications by id and shows the due ones from a handler in the frame loop's
 * Timers phase. Schedule and ScheduleAfter only store an entry; ShowDue later removes what is due
 * and passes it to Show, which uses the notifier or the console.
 */
#include "platform/notifications/LocalNotifications.h"

#include <algorithm>

#include "platform/core/Console.h"
#include "platform/core/TimeZone.h"
#include "platform/notifications/LibnotifyNotifier.h"

namespace Tovak::Notifications {

LocalNotifications::LocalNotifications(Core::FrameLoop& loop, std::unique_ptr<IDesktopNotifier> notifier)
    : loop_(loop), notifier_(std::move(notifier)) {
    phaseHandler_ = loop_.AddPhaseHandler(Core::FramePhase::Timers, [this] { ShowDue(); });
}

std::unique_ptr<LocalNotifications> LocalNotifications::Create(Core::FrameLoop& loop) {
    std::unique_ptr<IDesktopNotifier> notifier;
    if (LibnotifyNotifier::SessionBusExists()) {
        notifier = std::make_unique<LibnotifyNotifier>();
    }
    return std::make_unique<LocalNotifications>(loop, std::move(notifier));
}

LocalNotifications::~LocalNotifications() {
    // Killed first, so answers still on their way from the notifier are dropped. The handler holds
    // this and must be removed before the members go.
    alive_.Kill();
    loop_.RemovePhaseHandler(Core::FramePhase::Timers, phaseHandler_);
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    channels_.insert_or_assign(channel.id, channel);
}

void LocalNotifications::Schedule(const LocalNotificationRequest& request, Core::DateTime localFireTime) {
    // Replacing an id also gives it a new order number, placing it behind others due at the same
    // time.
    scheduled_.insert_or_assign(request.id, Scheduled{request, localFireTime, nextOrder_++});
}

bool LocalNotifications::ScheduleAfter(const LocalNotificationRequest& request, Core::TimeSpan delay) {
    // A delay of exactly zero is refused too.
    if (delay <= Core::TimeSpan()) {
        return false;
    }
    Schedule(request, Core::LocalNow(loop_.Clock()) + delay);
    return true;
}

void LocalNotifications::ShowDue() {
    const Core::DateTime now = Core::LocalNow(loop_.Clock());
    std::vector<Scheduled> due;
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        if (it->second.fireTime <= now) {
            // Due entries leave the map before any is shown, so each fires once.
            due.push_back(std::move(it->second));
            it = scheduled_.erase(it);
        } else {
            ++it;
        }
    }
    // The map runs by id, so sorting restores time order. If id 9 was scheduled before id 2 for
    // the same moment, 9 is shown first.
    std::sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) {
        return a.fireTime != b.fireTime ? a.fireTime < b.fireTime : a.order < b.order;
    });
    for (const auto& notification : due) {
        Show(notification.request);
    }
}

void LocalNotifications::Show(const LocalNotificationRequest& request) {
    std::string line = std::string(NotShownPrefix) + request.title;
    if (!notifier_) {
        Core::Console::Log(line);
        return;
    }
    notifier_->Show(request.title, request.body, alive_.Token(),
                    [line = std::move(line)](const std::string& error) {
                        if (!error.empty()) {
                            Core::Console::Log(line);
                        }
                    });
}

}  // namespace Tovak::Notifications
