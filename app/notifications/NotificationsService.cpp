/*
 * Keeps the player's push registration in step with the system permission, the stored choice and
 * the server, and schedules local notifications. Triggers from the lobby, a game, a host follow,
 * the CRM or the settings toggle all end in Register or Withdraw, which share one in-progress flag
 * so that a single operation runs at a time. Registering obtains a push token, sends it to the
 * server and then stores the choice. A token can be requested only after LoadDependencies has
 * found messaging available. Asynchronous callbacks hold the service weakly, so it must be owned
 * by a shared_ptr.
 */
#include "app/notifications/NotificationsService.h"

#include <stdexcept>

#include "app/signin/SdkCall.h"
#include "economy/contracts/ICrmViewModel.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/logging/Log.h"
#include "net/IApplicationApiService.h"
#include "platform/attribution/IAttributionSdk.h"
#include "platform/core/CompositeFormat.h"
#include "platform/native/IPermissions.h"
#include "platform/notifications/ILocalNotifications.h"
#include "platform/push/IPushMessaging.h"

namespace Tovak::Application {

namespace {

using Framework::AnalyticsData;
using Framework::AnalyticsEvent;
using Framework::AnalyticsHook;
using Framework::Log;
using Rx::Unit;

constexpr std::string_view kSettingsPopUpText =
    "You have disabled notifications for the Corvel Bingo game. Please, go to your phone \"Settings->Apps & "
    "notifications-> Corvel Bingo -> Notifications\" and turn on \"Show notifications\" option";

std::string Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

NotificationsService::NotificationsService(NotificationsCollaborators collaborators,
                                           NotificationsSettings settings)
    : collaborators_(std::move(collaborators)), settings_(std::move(settings)) {}

void NotificationsService::Initialize() {
    AService::Initialize();
    auto& local = *collaborators_.localNotifications;
    local.Initialize();
    // The disposable keeps this liveness object alive until the service is disposed, then kills
    // it, so the permission request's token goes dead with the service.
    auto alive = std::make_shared<Core::Liveness>();
    DisposeWithService->Add(Rx::Disposable::Create([alive] { alive->Kill(); }));
    collaborators_.permissions->RequestPermission(Native::Permission::PostNotifications, alive->Token(),
                                                  nullptr);
    Notifications::NotificationChannel channel;
    channel.id = std::string(ChannelId);
    channel.name = "Local notifications";
    channel.description = "Local notifications";
    local.RegisterChannel(channel);
    if (collaborators_.crm != nullptr) {
        // Both CRM events ask for a forced, non-silent registration: it runs even if the player is
        // already registered, and may show the settings pop-up.
        const std::weak_ptr<NotificationsService> weak = weak_from_this();
        const auto optedIn = [weak] {
            if (auto self = weak.lock()) {
                self->Register(false, true);
            }
        };
        firstOptIn_ = collaborators_.crm->PushFirstOptIn().Connect(optedIn);
        optIn_ = collaborators_.crm->PushOptIn().Connect(optedIn);
    }
    HandleLaunchIntent();
    local.RemoveAllDelivered();
    Log::Info("[Notifications] RemoveAllDeliveredNotifications");
}

// Stops the running operation and disconnects the events before the base class is disposed, so
// none of them calls into a service that is already torn down.
void NotificationsService::Dispose() {
    operation_.Dispose();
    firstOptIn_.Disconnect();
    optIn_.Disconnect();
    tokenEvents_.Disconnect();
    messageEvents_.Disconnect();
    AService::Dispose();
}

std::string NotificationsService::InstallBonusLink() const {
    return "vandrel://" + settings_.installBonusLinkId + "?lobby";
}

// Without a player service this reads as not registered, just as the method below reads as not
// initialized.
bool NotificationsService::ArePushNotificationsRegistered() const {
    return collaborators_.playerService && collaborators_.playerService->AreNotificationsRegistered();
}

bool NotificationsService::AreNotificationsInitialized() const {
    return collaborators_.playerService && collaborators_.playerService->AreNotificationsInitialized();
}

// Falls back to a fixed configuration until the API has one, so callers needn't handle null.
Net::BaseClientConfig NotificationsService::Settings() const {
    const auto config = collaborators_.api ? collaborators_.api->BaseClientConfig() : nullptr;
    return config ? *config : Net::BaseClientConfig::Fixed("");
}

// The flag changes before the event is raised, so listeners that query the service see the new
// state. It is raised at both the start and the end of an operation.
void NotificationsService::SetRegistrationInProgress(bool running) {
    isRegistrationInProgress_ = running;
    statusUpdated_.RaiseSafe();
}

// Completes normally even when the check fails: the error is logged and hasMessagingApp_ is not
// set. Registration then finds no token and ends without contacting the server.
Rx::Observable<Unit> NotificationsService::LoadDependencies() {
    const auto messaging = collaborators_.messaging;
    const std::weak_ptr<NotificationsService> weak = weak_from_this();
    return SdkCall<std::string>([messaging](Core::LivenessToken owner, auto done) {
               messaging->CheckDependencies(std::move(owner), done);
           })
        .Select([weak](const std::string& status) {
            if (status != Push::IPushMessaging::Available) {
                throw std::runtime_error(
                    Core::Format("Could not resolve all Firebase dependencies: {0}", status));
            }
            if (auto self = weak.lock()) {
                self->hasMessagingApp_ = true;
            }
            return Unit{};
        })
        .Catch([](std::exception_ptr error) {
            Log::Error(error);
            return Rx::Observable<>::ReturnUnit();
        });
}

void NotificationsService::RegisterNotificationsFromLobby() {
    const bool initialized = AreNotificationsInitialized();
    const bool registered = ArePushNotificationsRegistered();
    Log::Debug(Core::Format("[Notifications] RegisterNotificationsFromLobby: initialized={0}, registered={1}",
                            Flag(initialized), Flag(registered)));
    // A player who has already chosen gets that choice sent again, forced because the local state
    // already matches it. The registered case is silent, so entering the lobby doesn't bring up
    // the settings pop-up. A player without a choice is registered only if the configuration asks
    // for it at start.
    if (initialized) {
        registered ? Register(true, true) : Withdraw(true);
    } else if (Settings().RegisterNotificationsAtStart) {
        Register(false, true);
    }
}

void NotificationsService::RegisterNotificationsFromGame(bool bingoWon) {
    const bool initialized = AreNotificationsInitialized();
    const int level = collaborators_.inventory ? collaborators_.inventory->Level().Value() : 0;
    const int rounds = collaborators_.playerService ? collaborators_.playerService->BingoRoundsPlayed() : 0;
    Log::Debug(Core::Format(
        "[Notifications] RegisterNotificationsFromGame: initialized={0}, level={1}, rounds={2}, bingoWon={3}",
        Flag(initialized), level, rounds, Flag(bingoWon)));
    const Net::BaseClientConfig config = Settings();
    // Every condition must hold, and both thresholds are inclusive. With an opt-in level of 5 and
    // 10 rounds, a win at level 5 after 10 rounds registers, while one after 9 rounds does not. A
    // missing inventory or player service counts as 0.
    if (!initialized && bingoWon && level >= config.NotificationsOptInLevel &&
        rounds >= config.NotificationsOptInRounds) {
        Register(false, true);
    }
}

void NotificationsService::RegisterNotificationsAfterHostFollow() {
    const bool initialized = AreNotificationsInitialized();
    Log::Debug(Core::Format("[Notifications] RegisterNotificationsAfterHostFollow: initialized={0}",
                            Flag(initialized)));
    if (!initialized) {
        Register(false, true);
    }
}

// Unforced, so switching to the state already stored does nothing.
void NotificationsService::TogglePushNotifications(bool on) {
    on ? Register(false, false) : Withdraw(false);
}

// silent suppresses the settings pop-up; forced lets an already registered player through, so the
// token is sent again. Neither overrides an operation in progress.
void NotificationsService::Register(bool silent, bool forced) {
    if (isRegistrationInProgress_ || (ArePushNotificationsRegistered() && !forced)) {
        return;
    }
    const std::weak_ptr<NotificationsService> weak = weak_from_this();
    if (!collaborators_.permissions->AreNotificationsEnabled()) {
        // Notifications blocked in the system settings count as a refusal, recorded before the
        // pop-up. The silent path starts no operation, so it raises the status event itself.
        RecordChoice(false);
        if (silent) {
            statusUpdated_.RaiseSafe();
            return;
        }
        SetRegistrationInProgress(true);
        operation_.Set(ShowSettingsPopUp()
                           .Finally([weak] {
                               if (auto self = weak.lock()) {
                                   self->SetRegistrationInProgress(false);
                               }
                           })
                           .Subscribe());
        return;
    }
    SetRegistrationInProgress(true);
    auto steps = ObtainPushToken().ContinueWith([weak, silent](const Unit&) {
        auto self = weak.lock();
        if (!self) {
            return Rx::Observable<>::ReturnUnit();
        }
        // The permission is read again because it may have changed while the token was being
        // obtained.
        if (self->collaborators_.permissions->AreNotificationsEnabled()) {
            return self->RegisterToken();
        }
        self->RecordChoice(false);
        return silent ? Rx::Observable<>::ReturnUnit() : self->ShowSettingsPopUp();
    });
    // Catch stands before Finally and turns a failure into a normal completion after logging and
    // reporting it. A failed token request or server call records no choice, so a player who had
    // none stays uninitialized and a later trigger can try again.
    operation_.Set(steps
                       .Catch([](std::exception_ptr error) {
                           Log::Error(error);
                           AnalyticsEvent::Send(AnalyticsHook::push_notifications_status,
                                                AnalyticsData{{"push_error", Rx::ErrorMessage(error)}});
                           return Rx::Observable<>::ReturnUnit();
                       })
                       .Finally([weak] {
                           if (auto self = weak.lock()) {
                               self->SetRegistrationInProgress(false);
                           }
                       })
                       .Subscribe());
}

// Leaves the result in token_, not in the observable's value. Completes at once if a token is
// already held or messaging is unavailable; in the latter case token_ stays empty and
// RegisterToken does nothing.
Rx::Observable<Unit> NotificationsService::ObtainPushToken() {
    if (!token_.empty() || !hasMessagingApp_) {
        return Rx::Observable<>::ReturnUnit();
    }
    SubscribeMessagingEvents();
    const std::weak_ptr<NotificationsService> weak = weak_from_this();
    // messagingToken_ holds what messaging delivered, token_ what registration uses. Copying
    // happens only on this path, so once token_ is filled later calls return at the first check.
    auto adopt = [weak](const Unit&) {
        if (auto self = weak.lock()) {
            self->token_ = self->messagingToken_;
        }
        return Unit{};
    };
    if (!messagingToken_.empty()) {
        return Rx::Observable<>::ReturnUnit().Select(adopt);
    }
    const auto messaging = collaborators_.messaging;
    auto request = SdkCall<Push::PushTokenResult>([messaging](Core::LivenessToken owner, auto done) {
                       messaging->RequestToken(std::move(owner), done);
                   }).Select([weak](const Push::PushTokenResult& result) {
        if (!result.Succeeded()) {
            throw std::runtime_error("The push token request failed: " + result.error);
        }
        if (auto self = weak.lock()) {
            self->messagingToken_ = result.token;
        }
        return Unit{};
    });
    // Whichever answers first wins, the explicit request or the token event, and the other is
    // dropped. Either way adopt reads messagingToken_.
    return request.Amb(onTokenReceived_.First()).Select(adopt);
}

Rx::Observable<Unit> NotificationsService::RegisterToken() {
    if (token_.empty()) {
        return Rx::Observable<>::ReturnUnit();
    }
    AnalyticsEvent::Send(AnalyticsHook::push_notifications_status, AnalyticsData{{"push_enabled", true}});
    if (collaborators_.attribution) {
        collaborators_.attribution->UpdateUninstallToken(token_);
    }
    const std::weak_ptr<NotificationsService> weak = weak_from_this();
    // The choice is stored as on, and the topic subscribed, only after the server call yields its
    // result. If the call fails, Do is skipped and the error reaches Register's Catch.
    return collaborators_.api->RegisterPushNotifications(token_).Do([weak](const Unit&) {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        self->RecordChoice(true);
        self->collaborators_.messaging->SubscribeToTopic("all", {}, nullptr);
    });
}

Rx::Observable<Unit> NotificationsService::ShowSettingsPopUp() {
    // Without a pop-up view model this completes immediately, so the caller's Finally still clears
    // the in-progress flag.
    if (!GenericPopUpViewModel) {
        return Rx::Observable<>::ReturnUnit();
    }
    return GenericPopUpViewModel->ShowInfoPopUp("Notifications", std::string(kSettingsPopUpText),
                                                std::nullopt, nullptr);
}

// Writes, reports and saves only on a real change. A first refusal is written although registered
// already reads false, because the player is not initialized yet; a second refusal returns early,
// without another analytics event or save.
void NotificationsService::RecordChoice(bool registered) {
    auto* player = collaborators_.playerService.get();
    if (!player ||
        (player->AreNotificationsInitialized() && player->AreNotificationsRegistered() == registered)) {
        return;
    }
    player->SetNotificationsChoice(registered);
    AnalyticsEvent::Send(registered ? AnalyticsHook::notifications_on : AnalyticsHook::notifications_off);
    player->SaveClientPlayerData();
}

// The mirror of Register: unforced, it does nothing for a player who isn't registered. The choice
// is stored as off before the server is asked, so it stands even if the call fails; that failure
// is just logged.
void NotificationsService::Withdraw(bool forced) {
    if (isRegistrationInProgress_ || (!ArePushNotificationsRegistered() && !forced)) {
        return;
    }
    RecordChoice(false);
    SetRegistrationInProgress(true);
    const std::weak_ptr<NotificationsService> weak = weak_from_this();
    operation_.Set(collaborators_.api->DisablePushNotifications()
                       .Catch([](std::exception_ptr error) {
                           Log::Error(error);
                           return Rx::Observable<>::ReturnUnit();
                       })
                       .Finally([weak] {
                           if (auto self = weak.lock()) {
                               self->SetRegistrationInProgress(false);
                           }
                       })
                       .Subscribe());
}

void NotificationsService::ScheduleLocalNotification(const Framework::LocalNotification& notification) {
    // The delay must be positive: zero or minus five seconds is dropped with a warning, one second
    // is scheduled.
    if (notification.Delay <= Core::TimeSpan()) {
        Log::Warn("Tried to schedule local notification from the past.");
        return;
    }
    Notifications::LocalNotificationRequest request;
    // The caller's id is passed on unchanged, so the same number given to CancelNotification
    // addresses this request.
    request.id = notification.ID;
    request.title = notification.Title;
    request.body = notification.Body;
    request.channelId = std::string(ChannelId);
    collaborators_.localNotifications->ScheduleAfter(request, notification.Delay);
}

void NotificationsService::CancelAllNotifications() {
    collaborators_.localNotifications->CancelAll();
}

void NotificationsService::CancelNotification(int id) {
    collaborators_.localNotifications->Cancel(id);
}

}  // namespace Tovak::Application
