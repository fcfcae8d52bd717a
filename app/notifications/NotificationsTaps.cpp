// The notification that opened the app, tapped notifications and messages that arrive while running.
#include <nlohmann/json.hpp>

#include "app/contracts/IDeepLinkService.h"
#include "app/notifications/NotificationsService.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/logging/Log.h"
#include "net/IApplicationApiService.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/MainThread.h"
#include "platform/notifications/ILocalNotifications.h"
#include "platform/push/IPushMessaging.h"

namespace Tovak::Application {

using Framework::Log;

void NotificationsService::HandleLaunchIntent() {
    const auto intent = collaborators_.localNotifications->GetLastNotificationIntent();
    if (!intent) {
        return;
    }
    Log::Info(Core::Format("[Notifications] GetLastNotificationIntent: id={0}, channel={1}, intentData={2}",
                           intent->id, intent->channel, intent->intentData));
    if (intent->intentData.empty()) {
        return;
    }
    // Passing false as the third argument turns parse exceptions off, so malformed text yields a
    // discarded value. The is_object() test below then turns it away, together with arrays and
    // bare scalars.
    const nlohmann::json parsed = nlohmann::json::parse(intent->intentData, nullptr, false);
    NotificationData data;
    bool readable = parsed.is_object();
    for (auto it = parsed.begin(); readable && it != parsed.end(); ++it) {
        // One value that is not a string stops the loop and rejects the whole intent. With
        // {"deeplink":"x","n":1} the link is already in data when n fails, but the return below
        // drops it and nothing is handled.
        readable = it->is_string();
        if (readable) {
            data.emplace(it.key(), it->get<std::string>());
        }
    }
    if (!readable) {
        Log::Error("[Notifications] The notification intent is not a JSON object of texts; ignored");
        return;
    }
    HandleNotificationData(data);
}

void NotificationsService::HandleNotificationData(const NotificationData& data) {
    Log::Debug(nlohmann::json(data).dump());
    const auto id = data.find(PushNotificationIdKey);
    if (id != data.end() && collaborators_.api) {
        auto confirm = collaborators_.api->ConfirmPushNotification(id->second).Subscribe();
        if (DisposeWithService) {
            confirm.AddTo(*DisposeWithService);
        }
    }
    const auto link = data.find(DeeplinkKey);
    if (link != data.end()) {
        auto* player = collaborators_.playerService.get();
        // A player who has already claimed the bonus leaves here, so neither the link nor the
        // analytics event follows; the confirmation above has already been requested. On a first
        // claim the flag is set and a save is requested before the link is activated, so a second
        // tap on the same link stops at the check. Without a player service no claim can be
        // checked, and the link goes ahead each time.
        if (link->second == InstallBonusLink()) {
            if (player && player->IsInstallNotificationClaimed()) {
                return;
            }
            if (player) {
                player->SetInstallNotificationClaimed();
                player->SaveClientPlayerData();
            }
        }
        if (collaborators_.deepLinks) {
            collaborators_.deepLinks->ActivateDeepLink(link->second);
        }
    }
    Framework::AnalyticsData analytics;
    if (id != data.end()) {
        analytics.Set("push_notification_id", id->second);
    }
    if (link != data.end()) {
        analytics.Set("deep_link_link", link->second);
    }
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::push_notification_opened, analytics);
}

void NotificationsService::SubscribeMessagingEvents() {
    if (areMessagingEventsSubscribed_) {
        return;
    }
    areMessagingEventsSubscribed_ = true;
    // The handlers hold only a weak pointer, so a live connection does not keep the service alive,
    // and an event that comes after its end does nothing. This needs the service to be owned by a
    // shared_ptr already, so it cannot be called from the constructor.
    const std::weak_ptr<NotificationsService> weak = weak_from_this();
    tokenEvents_ = collaborators_.messaging->TokenReceived().Connect([weak](const std::string& token) {
        if (auto self = weak.lock()) {
            self->OnTokenReceived(token);
        }
    });
    messageEvents_ =
        collaborators_.messaging->MessageReceived().Connect([weak](const Push::PushMessage& message) {
            if (auto self = weak.lock()) {
                self->OnMessageReceived(message);
            }
        });
}

void NotificationsService::OnTokenReceived(const std::string& token) {
    Core::CheckMainThread("NotificationsService::OnTokenReceived");
    if (token.empty()) {
        return;
    }
    // The token is stored before the signal, so a subscriber that reacts at once reads the new
    // one. An empty token has already returned, leaving the earlier one in place.
    messagingToken_ = token;
    onTokenReceived_.OnNext(Rx::Unit{});
}

void NotificationsService::OnMessageReceived(const Push::PushMessage& message) {
    Core::CheckMainThread("NotificationsService::OnMessageReceived");
    if (!message.error.empty()) {
        Log::Error("[Notifications] OnFirebaseMessageReceived: " + message.error + " " +
                   message.errorDescription);
        return;
    }
    Log::Debug(Core::Format("[Notifications] OnFirebaseMessageReceived: id={0}, title={1}, body={2}",
                            message.messageId, message.title, message.body));
    // From here a message's data takes the same path as the launch intent: confirmation, link,
    // analytics.
    if (!message.data.empty()) {
        HandleNotificationData(message.data);
    }
}

}  // namespace Tovak::Application
