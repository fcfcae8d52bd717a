/*
 * Runs the host application's session with the server: it loads the stored secret and token, logs
 * in, keeps the token renewed and sends requests with it. Initialize must come first, as it fills
 * clientSecret_ and tokenData_. LogIn sends a request made from the secret, and ApplyReply takes
 * over the reply, replaces tokenData_ and sets the timer that leads back to LogIn through
 * RefreshToken. Callbacks hold the service weakly, so a waiting timer or reply does not keep it
 * alive.
 */
#include "host/HostApiService.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "framework/Config.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/logging/Log.h"
#include "framework/utils/VersionUtils.h"
#include "net/SecurityUtils.h"
#include "platform/core/Clock.h"
#include "protocol/AuthorizationExtensions.h"
#include "protocol/api/AddReferralLinkRequest.pb.h"
#include "protocol/api/AddReferralLinkResponse.pb.h"
#include "protocol/api/ApplyBoosterRequest.pb.h"
#include "protocol/api/ApplyBoosterResponse.pb.h"
#include "protocol/api/ApplyLuckyRocketRequest.pb.h"
#include "protocol/api/ApplyLuckyRocketResponse.pb.h"
#include "protocol/api/ApplyReferralCodeResponse.pb.h"
#include "protocol/api/ApplyRewardForVideoResponse.pb.h"
#include "protocol/api/AssignInviterRequest.pb.h"
#include "protocol/api/AssignInviterResponse.pb.h"
#include "protocol/api/AuthorizationRequest.pb.h"
#include "protocol/api/AuthorizationResponse.pb.h"
#include "protocol/api/BankruptcyProtectionInfoResponse.pb.h"
#include "protocol/api/CRMPopupsResponse.pb.h"
#include "protocol/api/ChainOfferClaimResponse.pb.h"
#include "protocol/api/CollectRewardsRequest.pb.h"
#include "protocol/api/CollectRewardsResponse.pb.h"
#include "protocol/api/CollectionRequest.pb.h"
#include "protocol/api/CollectionResponse.pb.h"
#include "protocol/api/DailyBonusResponse.pb.h"
#include "protocol/api/DeepLinkResponse.pb.h"
#include "protocol/api/EventsResponse.pb.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/api/FollowHostsResponse.pb.h"
#include "protocol/api/FriendsLeaderboardResponse.pb.h"
#include "protocol/api/FriendshipStatusRequest.pb.h"
#include "protocol/api/FriendshipStatusResponse.pb.h"
#include "protocol/api/GeneratePlayerNameResponse.pb.h"
#include "protocol/api/InviterInfoRequest.pb.h"
#include "protocol/api/InviterInfoResponse.pb.h"
#include "protocol/api/LeaderboardInfoResponse.pb.h"
#include "protocol/api/LeaderboardResponse.pb.h"
#include "protocol/api/PlayerHostFollowsResponse.pb.h"
#include "protocol/api/PlayerInventoryResponse.pb.h"
#include "protocol/api/PlayerProfileResponse.pb.h"
#include "protocol/api/PullTabCardPurchaseRequest.pb.h"
#include "protocol/api/PullTabCardPurchaseResponse.pb.h"
#include "protocol/api/PullTabEventResponse.pb.h"
#include "protocol/api/PullTabRowRevealRequest.pb.h"
#include "protocol/api/PullTabRowRevealResponse.pb.h"
#include "protocol/api/ReadPlayerMessageResponse.pb.h"
#include "protocol/api/ReferralTrackResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/api/SendFreeGiftResponse.pb.h"
#include "protocol/api/SingleStageEventResponse.pb.h"
#include "protocol/api/StartStreamResponse.pb.h"
#include "protocol/api/StopStreamResponse.pb.h"
#include "protocol/api/SystemStateResponse.pb.h"
#include "protocol/api/UnreadPlayerMessagesResponse.pb.h"
#include "protocol/api/UpdateFriendshipStatusResponse.pb.h"
#include "protocol/api/ValidatePlayerNameResponse.pb.h"

namespace Tovak::HostApplication {

namespace {

using Framework::HttpApiMethod;
using Framework::Log;
using Rx::Unit;
using MessagePtr = std::shared_ptr<google::protobuf::Message>;

constexpr std::string_view kAuthorizationPath = "authorization/";
constexpr std::string_view kCollectionsPath = "collections/";
constexpr int kTimeoutSeconds = 10;

// The host application's fixed client settings.
std::shared_ptr<const Net::BaseClientConfig> HostBaseClientConfig() {
    auto config = std::make_shared<Net::BaseClientConfig>();
    config->BadBingoPreventionAttempts = 3;
    config->InventoryNotEnoughBoosters = 0;
    config->NotificationsOptInLevel = 1;
    config->ChatUnlockLevel = 0;
    config->NotificationsOptInRounds = 0;
    config->RegisterNotificationsAtStart = false;
    config->IsMiniGameEnabled = true;
    config->IsFreeCreditsBannerEnabled = true;
    // The pointer becomes one to const on return, so the settings cannot be changed through it
    // afterwards.
    return config;
}

// The stored token record; a text that is not JSON fails without quoting it (it is a credential).
std::optional<Net::TokenData> ReadToken(const std::optional<std::string>& text) {
    // Nothing stored is an ordinary first start, not an error.
    if (!text) {
        return std::nullopt;
    }
    // With exceptions off, a failed parse gives a discarded value instead of the library's own
    // exception, whose message can contain a piece of the input.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        throw std::runtime_error("The stored record is not JSON");
    }
    // A JSON text of the wrong shape can still throw here; Initialize catches that as it does the
    // error above.
    return json.get<Net::TokenData>();
}

}  // namespace

HostApiService::HostApiService(std::shared_ptr<Framework::IHttpApiRequestService> http,
                               std::shared_ptr<Framework::IKeyValueStorage> credentials,
                               std::shared_ptr<Framework::IKeyValueStorage> plainPreferences,
                               std::shared_ptr<Framework::IPlayerService> playerService,
                               Net::SessionSettings settings, const Core::IClock& clock)
    : http_(std::move(http)),
      credentials_(std::move(credentials)),
      plainPreferences_(std::move(plainPreferences)),
      playerService_(std::move(playerService)),
      settings_(std::move(settings)),
      clock_(clock),
      baseClientConfig_(HostBaseClientConfig()) {}

HostApiService::~HostApiService() = default;

void HostApiService::Initialize() {
    AService::Initialize();
    // Both moves come before the loads below, which read only the credential storage and would
    // otherwise miss a value still lying in the plain preferences.
    MoveToCredentials(DeviceSecretKey);
    MoveToCredentials(TokenKey);
    try {
        clientSecret_ = credentials_->LoadText(DeviceSecretKey);
    } catch (...) {
        Log::Error("Invalid device secret data", std::current_exception());
        // Without a secret the next CreateAuthRequest makes and stores a new one, so an unreadable
        // record does not block the log-in.
        clientSecret_.reset();
    }
    try {
        // Read in a try of its own, so a broken token leaves the secret loaded above in use, and
        // the other way round.
        tokenData_ = ReadToken(credentials_->LoadText(TokenKey));
    } catch (...) {
        Log::Error("Invalid token data", std::current_exception());
        tokenData_.reset();
    }
}

void HostApiService::Dispose() {
    // Ends the waiting timer first and then a renewal under way, so neither goes on to schedule
    // another after the service is disposed.
    tokenRefresh_.Dispose();
    refreshLogIn_.Dispose();
    refreshDue_.reset();
    AService::Dispose();
}

// Moves one value from the plain preferences to the credential storage. Storing comes before
// deleting, so at each moment at least one storage holds the value. A value found in the plain
// preferences replaces what the credential storage has under the same key.
void HostApiService::MoveToCredentials(std::string_view key) {
    if (!plainPreferences_) {
        return;
    }
    std::optional<std::string> plain;
    try {
        plain = plainPreferences_->LoadText(key);
    } catch (...) {
        Log::Error("The plain preferences cannot be read for \"" + std::string(key) + "\"",
                   std::current_exception());
        return;
    }
    if (!plain) {
        return;
    }
    try {
        credentials_->StoreText(key, plain);
    } catch (...) {
        // The copy stays where it was, to be moved at the next start; nothing is lost.
        Log::Error("\"" + std::string(key) + "\" cannot be moved to the sealed storage",
                   std::current_exception());
        return;
    }
    // Reached only when the store above did not throw; deleting earlier could lose the only copy.
    plainPreferences_->Delete(key);
}

std::optional<Net::LogInMethod> HostApiService::LoggedInWith() const {
    return tokenData_ ? std::optional<Net::LogInMethod>(tokenData_->LoggedInWith) : std::nullopt;
}

std::optional<std::string> HostApiService::Token() const {
    return tokenData_ ? std::optional<std::string>(tokenData_->Token) : std::nullopt;
}

void HostApiService::SetLogInInProgressActive(bool active) {
    // A release without a matching start is ignored, so the count never falls below zero.
    if (!active && logInRefCount_ == 0) {
        return;
    }
    // Only the steps between 0 and 1 are told. Two overlapping log-ins count 1, 2, 1, 0: true is
    // sent at the first start and false at the last end, with nothing in between.
    logInRefCount_ += active ? 1 : -1;
    if (active && logInRefCount_ == 1) {
        isLogInInProgress_.SetValueAndForceNotify(true);
    } else if (!active && logInRefCount_ == 0) {
        isLogInInProgress_.SetValueAndForceNotify(false);
    }
}

// Does not throw when the storage fails: the caller goes on with the value it holds in memory.
void HostApiService::StoreCredential(std::string_view key, const std::optional<std::string>& text) {
    try {
        credentials_->StoreText(key, text);
    } catch (...) {
        // Kept for this run only: nothing of it is written in the clear.
        Log::Error("\"" + std::string(key) + "\" could not be stored", std::current_exception());
    }
}

Api::AuthorizationRequest HostApiService::CreateAuthRequest() {
    // The secret is made once and then reused, in this run from the member and in later runs from
    // the storage. An empty stored text counts as none.
    if (!clientSecret_ || clientSecret_->empty()) {
        clientSecret_ = Net::SecurityUtils::GenerateSecret();
        StoreCredential(DeviceSecretKey, clientSecret_);
    }
    Api::AuthorizationRequest request;
    // The guest token is made from the device id, the secret and the present time, so it belongs
    // to this request and is not kept for later ones.
    request.set_guest_token(
        Net::SecurityUtils::GenerateJwt(settings_.deviceId, *clientSecret_, clock_.UtcNow()));
    request.set_device_token(Net::SecurityUtils::EncryptSecret(*clientSecret_, settings_.devicePublicKey));
    request.set_device_id(settings_.deviceId);
    request.set_device_model(settings_.deviceModel);
    request.set_platform(settings_.platform);
    request.set_application_type(Api::host_app);
    request.set_facebook_token("");
    request.set_custom_name("Host");
    request.set_profile_image_key("");
    request.set_version(Framework::VersionUtils::MajorMinorPatchOf(settings_.version));
    return request;
}

// Both arguments are ignored: the host has one way to log in, built from the device's secret. The
// progress count rises at the call itself but falls when the subscription ends, so a caller has to
// subscribe to what it gets.
Rx::Observable<Unit> HostApiService::LogIn(std::optional<Net::LogInMethod>, std::string) {
    SetLogInInProgressActive(true);
    const std::weak_ptr<HostApiService> weak = weak_from_this();
    // Shared by the copies of release, so the count is lowered once for each call of LogIn even if
    // the observable is subscribed to again.
    auto released = std::make_shared<bool>(false);
    auto release = [weak, released] {
        if (*released) {
            return;
        }
        *released = true;
        if (auto self = weak.lock()) {
            self->SetLogInInProgressActive(false);
        }
    };
    std::shared_ptr<const Api::AuthorizationRequest> request;
    try {
        // Built at the call, outside the deferred part. A failure here lowers the count at once
        // and reaches the caller as a failed observable, not as an exception.
        request = std::make_shared<const Api::AuthorizationRequest>(CreateAuthRequest());
    } catch (...) {
        release();
        return Rx::Observable<>::Throw<Unit>(std::current_exception());
    }
    return Rx::Observable<>::Defer([weak, request]() {
               auto self = weak.lock();
               if (!self) {
                   throw std::runtime_error("The session has ended");
               }
               // Read at the subscription, so a token that arrived since the call is the one sent.
               // Before the first log-in it is empty.
               const std::string bearer = self->tokenData_ ? self->tokenData_->Token : std::string();
               return self->http_->SendApiRequest<Api::AuthorizationResponse>(
                   std::string(kAuthorizationPath), *request, bearer, HttpApiMethod::POST, kTimeoutSeconds);
           })
        .Select([weak](const std::shared_ptr<Api::AuthorizationResponse>& reply) {
            // Locked anew, since the service may have gone while the request was under way; the
            // log-in then ends with an error and the reply is dropped.
            auto self = weak.lock();
            if (!self) {
                throw std::runtime_error("The session has ended");
            }
            self->ApplyReply(*reply);
            return Unit{};
        })
        .SelectMany([weak](const Unit&) {
            auto self = weak.lock();
            // The success handlers are waited for, so the log-in counts as in progress until they
            // have finished.
            return self ? self->doOnLogInSuccess_.PublishAsync() : Rx::Observable<>::ReturnUnit();
        })
        .DoOnCancelOrTerminate(release);
}

// Takes over a log-in's reply, for the first log-in and for each renewal alike. The order matters:
// configuration and player id first, then the token and its timer, then the player's data, and the
// event last.
void HostApiService::ApplyReply(const Api::AuthorizationResponse& reply) {
    if (settings_.setClientConfig) {
        settings_.setClientConfig(reply.configs());
    }
    const Api::PlayerProfile& profile = reply.player_profile();
    Framework::Config::SetPlayerId(profile.id());
    Framework::Config::VerifiedEmailAdded = reply.verified_email_added();
    Net::TokenData token;
    token.Token = reply.token();
    token.ValidTo = Api::AuthorizationExtensions::GetTokenExpiry(reply);
    // Replaced in memory before it is stored, so the session goes on with the new token even if
    // the storage fails.
    tokenData_ = std::move(token);
    try {
        credentials_->Store<Net::TokenData>(TokenKey, tokenData_);
    } catch (...) {
        Log::Error("The session token could not be stored", std::current_exception());
    }
    ScheduleTokenRefresh(TokenRefreshDelay(tokenData_->ValidTo, clock_.UtcNow()));
    if (playerService_) {
        playerService_->UpdateName(profile.name());
        playerService_->UpdateProfileFrameImage(profile.frame(), profile.unlockable_frame());
        playerService_->UpdateChatNameplate(profile.nameplate());
        // Started, not awaited: a picture that does not load is logged and the log-in goes on.
        DisposeWithService->Add(playerService_->UpdateProfileImage(profile.profile_image_uri())
                                    .Subscribe([](const Unit&) {},
                                               [](std::exception_ptr error) {
                                                   Log::Error("The host's profile picture did not load",
                                                              error);
                                               },
                                               [] {}));
        playerService_->CheckVerifiedAccount(reply.verified_account());
    }
    // Listeners can send requests straight away, as the new token is already in tokenData_. This
    // comes before the success handlers, which LogIn publishes after this method returns.
    onApiAuthorized_.Raise();
}

// Seconds to wait before renewing: the time left less the margin, but never under the minimum.
// With a margin of 60, a token with 3600 seconds left is renewed after 3540.
double HostApiService::TokenRefreshDelay(const std::optional<Core::DateTime>& validTo,
                                         Core::DateTime utcNow) {
    // A token without an expiry, or one already expired, is renewed after the minimum delay.
    if (!validTo || *validTo <= utcNow) {
        return MinimalTokenRefreshDelay;
    }
    const double left = (*validTo - utcNow).TotalSeconds();
    // When less time is left than the margin, the difference is negative, and the minimum takes
    // its place.
    return std::max(MinimalTokenRefreshDelay, left - TokenRefreshMargin);
}

void HostApiService::ScheduleTokenRefresh(double delaySeconds) {
    // Drops a timer still waiting before the new one is made, so at most one renewal is due at a
    // time.
    tokenRefresh_.Set(Rx::Disposable());
    // Records the moment the timer below is meant to fire, from the same delay.
    refreshDue_ = clock_.UtcNow() + Core::TimeSpan::FromSeconds(delaySeconds);
    const std::weak_ptr<HostApiService> weak = weak_from_this();
    tokenRefresh_.Set(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(delaySeconds), Core::TimeKind::Wall)
                          .Subscribe([weak](std::int64_t) {
                              if (auto self = weak.lock()) {
                                  self->RefreshToken();
                              }
                          }));
}

// A successful renewal schedules the next one (ApplyReply); a failed one is tried again a minute later.
void HostApiService::RefreshToken() {
    // The due time has been used up; ApplyReply or the error branch below sets the next one
    // through ScheduleTokenRefresh.
    refreshDue_.reset();
    const std::weak_ptr<HostApiService> weak = weak_from_this();
    // Kept apart from tokenRefresh_ on purpose: ApplyReply runs inside this log-in and empties
    // tokenRefresh_, which would cancel the renewal halfway if it were held there.
    refreshLogIn_.Set(LogIn(std::nullopt, "")
                          .Subscribe([](const Unit&) {},
                                     [weak](std::exception_ptr error) {
                                         Log::Error("The host token's renewal failed", error);
                                         if (auto self = weak.lock()) {
                                             self->ScheduleTokenRefresh(TokenRefreshMargin);
                                         }
                                     },
                                     [] {}));
}

Rx::Observable<MessagePtr> HostApiService::SendGuardedRequest(
    std::string path, std::shared_ptr<const google::protobuf::Message> body, HttpApiMethod method,
    const google::protobuf::Message& replyPrototype) {
    Framework::ApiRequest request;
    request.address = std::move(path);
    request.method = method;
    request.body = std::move(body);
    request.timeoutSeconds = kTimeoutSeconds;
    // Only the address is kept, so the prototype must outlive the request. A generated message's
    // default instance does.
    request.replyPrototype = &replyPrototype;
    return SendGuardedRequest(std::move(request));
}

Rx::Observable<MessagePtr> HostApiService::SendGuardedRequest(Framework::ApiRequest request) {
    // Overwrites a token the caller may have set. It is read at this call, so a renewal that
    // happens before the subscription does not change it.
    request.token = tokenData_ ? tokenData_->Token : std::string();
    return http_->SendApiMessageRequest(std::move(request));
}

Net::ApiReply<Api::CollectionResponse> HostApiService::RequestCollectionsInfo(
    const std::string& lastKey, const std::string& collectionId) {
    Api::CollectionRequest request;
    request.set_last_evaluated_key(lastKey);
    request.set_collection_id(collectionId);
    // The reply's type is known here, so this uses the typed call and fills in the token itself
    // instead of going through SendGuardedRequest.
    return http_->SendApiRequest<Api::CollectionResponse>(std::string(kCollectionsPath), request,
                                                          tokenData_ ? tokenData_->Token : std::string(),
                                                          HttpApiMethod::GET, kTimeoutSeconds);
}

Rx::Observable<Unit> HostApiService::NotifyConnectionLostAndReload() {
    // Finishes at once with a single value; no notice is given and nothing is reloaded.
    return Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Net::DeviceConfigData> HostApiService::FetchDeviceConfig() {
    // Answers with default-made data and sends no request.
    return Rx::Observable<>::Return(Net::DeviceConfigData{});
}

}  // namespace Tovak::HostApplication
