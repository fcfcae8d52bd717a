/*
 * Runs the player's session: it logs in by device, Facebook or Google, keeps the token in memory
 * and storage, and attaches it to guarded requests. A log-in does the provider's sign-in, looks up
 * the advertising id, posts the authorization request and spreads the reply over the
 * configuration, the player service and the token. Guarded requests pass ValidateToken first,
 * which waits for a running log-in or renews an expired token. Initialize has to come first, as it
 * loads what earlier runs stored. Streams hold the service weakly, so one that outlives it ends or
 * fails without touching it.
 */
#include "net/ApplicationApiService.h"

#include <algorithm>
#include <stdexcept>

#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/api/SessionExceptions.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IAppsFlyerService.h"
#include "framework/contracts/IClosableManagerViewModel.h"
#include "framework/contracts/ICrashlyticsService.h"
#include "framework/contracts/IFacebookService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IGoogleSignInService.h"
#include "framework/contracts/ILoadingScreenService.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/logging/Log.h"
#include "framework/utils/GaidHelper.h"
#include "framework/utils/Utils.h"
#include "net/RetentionDay.h"
#include "net/SecurityUtils.h"
#include "platform/core/Clock.h"
#include "platform/core/Liveness.h"
#include "platform/logging/GlobalContext.h"
#include "platform/native/IAdvertisingId.h"
#include "platform/rx/Disposable.h"
#include "protocol/AuthorizationExtensions.h"
#include "protocol/api/AddReferralLinkRequest.pb.h"
#include "protocol/api/AddReferralLinkResponse.pb.h"
#include "protocol/api/AndroidPurchaseRequest.pb.h"
#include "protocol/api/ApplyBoosterRequest.pb.h"
#include "protocol/api/ApplyBoosterResponse.pb.h"
#include "protocol/api/ApplyLuckyRocketRequest.pb.h"
#include "protocol/api/ApplyLuckyRocketResponse.pb.h"
#include "protocol/api/ApplyReferralCodeResponse.pb.h"
#include "protocol/api/ApplyRewardForVideoResponse.pb.h"
#include "protocol/api/AssignInviterRequest.pb.h"
#include "protocol/api/AssignInviterResponse.pb.h"
#include "protocol/api/AuthorizationRequest.pb.h"
#include "protocol/api/AuthorizationResponseV2.pb.h"
#include "protocol/api/BankruptcyProtectionInfoResponse.pb.h"
#include "protocol/api/BingoHallCodeActivationResponse.pb.h"
#include "protocol/api/BingoHallCodeResponse.pb.h"
#include "protocol/api/BingoHallLinkResponse.pb.h"
#include "protocol/api/BingoHallProgressResponse.pb.h"
#include "protocol/api/CRMPopupsResponse.pb.h"
#include "protocol/api/ChainOfferClaimResponse.pb.h"
#include "protocol/api/CollectRewardsRequest.pb.h"
#include "protocol/api/CollectRewardsResponse.pb.h"
#include "protocol/api/CollectionResponse.pb.h"
#include "protocol/api/DailyBonusResponse.pb.h"
#include "protocol/api/DeepLinkResponse.pb.h"
#include "protocol/api/EggFeatureConfig.pb.h"
#include "protocol/api/EggIncubationResponse.pb.h"
#include "protocol/api/EventsResponse.pb.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/api/FollowHostsResponse.pb.h"
#include "protocol/api/FriendsLeaderboardResponse.pb.h"
#include "protocol/api/FriendshipStatusRequest.pb.h"
#include "protocol/api/FriendshipStatusResponse.pb.h"
#include "protocol/api/GeneratePlayerNameResponse.pb.h"
#include "protocol/api/GoldenBallDropRequest.pb.h"
#include "protocol/api/GoldenBallDropResponse.pb.h"
#include "protocol/api/GoldenBallEventResponse.pb.h"
#include "protocol/api/GoldenBallResultRequest.pb.h"
#include "protocol/api/GoldenBallResultResponse.pb.h"
#include "protocol/api/IOSPurchaseRequest.pb.h"
#include "protocol/api/InviterInfoRequest.pb.h"
#include "protocol/api/InviterInfoResponse.pb.h"
#include "protocol/api/LeaderboardInfoResponse.pb.h"
#include "protocol/api/LeaderboardResponse.pb.h"
#include "protocol/api/MomentsAlbumResponse.pb.h"
#include "protocol/api/MomentsAlbumsResponse.pb.h"
#include "protocol/api/MomentsCardsHistoryResponse.pb.h"
#include "protocol/api/MomentsStatusResponse.pb.h"
#include "protocol/api/PartnersEventResponse.pb.h"
#include "protocol/api/PartnersPlayGameRequest.pb.h"
#include "protocol/api/PartnersPlayGameResponse.pb.h"
#include "protocol/api/PartnersSuggestionsRequest.pb.h"
#include "protocol/api/PartnersSuggestionsResponse.pb.h"
#include "protocol/api/PartnershipInvitesRequest.pb.h"
#include "protocol/api/PartnershipInvitesResponse.pb.h"
#include "protocol/api/PlayerEggsResponse.pb.h"
#include "protocol/api/PlayerHostFollowsResponse.pb.h"
#include "protocol/api/PlayerInventoryResponse.pb.h"
#include "protocol/api/PlayerProfileResponse.pb.h"
#include "protocol/api/PublicConfigRequest.pb.h"
#include "protocol/api/PublicConfigResponse.pb.h"
#include "protocol/api/PullTabCardPurchaseRequest.pb.h"
#include "protocol/api/PullTabCardPurchaseResponse.pb.h"
#include "protocol/api/PullTabEventResponse.pb.h"
#include "protocol/api/PullTabRowRevealRequest.pb.h"
#include "protocol/api/PullTabRowRevealResponse.pb.h"
#include "protocol/api/PurchaseValidationResponse.pb.h"
#include "protocol/api/ReadPlayerMessageResponse.pb.h"
#include "protocol/api/ReferralTrackResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/api/SendFreeGiftResponse.pb.h"
#include "protocol/api/SingleStageEventResponse.pb.h"
#include "protocol/api/StartStreamResponse.pb.h"
#include "protocol/api/StopStreamResponse.pb.h"
#include "protocol/api/StoreResponse.pb.h"
#include "protocol/api/StoreTimedLimitsResponse.pb.h"
#include "protocol/api/SubscriptionReceiptValidationRequest.pb.h"
#include "protocol/api/SubscriptionReceiptValidationResponse.pb.h"
#include "protocol/api/SystemStateResponse.pb.h"
#include "protocol/api/UnreadPlayerMessagesResponse.pb.h"
#include "protocol/api/UpdateFriendshipStatusResponse.pb.h"
#include "protocol/api/UpdatePartnersStatusRequest.pb.h"
#include "protocol/api/UpdatePartnersStatusResponse.pb.h"
#include "protocol/api/ValidatePlayerNameResponse.pb.h"
#include "protocol/api/VirtualCurrencyPurchaseRequest.pb.h"

namespace Tovak::Net {

namespace {

// An HTTP 401: the server no longer takes the session token.
bool IsUnauthorized(const std::exception_ptr& error) {
    // Rethrowing is the way to get from an exception_ptr back to a type. The pointer must not be
    // null, as std::rethrow_exception requires.
    try {
        std::rethrow_exception(error);
    } catch (const Framework::HttpApiErrorException& http) {
        return http.StatusCode() == 401;
    } catch (...) {
        // Time-outs and network failures land here, so they never cause a new log-in.
        return false;
    }
}

// The device's advertising id once, then the end: the empty text without a platform service, when the
// device has none or when the look-up fails. Disposing drops the answer.
Rx::Observable<std::string> AdvertisingId(std::shared_ptr<Native::IAdvertisingId> source) {
    // One empty text and not an empty stream: the log-in continues from this value and would never
    // send its request without it.
    if (!source) {
        return Rx::Observable<>::Return(std::string());
    }
    return Rx::Observable<>::Create<std::string>([source](Rx::Observer<std::string> observer) {
        // The look-up works with a token of this object, so something must hold the object until
        // the answer comes. The disposable's capture does that, and disposing kills it.
        auto owner = std::make_shared<Core::Liveness>();
        Framework::GaidHelper::GetAndroidAdvertisingId(*source, owner->Token(),
                                                       [observer](const std::string& id) {
                                                           observer.OnNext(id);
                                                           // The look-up gives a single answer, so the stream
                                                           // can end here; the log-in that is chained behind it
                                                           // moves on at that point.
                                                           observer.OnCompleted();
                                                       });
        return Rx::Disposable::Create([owner] { owner->Kill(); });
    });
}

using Framework::HttpApiMethod;
using Framework::Log;
using Rx::Unit;
using MessagePtr = std::shared_ptr<google::protobuf::Message>;

constexpr std::string_view kAuthorizationPath = "authorization/v2";
constexpr std::string_view kPublicConfigPath = "authorization/public-config";
// Used for the log-in, for the public configuration and for guarded requests given as separate
// parts. Requests built from an ApiEndpoint can carry a time-out of their own.
constexpr int kTimeoutSeconds = 10;

// Starts the stream now and hands what it gave to whoever subscribes later (the sign-in provider step runs
// when the log-in is called, not when it is subscribed). Disposing a later subscription before the end
// disposes the started one.
template <class T>
Rx::Observable<T> StartNow(Rx::Observable<T> source) {
    // Shared by the running source and its later subscribers. Before the end, observers wait in
    // the list; after it, values and error serve as the recording to replay.
    struct Outcome {
        std::vector<T> values;
        std::exception_ptr error;
        bool ended = false;
        std::vector<Rx::Observer<T>> waiting;
        Rx::Disposable started;
    };
    auto outcome = std::make_shared<Outcome>();
    // Gives the recorded values in order and then exactly one ending: the error if there was one,
    // else completion.
    auto replay = [](const Outcome& done, const Rx::Observer<T>& observer) {
        for (const T& value : done.values) {
            observer.OnNext(value);
        }
        done.error ? observer.OnError(done.error) : observer.OnCompleted();
    };
    auto finish = [outcome, replay] {
        // Set before any observer is called, so one that subscribes again during its replay gets
        // the recording at once. Taking the list out with std::exchange keeps the loop valid if
        // the callbacks touch it.
        outcome->ended = true;
        for (const auto& observer : std::exchange(outcome->waiting, {})) {
            replay(*outcome, observer);
        }
    };
    // The source starts on this line, before anyone has subscribed to the result. It may even
    // finish within the call; later subscribers then find the recording complete.
    outcome->started = source.Subscribe([outcome](const T& value) { outcome->values.push_back(value); },
                                        [outcome, finish](std::exception_ptr error) {
                                            // The error has to be stored first, because the replay
                                            // decides between failure and completion by looking at
                                            // it.
                                            outcome->error = error;
                                            finish();
                                        },
                                        finish);
    return Rx::Observable<>::Create<T>([outcome, replay](Rx::Observer<T> observer) {
        // The source is over, so the replay happens inside the subscription and there is nothing
        // left to cancel.
        if (outcome->ended) {
            replay(*outcome, observer);
            return Rx::Disposable();
        }
        outcome->waiting.push_back(observer);
        return Rx::Disposable::Create([outcome] {
            // Meant for a single subscriber: a disposal before the end empties the whole waiting
            // list and stops the source. After the end it does nothing.
            if (!outcome->ended) {
                outcome->waiting.clear();
                outcome->started.Dispose();
            }
        });
    });
}

// Same method as IsUnauthorized, with the status as a parameter; the log-in uses it to recognise a
// 418.
bool IsStatus(std::exception_ptr error, std::int64_t status) {
    try {
        std::rethrow_exception(error);
    } catch (const Framework::HttpApiErrorException& http) {
        return http.StatusCode() == status;
    } catch (...) {
        return false;
    }
}

// Turns the end of the block into local time: 12:00 UTC becomes 14:00 in a zone two hours ahead.
// Without an end the result is the smallest date, so whoever shows it has to treat that value as
// "not given".
Core::DateTime BlockEnd(const Api::AuthorizationBlockedResponse& blocked) {
    const std::optional<Core::DateTime> end = Api::AuthorizationExtensions::GetBlockEnd(blocked);
    return end ? end->ToLocalTime() : Core::DateTime::MinValue();
}

// Fails the log-in for a blocked or unusable answer; nothing of the client has changed yet.
void CheckAnswer(const Api::AuthorizationResponseV2& reply) {
    // Only Authorized returns. Unusable fails at once, and Blocked leaves the switch to be sorted
    // by its reason below.
    switch (Api::AuthorizationExtensions::GetAnswer(reply)) {
        case Api::LogInAnswer::Authorized:
            return;
        case Api::LogInAnswer::Unusable:
            throw std::runtime_error("The log-in answer cannot be used");
        case Api::LogInAnswer::Blocked:
            break;
    }
    const Api::AuthorizationBlockedResponse& blocked = reply.authorization_blocked_response();
    switch (blocked.reason()) {
        case Api::ban:
            // Each refusal has its own exception type so that callers can react differently. A ban
            // and maintenance carry an end time, a location block the server's message, and a
            // forced update nothing.
            throw Framework::PlayerBannedException(BlockEnd(blocked));
        case Api::location:
            throw Framework::LocationBlockedException(blocked.message());
        case Api::server_maintenance_in_progress:
            throw Framework::ServerMaintenanceException(BlockEnd(blocked));
        case Api::client_update_required:
            throw Framework::ForceUpdateRequiredException();
        default:
            // Also catches reasons that a newer server may add; the log-in then fails with a
            // general error and is not taken for a success.
            throw std::runtime_error("The log-in was refused for a reason the client does not know");
    }
}

}  // namespace

// Only stores what it is given. Nothing is read from storage before Initialize.
ApplicationApiService::ApplicationApiService(std::shared_ptr<Framework::IHttpApiRequestService> http,
                                             std::shared_ptr<Framework::IKeyValueStorage> storage,
                                             SessionSettings settings, const Core::IClock& clock,
                                             SessionCollaborators collaborators)
    : http_(std::move(http)),
      storage_(std::move(storage)),
      settings_(std::move(settings)),
      clock_(clock),
      collaborators_(std::move(collaborators)) {}

ApplicationApiService::~ApplicationApiService() = default;

// Each record is loaded in a try block of its own, so one unreadable record does not keep the
// others from loading or the service from starting.
void ApplicationApiService::Initialize() {
    AService::Initialize();
    try {
        deviceConfig_ = storage_->Load<DeviceConfigData>(settings_.deviceConfigKey);
    } catch (...) {
        Log::Error("Invalid device data", std::current_exception());
        // An empty configuration is a normal state: UpdateToken and FetchDeviceConfig create one
        // with default values when they need it.
        deviceConfig_.reset();
    }
    try {
        deviceSecret_ = storage_->LoadText(settings_.deviceSecretKey);
    } catch (...) {
        Log::Error("Invalid device secret data", std::current_exception());
        // Without a secret, the next device log-in makes a new one and stores it over the
        // unreadable one.
        deviceSecret_.reset();
    }
    try {
        token_ = storage_->Load<TokenData>(settings_.tokenKey);
        if (token_) {
            // Carried over so that the next log-in sends the same picture key again and does not
            // draw a new random one.
            defaultProfileImageKey_ = token_->DefaultProfileImageKey;
        }
    } catch (...) {
        Log::Error("Invalid token data", std::current_exception());
        // Writes the cleared state back as well, so the unreadable record is not met again at the
        // next start.
        ClearTokenData();
    }
}

// Tells whether a session is held, not whether it is still valid: an expired token counts too.
// Token below works the same way, and ValidateToken is what looks at the expiry.
std::optional<LogInMethod> ApplicationApiService::LoggedInWith() const {
    return token_ ? std::optional<LogInMethod>(token_->LoggedInWith) : std::nullopt;
}

std::optional<std::string> ApplicationApiService::Token() const {
    return token_ ? std::optional<std::string>(token_->Token) : std::nullopt;
}

void ApplicationApiService::BeginLogIn() {
    // Log-ins may overlap. Only the step from 0 to 1 announces a start; going from 1 to 2 stays
    // silent.
    if (++logInCounter_ == 1) {
        isLogInInProgress_.SetValueAndForceNotify(true);
    }
}

void ApplicationApiService::EndLogIn() {
    // An end without a beginning is ignored, so the counter cannot drop below zero.
    if (logInCounter_ == 0) {
        return;
    }
    // With two log-ins running, the first to end takes the counter from 2 to 1 and says nothing.
    // The second reaches 0, and the false sent then wakes the requests waiting in ValidateToken.
    if (--logInCounter_ == 0) {
        isLogInInProgress_.SetValueAndForceNotify(false);
    }
}

// The part that happens with the provider before our server is asked. Without the matching
// collaborator it falls through to a plain unit, and the log-in goes on without that provider's
// data. The silent flag matters only to Google.
Rx::Observable<Unit> ApplicationApiService::ProviderStep(LogInMethod method, bool silent) {
    if (method == LogInMethod::Facebook && collaborators_.facebook) {
        return FacebookStep();
    }
    if (method == LogInMethod::Google && collaborators_.googleSignIn) {
        Log::Warn(std::string("Google Sign In: ") + (silent ? "Silent" : "Normal") + " Log In");
        // A Google user who is still signed in skips the sign-in and falls through to the unit at
        // the end.
        if (!collaborators_.googleSignIn->IsLoggedIn()) {
            return collaborators_.googleSignIn->SignIn(silent);
        }
    }
    return Rx::Observable<>::ReturnUnit();
}

// A refresh for a logged-in user with a held session, else the log-in dialog; then the profile and the
// permissions, each after the previous one.
Rx::Observable<Unit> ApplicationApiService::FacebookStep() {
    // The later steps hold the Facebook service itself, so they do not depend on this object still
    // being there.
    const std::shared_ptr<Framework::IFacebookService> facebook = collaborators_.facebook;
    Rx::Observable<Unit> account = facebook->IsLoggedIn() && token_ ? facebook->RefreshCurrentAccessToken()
                                                                    : facebook->LogInWithReadPermissions();
    return account.ContinueWith([facebook](const Unit&) { return facebook->UpdateMyProfile(); })
        .ContinueWith([facebook](const Unit&) { return facebook->CheckPermissions(); });
}

// Without a method this is a silent log-in: it repeats the method of the held session and sends
// the held token as proof. With a method it is a fresh log-in, even when a session exists. The
// stream gives one unit after the reply is applied and the success listeners are done.
Rx::Observable<Unit> ApplicationApiService::LogIn(std::optional<LogInMethod> method,
                                                  std::string referralCode) {
    // Must stay ahead of the next step, which reads token_ whenever no method is given.
    if (!method && !token_) {
        return Rx::Observable<>::Throw<Unit>(
            std::runtime_error("Trying to silently log in without credentials"));
    }
    const LogInMethod used = method ? *method : token_->LoggedInWith;
    // The log-in counts as running from the call on, not from the subscription. The release hangs
    // on the returned stream, so a caller has to subscribe to it or guarded requests keep waiting.
    BeginLogIn();
    const std::weak_ptr<ApplicationApiService> weak = weak_from_this();
    // A successful log-in calls release twice, once for the value and once at the end of the
    // stream. Without this flag one log-in would lower the counter by two: with two running, 2
    // would fall to 0 and report an end while the other is still busy.
    auto released = std::make_shared<bool>(false);
    auto release = [weak, released] {
        if (*released) {
            return;
        }
        *released = true;
        if (auto self = weak.lock()) {
            self->EndLogIn();
        }
    };
    Rx::Observable<Unit> provider;
    try {
        provider = StartNow(ProviderStep(used, !method));
    } catch (...) {
        // The stream that would release the counter has not been built at this point, so it has to
        // be done by hand.
        release();
        return Rx::Observable<>::Throw<Unit>(std::current_exception());
    }
    return provider
        .SelectMany([weak, method, referralCode](const Unit&) {
            auto self = weak.lock();
            if (!self) {
                // A throw inside these steps reaches the subscriber as an error of the stream.
                throw std::runtime_error("The session has ended");
            }
            return self->LogInInternal(method, referralCode);
        })
        .Select([weak, method, referralCode](const std::shared_ptr<Api::AuthorizationResponseV2>& reply) {
            auto self = weak.lock();
            if (!self) {
                throw std::runtime_error("The session has ended");
            }
            // Throws for a refused log-in and for a change of player; the client configuration and
            // the retention report are then skipped.
            self->ApplyReply(method, referralCode, *reply);
            self->SetBaseClientConfig();
            self->SendRetention();
            return Unit{};
        })
        .Do([release](const Unit&) { release(); })
        .DoOnCancelOrTerminate(release)
        .SelectMany([weak](const Unit&) {
            // The counter has already been released, so a success listener may send guarded
            // requests. If the release came later, such a request would wait for this log-in while
            // this log-in waits for the listener.
            auto self = weak.lock();
            return self ? self->doOnLogInSuccess_.PublishAsync() : Rx::Observable<>::ReturnUnit();
        });
}

Rx::Observable<std::shared_ptr<Api::AuthorizationResponseV2>> ApplicationApiService::LogInInternal(
    std::optional<LogInMethod> method, const std::string& referralCode) {
    const std::weak_ptr<ApplicationApiService> weak = weak_from_this();
    // The look-up answers with an empty text when it finds nothing, so a missing advertising id
    // does not stop the log-in.
    return AdvertisingId(collaborators_.advertisingId)
        .ContinueWith([weak, method, referralCode](const std::string& gaid) {
            auto self = weak.lock();
            if (!self) {
                throw std::runtime_error("The session has ended");
            }
            return self->SendAuthRequest(method, referralCode, gaid);
        });
}

Rx::Observable<std::shared_ptr<Api::AuthorizationResponseV2>> ApplicationApiService::SendAuthRequest(
    std::optional<LogInMethod> method, const std::string& referralCode, const std::string& gaid) {
    // Needs a held token when no method is given; LogIn checks that before it starts the chain.
    const LogInMethod used = method ? *method : token_->LoggedInWith;
    // Built once and shared by both attempts, so the retry after a 418 repeats the same content,
    // including the guest token made here.
    auto request =
        std::make_shared<const Api::AuthorizationRequest>(CreateAuthRequest(referralCode, used, gaid));
    // Set before sending, so that log entries about a failed log-in already carry the method.
    Logging::GlobalContext::Set("login_type", std::string(LogInTypeName(used)));
    const std::weak_ptr<ApplicationApiService> weak = weak_from_this();
    // The bearer is the held token for a silent log-in only; read, and the path composed, at each send.
    auto send = [weak, request, silent = !method]() {
        // Defer makes each subscription a new send that reads the service's current state, which
        // the second attempt relies on.
        return Rx::Observable<>::Defer([weak, request, silent]() {
            auto self = weak.lock();
            if (!self) {
                throw std::runtime_error("The session has ended");
            }
            // A log-in with a named method goes out with an empty bearer even while an older
            // session is held.
            const std::string bearer = silent && self->token_ ? self->token_->Token : std::string();
            return self->http_->SendApiRequest<Api::AuthorizationResponseV2>(
                std::string(kAuthorizationPath), *request, bearer, HttpApiMethod::POST, kTimeoutSeconds);
        });
    };
    auto switchOn418 = [weak](std::exception_ptr error) {
        // Other errors pass through untouched; only a 418 asks for the other endpoint.
        if (!IsStatus(error, 418)) {
            return Rx::Observable<>::Throw<std::shared_ptr<Api::AuthorizationResponseV2>>(error);
        }
        if (auto self = weak.lock(); self && self->settings_.useFallbackApiEndpoint) {
            self->settings_.useFallbackApiEndpoint();
        }
        // Thrown as its own type so that the typed Catch below reacts to this case and to nothing
        // else.
        return Rx::Observable<>::Throw<std::shared_ptr<Api::AuthorizationResponseV2>>(
            Framework::UseFallbackApiEndpointException());
    };
    // At most two sends. A first 418 calls the fallback setting and becomes the exception that
    // starts the second send. If that one answers 418 as well, the setting is called again and the
    // exception goes on to the caller, because the second send lies outside the typed Catch.
    return send()
        .Catch(switchOn418)
        .Catch<Framework::UseFallbackApiEndpointException>(
            [send, switchOn418](const Framework::UseFallbackApiEndpointException&) {
                Log::Info("Using fallback API endpoint");
                return send().Catch(switchOn418);
            });
}

// Fills the request from the settings and from whatever the chosen provider knows by now. The
// provider step therefore has to be finished first. It can also change state: a missing device
// secret or picture key is created here.
Api::AuthorizationRequest ApplicationApiService::CreateAuthRequest(const std::string& referralCode,
                                                                   LogInMethod method,
                                                                   const std::string& gaid) {
    Api::AuthorizationRequest request;
    if (method == LogInMethod::Device) {
        // Created at the first device log-in and stored before use, so that later runs prove the
        // same device with the same secret.
        if (!deviceSecret_ || deviceSecret_->empty()) {
            deviceSecret_ = SecurityUtils::GenerateSecret();
            storage_->StoreText(settings_.deviceSecretKey, deviceSecret_);
        }
        // Depends on the current time, so each request that is built gets a new guest token, while
        // a resend of the same request does not.
        request.set_guest_token(
            SecurityUtils::GenerateJwt(settings_.deviceId, *deviceSecret_, clock_.UtcNow()));
        request.set_device_token(SecurityUtils::EncryptSecret(*deviceSecret_, settings_.devicePublicKey));
    }
    request.set_device_id(settings_.deviceId);
    request.set_device_model(settings_.deviceModel);
    request.set_platform(settings_.platform);
    request.set_application_type(Api::bingo_client);
    // This field repeats the device id; the advertising id that was looked up goes into the next
    // one.
    request.set_idfa(settings_.deviceId);
    request.set_gaid(gaid);
    if (method == LogInMethod::Facebook && collaborators_.facebook) {
        const auto& facebook = *collaborators_.facebook;
        // An absent access token or address is sent as empty text and does not stop the log-in
        // here.
        request.set_facebook_token(facebook.AccessToken().value_or(std::string()));
        request.set_custom_name(facebook.Name());
        request.set_email(facebook.EmailAddress().value_or(std::string()));
    }
    if (method == LogInMethod::Google && collaborators_.googleSignIn) {
        const auto& google = *collaborators_.googleSignIn;
        request.set_custom_name(google.DisplayName());
        request.set_email(google.Email());
        request.set_google_user_id(google.UserId());
        request.set_google_profile_image_url(google.ImageUrl());
        request.set_google_token(google.IdToken());
    }
    // Drawn only when no key is known. It is then kept in memory and saved with the token, so
    // repeated log-ins send the same picture.
    if (defaultProfileImageKey_.empty() && settings_.randomProfileImageKey) {
        defaultProfileImageKey_ = settings_.randomProfileImageKey();
    }
    request.set_profile_image_key(defaultProfileImageKey_);
    request.set_version(settings_.version);
    request.set_ref_code(referralCode);
    return request;
}

// Spreads an accepted reply over the client. The order matters: several steps look at the token of
// the previous session, which UpdateToken replaces, and that call may throw and cut off everything
// after it.
void ApplicationApiService::ApplyReply(std::optional<LogInMethod> method, const std::string& referralCode,
                                       const Api::AuthorizationResponseV2& reply) {
    // First, so that a refused log-in leaves configuration, player and token as they were.
    CheckAnswer(reply);
    const Api::AuthorizationResponse& response = reply.authorization_response();
    if (settings_.setClientConfig) {
        settings_.setClientConfig(response.configs());
    }
    // UpdateToken has not run yet, so this asks whether a session existed before this reply. The
    // first log-in after a log-out sends no such event.
    if (token_) {
        // The account's address stays out of the event: it is personal data.
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::login_with_email);
    }
    if (!response.server_time().empty()) {
        // A missing or unreadable time keeps the earlier difference.
        if (const auto serverTime = Core::DateTime::TryParseIso(response.server_time())) {
            // Server minus local: a server at 12:00:05 and a clock at 12:00:00 give plus five
            // seconds. Adding it to the local clock gives the server's time.
            Framework::Config::DiffServerTimeToLocal = *serverTime - clock_.UtcNow();
        }
    }
    if (response.use_v2_lobby()) {
        Framework::Config::AddAddressableScene("Lobby", "Lobby_v4");
    }
    Framework::Config::AddAddressableScene("Game_Slot", "Game_Slot");
    const Api::PlayerProfile& profile = response.player_profile();
    // May be null, hence the checks on every use. The shared pointer in collaborators_ keeps the
    // service alive.
    auto* player = collaborators_.playerService.get();
    if (player) {
        player->SetGameSessionState(true);
    }
    Framework::Config::SetPlayerId(profile.id());
    if (collaborators_.attribution) {
        collaborators_.attribution->SetUserId(profile.id());
    }
    if (collaborators_.crashReporter) {
        collaborators_.crashReporter->SetScopeUser(profile.id(), profile.name());
    }
    Framework::Config::VerifiedEmailAdded = response.verified_email_added();
    Framework::Config::CountryCode = response.country_code();
    if (collaborators_.crashReporter) {
        collaborators_.crashReporter->SetPlayerId(profile.id());
    }
    Logging::GlobalContext::Set("user_id", profile.id());
    Logging::GlobalContext::Set("player_name", profile.name());
    if (player) {
        // Loaded before the updates that follow, so values from the server are laid over the
        // stored record and are not overwritten by it.
        player->LoadClientPlayerData();
        player->UpdateRefCode(response.ref_code());
        player->UpdateName(profile.name());
        player->UpdatePlayerState(response.player_state());
        player->UpdateUsedRefCode(referralCode);
        player->UpdateRewardedVideoLeft(response.rewarded_video_left());
        player->CheckVerifiedAccount(response.verified_account());
        player->CheckUserCanStream(response.user_can_stream());
        player->UpdateProfileFrameImage(profile.frame(), profile.unlockable_frame());
        player->UpdateChatNameplate(profile.nameplate());
        player->UpdateProfileImage(profile.profile_image_uri());
        // A null pointer tells the player service that the server sent no tutorial settings, which
        // an empty message would hide.
        player->UpdateTutorialStatus(response.configs().has_ftue() ? &response.configs().ftue() : nullptr);
        player->SetUnlockableContent(std::vector<Api::UnlockableContentItem>(
            response.unlockable_content().begin(), response.unlockable_content().end()));
        player->UpdateUnreadMessages(response.unread_player_messages());
        // Looks at the session before this log-in, not at the method just used. With no session or
        // a device session the server may bring the prompt back; with a provider session it is
        // marked as shown. Moving UpdateToken above this would change the outcome.
        if (!token_ || token_->LoggedInWith == LogInMethod::Device) {
            if (response.configs().reset_log_in_prompt()) {
                player->ResetLogInPrompt();
            }
        } else {
            player->SetLogInPromptShown();
        }
    }
    // When another player has logged in this throws after storing the new token, and none of the
    // steps below run.
    UpdateToken(method, response);
    if (response.configs().has_android_config() && collaborators_.closableManager) {
        collaborators_.closableManager->SetAndroidConfig(response.configs().android_config());
    }
    isTutorialFinished_ = response.tutorial_finished();
    if (isTutorialFinished_ && player) {
        player->FirstTimeLoadComplete();
    }
    tutorialCheckpoint_ = response.tutorial_checkpoint();
    wasAppReviewed_ = response.app_reviewed();
    starterPackPurchased_ = response.starter_pack_purchased();
    // A negative value has to be raised to 0 before the cast, since -5 would turn into 4294967291
    // as an unsigned number and count as a huge one.
    Framework::Config::VipLevel =
        Framework::Utils::VipLevelFromValue(static_cast<std::uint32_t>(std::max(0, response.ltv())));
    // Raised before the authorized signal, so listeners of that signal already find the inventory
    // updated.
    inventoryUpdated_.Raise(response.player_inventory(), response.unlockables());
    onApiAuthorized_.Raise();
    if (settings_.setSendAnalyticsToBackend) {
        settings_.setSendAnalyticsToBackend(response.send_analytics_to_backend());
    }
    // Last, so that it follows the analytics setting applied just above.
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::player_logged_in_client);
}

void ApplicationApiService::SendRetention() {
    auto* player = collaborators_.playerService.get();
    if (!player) {
        return;
    }
    const std::optional<Core::DateTime> dayOne =
        Core::DateTime::TryFromUnixTimeSeconds(player->DayOneTimeStamp());
    // A first day outside the range of dates gives no day number, so nothing is sent or marked.
    if (!dayOne) {
        Log::Error("The player record's first day cannot be read: no retention report");
        return;
    }
    const int day = RetentionDay(*dayOne, clock_.UtcNow());
    // One report per day number: if day 3 was reported, further log-ins on day 3 stop here.
    if (day == player->RetentionDaySent()) {
        return;
    }
    Framework::AnalyticsEvent::Send(RetentionHook(day), Framework::AnalyticsData{{"retention_day", day}});
    // Saved to the player record, so a restart on the same day does not report it again.
    player->SetRetentionDaySent(day);
    player->SaveClientPlayerData();
}

// Replaces the held session with the one in the reply and stores it. A change of player ends in an
// exception, but only after everything is saved.
void ApplicationApiService::UpdateToken(std::optional<LogInMethod> method,
                                        const Api::AuthorizationResponse& response) {
    const LogInMethod used = method ? *method : token_->LoggedInWith;
    const std::string& playerId = response.player_profile().id();
    // All four conditions are needed: a named method, a held token, a known former player and a
    // different id. A silent log-in therefore never counts as a change of player.
    const bool playerSwitch = method && token_ && !token_->PlayerId.empty() && token_->PlayerId != playerId;
    // Everything except a named device log-in switches the bypass off, silent renewals included.
    // The record is written only when it is new or has changed.
    if (!(method && *method == LogInMethod::Device)) {
        if (!deviceConfig_) {
            deviceConfig_ = DeviceConfigData{};
            StoreDeviceConfig();
        } else if (deviceConfig_->LogInBypass) {
            deviceConfig_->LogInBypass = false;
            StoreDeviceConfig();
        }
    }
    // The new record is completed before it replaces the old one, so no mixture of two sessions is
    // ever held or stored.
    TokenData record;
    record.Token = response.token();
    record.ValidTo = Api::AuthorizationExtensions::GetTokenExpiry(response);
    record.LoggedInWith = used;
    record.PlayerId = playerId;
    // After a change of player the old picture key must not pass to the other account. The restart
    // then loads an empty key, and the next log-in draws a new one.
    record.DefaultProfileImageKey = playerSwitch ? std::string() : defaultProfileImageKey_;
    token_ = std::move(record);
    SaveToken();
    SendLogInEvent(used);
    if (playerSwitch) {
        // Thrown after saving, so the restarted client finds the new player's session. It reaches
        // the caller of LogIn as an error of the stream.
        throw Framework::RestartRequiredException();
    }
}

// Reports the provider's own user id. A device log-in sends nothing, and a silent renewal counts
// as a log-in of the held method.
void ApplicationApiService::SendLogInEvent(LogInMethod method) const {
    if (method == LogInMethod::Google && collaborators_.googleSignIn) {
        Framework::AnalyticsEvent::Send(
            Framework::AnalyticsHook::google_login,
            Framework::AnalyticsData{{"google_sign_in_id", collaborators_.googleSignIn->UserId()}});
    } else if (method == LogInMethod::Facebook && collaborators_.facebook) {
        Framework::AnalyticsEvent::Send(
            Framework::AnalyticsHook::fb_login,
            Framework::AnalyticsData{{"facebook_id", collaborators_.facebook->UserId()}});
    }
}

void ApplicationApiService::SaveToken() {
    try {
        // Stores the optional as it is, so an empty token overwrites the former record;
        // ClearTokenData depends on that.
        storage_->Store<TokenData>(settings_.tokenKey, token_);
    } catch (...) {
        // Kept for this run only: nothing of it is written in the clear.
        Log::Error("The session token could not be stored", std::current_exception());
    }
}

void ApplicationApiService::StoreDeviceConfig() {
    // Unlike SaveToken this catches nothing, so a storage failure reaches whoever called it.
    storage_->Store<DeviceConfigData>(settings_.deviceConfigKey, deviceConfig_);
}

void ApplicationApiService::ClearTokenData() {
    Framework::Log::Info("Clear token data");
    token_.reset();
    SaveToken();
}

void ApplicationApiService::LogOut() {
    if (token_ && token_->LoggedInWith == LogInMethod::Google && collaborators_.googleSignIn) {
        // Read before signing out, because the event below still needs it when the account is
        // gone.
        const std::string userId = collaborators_.googleSignIn->UserId();
        collaborators_.googleSignIn->SignOut();
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::google_logout,
                                        Framework::AnalyticsData{{"google_sign_in_id", userId}});
    }
    if (token_ && token_->LoggedInWith == LogInMethod::Facebook && collaborators_.facebook) {
        // As with Google: the id is taken first, then the account is closed, then the event is
        // sent.
        const std::string userId = collaborators_.facebook->UserId();
        collaborators_.facebook->LogOut();
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::fb_logout,
                                        Framework::AnalyticsData{{"facebook_id", userId}});
    }
    // Last, because the two checks above read the method from the token. The device secret stays,
    // so a later device log-in uses the same one.
    ClearTokenData();
}

// Answers whether a guarded request may go out: a unit means go on, an empty stream means stop
// without an error, and LoggedOutException means there is no session.
Rx::Observable<Unit> ApplicationApiService::ValidateToken() {
    const std::weak_ptr<ApplicationApiService> weak = weak_from_this();
    if (isLogInInProgress_.Value()) {
        // Waits for the first false and then checks everything afresh. The awaited log-in may have
        // failed or another may have begun, so its end alone proves nothing about the token.
        return isLogInInProgress_.AsObservable()
            .Where([](bool running) { return !running; })
            .First()
            .SelectMany([weak](bool) {
                auto self = weak.lock();
                return self ? self->ValidateToken() : Rx::Observable<>::Empty<Unit>();
            });
    }
    return Rx::Observable<>::Defer([weak]() -> Rx::Observable<Unit> {
        auto self = weak.lock();
        if (!self) {
            return Rx::Observable<>::Empty<Unit>();
        }
        if (!self->token_) {
            return Rx::Observable<>::Throw<Unit>(Framework::LoggedOutException());
        }
        // The expiry must lie ahead of the clock; a token that runs out at exactly this moment is
        // renewed.
        if (self->token_->ValidTo > self->clock_.UtcNow()) {
            return Rx::Observable<>::ReturnUnit();
        }
        return self->RenewToken();
    });
}

Rx::Observable<Unit> ApplicationApiService::RenewToken() {
    const std::weak_ptr<ApplicationApiService> weak = weak_from_this();
    // LogIn starts its work as soon as it is called. Defer holds that back until someone
    // subscribes, so building this stream does not yet begin a log-in.
    return Rx::Observable<>::Defer([weak]() -> Rx::Observable<Unit> {
        auto self = weak.lock();
        if (!self) {
            return Rx::Observable<>::Empty<Unit>();
        }
        return self->LogIn(std::nullopt, "").Catch([weak](std::exception_ptr error) -> Rx::Observable<Unit> {
            Log::Error("Validate Token Exception", error);
            auto self = weak.lock();
            // Shown only when the service can also own the subscription; otherwise the failure is
            // just logged.
            if (self && self->GenericPopUpViewModel && self->DisposeWithService) {
                // Held by itself, so the restart does not depend on this service when the player
                // closes the pop-up.
                auto application = self->collaborators_.application;
                self->GenericPopUpViewModel
                    ->ShowErrorPopUp(Framework::GenericErrorPopupId::SomethingWentWrongAndReload,
                                     {"Validate Token Exception"})
                    .Subscribe([application](const Unit&) {
                        if (application) {
                            application->RestartApplication();
                        }
                    })
                    .AddTo(*self->DisposeWithService);
            }
            // The error ends here: the waiting request finishes without a reply and without an
            // error, and the pop-up takes over.
            return Rx::Observable<>::Empty<Unit>();
        });
    });
}

Rx::Observable<MessagePtr> ApplicationApiService::SendGuardedRequest(
    std::string path, std::shared_ptr<const google::protobuf::Message> body, HttpApiMethod method,
    const google::protobuf::Message& replyPrototype) {
    Framework::ApiRequest request;
    request.address = std::move(path);
    request.method = method;
    request.body = std::move(body);
    request.timeoutSeconds = kTimeoutSeconds;
    // Only the address is kept, so the prototype has to outlive the send. The default instance of
    // a protobuf message does.
    request.replyPrototype = &replyPrototype;
    return SendGuardedRequest(std::move(request));
}

Rx::Observable<MessagePtr> ApplicationApiService::SendGuardedRequest(Framework::ApiRequest request) {
    Rx::Observable<Unit> check = ValidateToken();
    // Requests without a body, typically reads, end quietly when nobody is logged in. A request
    // with a body lets the LoggedOutException through, so its caller learns that nothing was sent.
    if (!request.body) {
        check = check.Catch<Framework::LoggedOutException>(
            [path = request.address](const Framework::LoggedOutException&) {
                Log::Info("Calling " + path + " while logged out");
                return Rx::Observable<>::Empty<Unit>();
            });
    }
    const std::weak_ptr<ApplicationApiService> weak = weak_from_this();
    return check.SelectMany([weak, request = std::move(request)](const Unit&) -> Rx::Observable<MessagePtr> {
        auto self = weak.lock();
        if (!self) {
            return Rx::Observable<>::Empty<MessagePtr>();
        }
        // The captured request is constant within this lambda, so a copy is made to carry the
        // token.
        Framework::ApiRequest sent = request;
        // Read after the check, so a token renewed a moment ago is already used. The copy also
        // remembers which token was sent, for the comparison below.
        sent.token = self->token_ ? self->token_->Token : std::string();
        // A 401 while the token looked valid (revoked on the server) logs in silently once, as an expiry
        // does, and the call is sent again with the new token; a second 401 is the call's error.
        return self->http_->SendApiMessageRequest(sent).Catch(
            [weak, sent](std::exception_ptr error) -> Rx::Observable<MessagePtr> {
                auto self = weak.lock();
                // Other errors go to the caller as they are; only a 401 is worth a new log-in.
                if (!self || !IsUnauthorized(error)) {
                    return Rx::Observable<>::Throw<MessagePtr>(error);
                }
                Log::Warn("Calling " + sent.address + ": the token was refused, logging in again");
                Rx::Observable<Unit> renewed;
                // Two calls sent with token A may both get a 401. The first renews it to B; the
                // second then sees that B is not what it sent, passes ValidateToken and is resent
                // without another log-in.
                if (self->isLogInInProgress_.Value() || !self->token_ || self->token_->Token != sent.token) {
                    // Another call is renewing it already, or has: wait for that log-in.
                    renewed = self->ValidateToken();
                } else {
                    // ValidateToken would not help here: by its expiry the refused token still
                    // looks valid, so the check would let it pass unchanged.
                    renewed = self->RenewToken();
                }
                // Runs only if the renewal gave a value. After a failed log-in RenewToken is
                // empty, so the call ends without a second send.
                return renewed.SelectMany([weak, sent](const Unit&) -> Rx::Observable<MessagePtr> {
                    auto self = weak.lock();
                    if (!self) {
                        return Rx::Observable<>::Empty<MessagePtr>();
                    }
                    Framework::ApiRequest again = sent;
                    again.token = self->token_ ? self->token_->Token : std::string();
                    return self->http_->SendApiMessageRequest(std::move(again));
                });
            });
    });
}

Rx::Observable<Unit> ApplicationApiService::NotifyConnectionLostAndReload() {
    if (!GenericPopUpViewModel) {
        // Without a pop-up to show, this reports success at once and restarts nothing.
        return Rx::Observable<>::ReturnUnit();
    }
    const std::weak_ptr<ApplicationApiService> weak = weak_from_this();
    return GenericPopUpViewModel
        ->ShowErrorPopUp(Framework::GenericErrorPopupId::ConnectionLost,
                         {"AppApiService -> NotifyConnectionLostAndReload"})
        .Do([weak](const Unit&) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            if (self->collaborators_.loadingScreen) {
                // Put up before the restart. All of this waits until the pop-up has given its
                // answer, and nothing happens before someone subscribes.
                self->collaborators_.loadingScreen->SetLoadingScreenActive(true);
            }
            // A missing application service counts as not being in a game, so the event then says
            // "lobby".
            const bool inGame =
                self->collaborators_.application && self->collaborators_.application->IsAnyGameState();
            Framework::AnalyticsEvent::Send(
                Framework::AnalyticsHook::loading_start,
                Framework::AnalyticsData{{"game_place", inGame ? "round" : "lobby"}});
            if (self->collaborators_.application) {
                self->collaborators_.application->RestartApplication();
            }
        });
}

// Asks for the settings a client needs before anyone is logged in, hence the empty bearer. The
// stream does not fail for a server or storage error: the Catch at the end answers with what is
// known.
Rx::Observable<DeviceConfigData> ApplicationApiService::FetchDeviceConfig() {
    Api::PublicConfigRequest request;
    request.set_device_id(settings_.deviceId);
    request.set_device_model(settings_.deviceModel);
    request.set_platform(settings_.platform);
    request.set_idfa(settings_.deviceId);
    request.set_version(settings_.version);
    const std::weak_ptr<ApplicationApiService> weak = weak_from_this();
    return http_
        ->SendApiRequest<Api::PublicConfigResponse>(std::string(kPublicConfigPath), request, "",
                                                    HttpApiMethod::POST, kTimeoutSeconds)
        .Select([weak](const std::shared_ptr<Api::PublicConfigResponse>& reply) {
            auto self = weak.lock();
            if (!self) {
                // The service is gone, so the answer is built from the reply alone and nothing is
                // stored.
                return DeviceConfigData{reply->log_in_bypass(), reply->single_screen_log_in()};
            }
            if (!self->deviceConfig_) {
                self->deviceConfig_ = DeviceConfigData{};
            }
            self->deviceConfig_->LogInBypass = reply->log_in_bypass();
            self->deviceConfig_->SingleScreenLogIn = reply->single_screen_log_in();
            Framework::Config::IsFacebookSyncEnabled = reply->is_facebook_sync_enabled();
            // If storing throws, the Catch below returns the configuration already updated in
            // memory; the new values are then in force for this run.
            self->StoreDeviceConfig();
            return *self->deviceConfig_;
        })
        .Catch([weak](std::exception_ptr error) {
            Log::Error(error);
            auto self = weak.lock();
            // A configuration loaded earlier is kept; the defaults fill in only when there is
            // none. This also guarantees a value for the dereference in the return.
            if (self && !self->deviceConfig_) {
                self->deviceConfig_ = DeviceConfigData{};
            }
            return Rx::Observable<>::Return(self ? *self->deviceConfig_ : DeviceConfigData{});
        });
}

}  // namespace Tovak::Net
