#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/notifications/NotificationsSettings.h"
#include "framework/AService.h"
#include "framework/contracts/ILocalNotificationService.h"
#include "framework/contracts/IPushNotificationService.h"
#include "platform/core/Event.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/Subject.h"

namespace Tovak::Attribution {
class IAttributionSdk;
}  // namespace Tovak::Attribution
namespace Tovak::Framework {
class IInventoryViewModel;
class IPlayerService;
}  // namespace Tovak::Framework
namespace Tovak::Native {
class IPermissions;
}  // namespace Tovak::Native
namespace Tovak::Net {
class IApplicationApiService;
struct BaseClientConfig;
}  // namespace Tovak::Net
namespace Tovak::Notifications {
class ILocalNotifications;
}  // namespace Tovak::Notifications
namespace Tovak::Push {
class IPushMessaging;
struct PushMessage;
}  // namespace Tovak::Push

namespace Tovak::Application {

class ICrmViewModel;
class IDeepLinkService;

// What the notifications call: the platform layers, the session, the deep links, the player record and
// level. The player service and the inventory may be null (no choice is then kept).
struct NotificationsCollaborators {
    std::shared_ptr<Push::IPushMessaging> messaging;
    std::shared_ptr<Notifications::ILocalNotifications> localNotifications;
    std::shared_ptr<Native::IPermissions> permissions;
    std::shared_ptr<Attribution::IAttributionSdk> attribution;
    std::shared_ptr<Net::IApplicationApiService> api;
    std::shared_ptr<IDeepLinkService> deepLinks;
    std::shared_ptr<Framework::IPlayerService> playerService;
    std::shared_ptr<Framework::IInventoryViewModel> inventory;
    // Its push opt-in pop-ups ask for a registration; may be null.
    std::shared_ptr<ICrmViewModel> crm;
};

// Push and local notifications: the permission, the messaging token and its registration with the server
// or its withdrawal (one at a time), the player's choice in the player record, tapped notifications, and
// the one local-notification channel. The messaging layer delivers its events on the main thread; the
// handlers check that they run there. The push token is never logged.
class NotificationsService final : public Framework::AService,
                                   public Framework::IPushNotificationService,
                                   public Framework::ILocalNotificationService,
                                   public std::enable_shared_from_this<NotificationsService> {
public:
    static constexpr std::string_view ChannelId = "local_notifications";
    static constexpr std::string_view DeeplinkKey = "deeplink";
    static constexpr std::string_view PushNotificationIdKey = "push_notification_id";

    NotificationsService(NotificationsCollaborators collaborators, NotificationsSettings settings);

    // The permission request, the channel, the notification that opened the app, and the shown ones cleared.
    void Initialize() override;
    void Dispose() override;

    // "vandrel://" + the install-bonus link id + "?lobby".
    std::string InstallBonusLink() const;

    bool ArePushNotificationsRegistered() const override;
    bool IsRegistrationInProgress() const override { return isRegistrationInProgress_; }
    Core::Event<>& NotificationRegistrationStatusUpdated() override { return statusUpdated_; }
    Rx::Observable<Rx::Unit> LoadDependencies() override;
    void RegisterNotificationsFromLobby() override;
    void RegisterNotificationsFromGame(bool bingoWon) override;
    void RegisterNotificationsAfterHostFollow() override;
    void TogglePushNotifications(bool on) override;

    // A delay of zero or less is refused with a warning.
    void ScheduleLocalNotification(const Framework::LocalNotification& notification) override;
    void CancelAllNotifications() override;
    void CancelNotification(int id) override;

private:
    using NotificationData = std::map<std::string, std::string, std::less<>>;

    bool AreNotificationsInitialized() const;
    Net::BaseClientConfig Settings() const;
    void SetRegistrationInProgress(bool running);
    void Register(bool silent, bool forced);
    void Withdraw(bool forced);
    Rx::Observable<Rx::Unit> ObtainPushToken();
    Rx::Observable<Rx::Unit> RegisterToken();
    Rx::Observable<Rx::Unit> ShowSettingsPopUp();
    // Keeps the choice in the player record; nothing when it is the same as the one made.
    void RecordChoice(bool registered);
    void SubscribeMessagingEvents();

    // NotificationsTaps.cpp: the notification that opened the app, taps and arriving messages.
    void HandleLaunchIntent();
    void HandleNotificationData(const NotificationData& data);
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const Push::PushMessage& message);

    NotificationsCollaborators collaborators_;
    NotificationsSettings settings_;
    bool isRegistrationInProgress_ = false;
    Core::Event<> statusUpdated_;
    bool hasMessagingApp_ = false;
    bool areMessagingEventsSubscribed_ = false;
    Rx::Subject<Rx::Unit> onTokenReceived_;
    std::string messagingToken_;
    std::string token_;
    Rx::SerialDisposable operation_;
    Core::EventConnection tokenEvents_;
    Core::EventConnection messageEvents_;
    Core::EventConnection firstOptIn_;
    Core::EventConnection optIn_;
};

}  // namespace Tovak::Application
