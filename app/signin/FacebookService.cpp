/*
 * Drives the social network's SDK through callbacks that SdkCall turns into observables, and turns
 * the answers into the state that the getters return. Log-in, token refresh and graph requests
 * pass through CheckedFacebookResult, so later steps see successful answers only. UpdateMyProfile
 * and CheckPermissions fill the name, e-mail and friends flag and swallow their failures, while
 * LoadImage and GetUserName let theirs reach the caller. Initialize has to run before a log-in,
 * because LinkDevice decides by the stored device user it loads. Callbacks that touch the service
 * hold it weakly and do nothing to it once it is gone.
 */
#include "app/signin/FacebookService.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "app/signin/FacebookResults.h"
#include "app/signin/SdkCall.h"
#include "framework/Config.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/logging/Log.h"
#include "framework/utils/Utils.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/native/IUrlOpener.h"
#include "platform/rx/Subject.h"
#include "platform/signin/IFacebookSdk.h"
#include "platform/url/UrlText.h"

namespace Tovak::Application {

namespace {

using Framework::Log;
using Rx::Unit;
using SignIn::FacebookResult;

// A token with less life left than this counts as expired, so that a refresh is not started with a
// token about to run out.
const Core::TimeSpan kMinimumTokenLife = Core::TimeSpan::FromSeconds(5);

// The result's dictionary; none when it has none.
std::optional<nlohmann::json> Dictionary(const FacebookResult& result) {
    // The last argument turns parse exceptions off: malformed text, an empty string included,
    // comes back as a discarded value. Arrays and plain values are refused as well, since the
    // callers look up keys.
    nlohmann::json parsed = nlohmann::json::parse(result.rawResult, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        return std::nullopt;
    }
    return parsed;
}

// A missing key and a value of another type, such as null or a number, both read as an empty
// string, so get never throws here.
std::string TextOf(const nlohmann::json& dictionary, const char* key) {
    const auto found = dictionary.find(key);
    return found != dictionary.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The profile and permission requests never fail a log-in: their errors are logged and swallowed.
Rx::Observable<Unit> Swallowed(Rx::Observable<Unit> step, const char* what) {
    // Any failure, a cancellation included, becomes one ordinary Unit, so a chain that waits for
    // this step goes on. The warning names the step; the error itself goes to the debug log alone.
    return step.Catch([what](std::exception_ptr error) {
        Log::Warn(std::string(what) + " failed");
        Log::Debug(error);
        return Rx::Observable<>::ReturnUnit();
    });
}

// A share tries the messenger, then the web sharer; it is settled once both are known: opened when either
// program reported its link opened.
struct ShareOutcome {
    Rx::Subject<bool> opened;
    // One part is the messenger's, the other the web sharer's. Each must settle exactly once, also
    // when it is skipped; otherwise the result is emitted too early or not at all.
    int unsettled = 2;
    bool anyOpened = false;

    void Settle(bool taken) {
        anyOpened = anyOpened || taken;
        // Messenger taken and web sharer skipped: true leaves 1 unsettled, then false leaves 0 and
        // true is emitted. Two refusals emit false.
        if (--unsettled == 0) {
            opened.EmitAndComplete(anyOpened);
        }
    }
};

// Hands the link over; what became of it settles its part of the share, at once when nothing took it.
void OpenShare(Native::IUrlOpener& opener, const std::string& url, Core::LivenessToken owner,
               const std::shared_ptr<ShareOutcome>& outcome) {
    // The callback keeps the outcome alive until the report arrives. A false return has to mean
    // that no report will follow, or this part would be counted twice.
    if (!opener.OpenUrlAndReport(url, std::move(owner), [outcome](bool taken) { outcome->Settle(taken); })) {
        outcome->Settle(false);
    }
}

}  // namespace

bool FacebookService::IsFacebookAvailableOnAPlatform() const {
    return sdk_->IsAvailable();
}

FacebookService::FacebookService(std::shared_ptr<SignIn::IFacebookSdk> sdk,
                                 std::shared_ptr<Framework::IKeyValueStorage> storage,
                                 std::shared_ptr<Native::IUrlOpener> urlOpener, FacebookSettings settings,
                                 Core::FrameLoop& loop)
    : sdk_(std::move(sdk)),
      storage_(std::move(storage)),
      urlOpener_(std::move(urlOpener)),
      settings_(std::move(settings)),
      loop_(loop) {}

void FacebookService::Initialize() {
    ADisposableService::Initialize();
    deviceUserId_ = storage_->Load<std::string>(DeviceUserIdKey).value_or(std::string());
}

void FacebookService::Dispose() {
    // Disconnected before the base is disposed, so a resume can no longer start an activation on a
    // service that is shutting down.
    activateAppDisposable_.Disconnect();
    ADisposableService::Dispose();
}

// The log-in state is asked for only once the SDK is initialized; before that the user counts as
// logged out, and the token and user id read as empty.
bool FacebookService::IsLoggedIn() const {
    return sdk_->IsInitialized() && sdk_->IsLoggedIn();
}

std::optional<std::string> FacebookService::AccessToken() const {
    const auto token = IsLoggedIn() ? sdk_->CurrentAccessToken() : std::nullopt;
    return token ? std::optional<std::string>(token->tokenString) : std::nullopt;
}

std::string FacebookService::UserId() const {
    const auto token = IsLoggedIn() ? sdk_->CurrentAccessToken() : std::nullopt;
    return token ? token->userId : std::string();
}

Rx::Observable<Unit> FacebookService::ActivateFacebook() {
    // With the SDK ready, this branch just reports the activation. Later resumes normally come
    // through here and add no further subscription.
    if (sdk_->IsInitialized()) {
        sdk_->ActivateApp();
        return Rx::Observable<>::ReturnUnit();
    }
    const std::weak_ptr<FacebookService> weak = weak_from_this();
    // The resume handler calls this method again, so each return to the app is reported too. It
    // holds the service weakly, so the frame loop does not keep it alive.
    activateAppDisposable_ = loop_.Resumed().Connect([weak] {
        if (auto self = weak.lock()) {
            (void)self->ActivateFacebook().Subscribe();
        }
    });
    const std::shared_ptr<SignIn::IFacebookSdk> sdk = sdk_;
    return SdkCall<Unit>([sdk](Core::LivenessToken owner, auto done) {
        // The app is activated inside the completion callback because the SDK has to be
        // initialized first; the caller is told after that.
        sdk->Init(std::move(owner), [sdk, done] {
            sdk->ActivateApp();
            done(Unit{});
        });
    });
}

Rx::Observable<Unit> FacebookService::LogInWithReadPermissions() {
    std::vector<std::string> permissions{"public_profile", "email"};
    if (Framework::Config::IsFacebookSyncEnabled) {
        permissions.emplace_back("user_friends");
    }
    std::string joined;
    for (const std::string& permission : permissions) {
        joined += (joined.empty() ? "" : ", ") + permission;
    }
    Log::Warn("Facebook Login with read permissions [" + joined + "]");
    const std::shared_ptr<SignIn::IFacebookSdk> sdk = sdk_;
    const std::weak_ptr<FacebookService> weak = weak_from_this();
    return CheckedFacebookResult(
               SdkCall<FacebookResult>([sdk, permissions](Core::LivenessToken owner, auto done) {
                   sdk->LogInWithReadPermissions(permissions, std::move(owner), done);
               }))
        .Select([weak](const FacebookResult&) {
            // Reached only after a checked success, so a cancelled or failed log-in never links
            // the device.
            if (auto self = weak.lock()) {
                self->LinkDevice();
            }
            return Unit{};
        });
}

void FacebookService::LinkDevice() {
    // The first user linked stays: with "A" stored, a later log-in as "B" changes nothing. The
    // log-in check keeps an empty id from being stored for a logged-out user.
    if (!deviceUserId_.empty() || !IsLoggedIn()) {
        return;
    }
    deviceUserId_ = UserId();
    storage_->Store<std::string>(DeviceUserIdKey, deviceUserId_);
}

Rx::Observable<Unit> FacebookService::RefreshCurrentAccessToken() {
    const auto token = sdk_->CurrentAccessToken();
    // At 12:00:00 a token that expires at 12:00:04 leads to a full log-in, while one that expires
    // at 12:00:05 is still refreshed. The log-in path may show a dialog, so a refresh can also end
    // as cancelled.
    if (!token || token->tokenString.empty() ||
        token->expirationTime < loop_.Clock().UtcNow() + kMinimumTokenLife) {
        Log::Warn("FB Access Token invalid or expired. Perform login procedure.");
        return LogInWithReadPermissions();
    }
    Framework::Log::Info("Refreshing Facebook token");
    const std::shared_ptr<SignIn::IFacebookSdk> sdk = sdk_;
    return CheckedFacebookResult(SdkCall<FacebookResult>([sdk](Core::LivenessToken owner, auto done) {
               sdk->RefreshCurrentAccessToken(std::move(owner), done);
           }))
        .AsUnitObservable();
}

void FacebookService::LogOut() {
    // The SDK is left alone when it is not initialized or nobody is logged in. The device's linked
    // user is kept, in memory and in storage.
    if (IsLoggedIn()) {
        sdk_->LogOut();
    }
}

Rx::Observable<FacebookResult> FacebookService::GraphRequest(std::string path) {
    const std::shared_ptr<SignIn::IFacebookSdk> sdk = sdk_;
    return CheckedFacebookResult(
        SdkCall<FacebookResult>([sdk, path = std::move(path)](Core::LivenessToken owner, auto done) {
            sdk->GraphGet(path, std::move(owner), done);
        }));
}

Rx::Observable<Unit> FacebookService::UpdateMyProfile() {
    const std::weak_ptr<FacebookService> weak = weak_from_this();
    return Swallowed(
        GraphRequest("/me?fields=first_name,last_name,email").Select([weak](const FacebookResult& result) {
            const auto dictionary = Dictionary(result);
            auto self = weak.lock();
            // An answer that is not a JSON object leaves the former name and e-mail in place.
            if (!dictionary || !self) {
                return Unit{};
            }
            self->name_ = BuildUserName(TextOf(*dictionary, "first_name"), TextOf(*dictionary, "last_name"));
            const auto email = dictionary->find("email");
            // A readable answer without a text e-mail clears the stored one, so an address from an
            // earlier profile does not linger.
            self->emailAddress_ = email != dictionary->end() && email->is_string()
                                      ? std::optional<std::string>(email->get<std::string>())
                                      : std::nullopt;
            return Unit{};
        }),
        "The Facebook profile request");
}

Rx::Observable<Unit> FacebookService::CheckPermissions() {
    // Reset at the call, before any answer, so a failed or unreadable request leaves the
    // permission denied instead of repeating an old grant.
    hasFriendsPermission_ = false;
    const std::weak_ptr<FacebookService> weak = weak_from_this();
    return Swallowed(GraphRequest("/me/permissions").Select([weak](const FacebookResult& result) {
        const auto dictionary = Dictionary(result);
        auto self = weak.lock();
        if (!dictionary || !self) {
            return Unit{};
        }
        const auto data = dictionary->find("data");
        // A missing or non-array "data" counts as zero entries, which also keeps the loop from
        // dereferencing the end iterator.
        const std::size_t count = data != dictionary->end() && data->is_array() ? data->size() : 0;
        Log::Info(Core::Format("permissions = {0}", static_cast<int>(count)));
        for (std::size_t index = 0; index < count; ++index) {
            const nlohmann::json& entry = (*data)[index];
            if (!entry.is_object()) {
                continue;
            }
            const std::string permission = TextOf(entry, "permission");
            const std::string status = TextOf(entry, "status");
            if (permission.empty() || status.empty()) {
                continue;
            }
            // Being listed is not enough: an entry for user_friends with the status "declined"
            // leaves the flag false.
            if (permission == "user_friends" && status == "granted") {
                self->hasFriendsPermission_ = true;
            }
            Log::Info("- permission[" + permission + "] = " + status);
        }
        return Unit{};
    }),
                     "The Facebook permission request");
}

Rx::Observable<std::shared_ptr<Engine::Texture>> FacebookService::LoadImage(std::string graphPath) {
    return GraphRequest(std::move(graphPath)).Select([](const FacebookResult& result) {
        return Engine::Texture::Decode(result.texture);
    });
}

Rx::Observable<bool> FacebookService::ShareLink(std::string /*message*/, std::string link) {
    const auto outcome = std::make_shared<ShareOutcome>();
    // Taken before the messenger is opened, so that the timer below can measure how long the app
    // was held up.
    const double calledAt = loop_.RealtimeSinceStartup();
    OpenShare(*urlOpener_,
              settings_.messengerShareUrl + "?link=" + Url::UrlText::EscapeDataString(link) +
                  "&app_id=" + Url::UrlText::EscapeDataString(settings_.appId),
              alive_.Token(), outcome);
    const std::weak_ptr<FacebookService> weak = weak_from_this();
    // Called at 10.0 s, a timer that fires at 10.1 s measures 0.1 s and tries the web sharer; one
    // that fires at 14.0 s after a pause measures 4.0 s and skips it.
    auto fallback = Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(0.1), Core::TimeKind::Unscaled)
                        .Subscribe([weak, calledAt, link, outcome](std::int64_t) {
                            auto self = weak.lock();
                            if (!self) {
                                return;
                            }
                            // The messenger app took over when the next frame came late.
                            if (self->loop_.RealtimeSinceStartup() - calledAt >= 1.0) {
                                // The skipped web sharer still settles its part, and the result is
                                // then whatever the messenger's part reported.
                                outcome->Settle(false);
                                return;
                            }
                            OpenShare(*self->urlOpener_,
                                      self->settings_.webSharerUrl + "?u=" + Url::UrlText::EscapeDataString(link),
                                      self->alive_.Token(), outcome);
                        });
    if (DisposeWithService) {
        fallback.AddTo(*DisposeWithService);
    }
    return outcome->opened;
}

std::string FacebookService::UserProfileUrl() const {
    return IsLoggedIn() ? "facebook://" + UserId() + "/picture?type=large" : std::string();
}

// Unlike the user's own profile request, a failed request reaches the caller; an answer that is
// not a JSON object gives an empty name.
Rx::Observable<std::string> FacebookService::GetUserName(std::string userId) {
    return GraphRequest("/" + userId + "?fields=first_name,last_name")
        .Select([](const FacebookResult& result) {
            const auto dictionary = Dictionary(result);
            return dictionary
                       ? BuildUserName(TextOf(*dictionary, "first_name"), TextOf(*dictionary, "last_name"))
                       : std::string();
        });
}

std::string FacebookService::BuildUserName(std::string_view firstName, std::string_view lastName) {
    std::string name(firstName);
    // "Anna" and "Berg" give "Anna B"; without a last name it stays "Anna", with no trailing
    // space. The check also guards front(), which is undefined on an empty view.
    if (!lastName.empty()) {
        name += ' ';
        name += lastName.front();
    }
    return Framework::Utils::ValidateUsername(name);
}

}  // namespace Tovak::Application
