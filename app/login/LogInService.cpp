/*
 * Takes the player from the splash to a logged-in session as one chain of coroutines. Initialize
 * starts Run, which prepares, picks one of three ways to log in (silent, bypass or screen), and
 * then loads the rest and announces success. On the screen path the player's choice arrives
 * through separate public calls, and _loggedInSubject is what joins them back to the waiting
 * chain. Failures pass through HandleLogInError, which picks the pop-up. The service's
 * cancellation token is passed to each coroutine, so the work is tied to the service's life.
 */
#include "app/login/LogInService.h"

#include "app/login/LoginFailAnalytics.h"

#include <utility>
#include <vector>

#include "economy/contracts/IXsollaService.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsDataKeys.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/api/SessionExceptions.h"
#include "framework/assets/AssetLoadingHelper.h"
#include "framework/contracts/GenericErrorPopupId.h"
#include "framework/contracts/IFacebookService.h"
#include "framework/contracts/IHttpApiRequestService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/IUnlockablesService.h"
#include "framework/images/IImageService.h"
#include "framework/logging/Log.h"
#include "framework/storage/IJsonSerializer.h"
#include "framework/utils/NumericUtils.h"
#include "framework/utils/Utils.h"
#include "framework/utils/VersionUtils.h"
#include "net/IApplicationApiService.h"
#include "platform/core/Clock.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/logging/GlobalContext.h"
#include "platform/rx/Exceptions.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/OperationCanceledException.h"
#include "platform/tasks/ToTask.h"
#include "platform/tasks/Try.h"

namespace Tovak::Application {

namespace {

using Framework::Log;

constexpr const char* LockTextStart =
    "Sorry, you have used your tries of passing age validation. You can try again in  ";

// The failure report's post: attempts and time-out of the request layer's JSON requests.
constexpr int FailReportAttempts = 4;
constexpr double FailReportRetryDelaySeconds = 2;
constexpr int FailReportTimeoutSeconds = 10;

// Each preparation step logs its own failure and lets the start go on: a missing picture set must not keep
// the player out.
Rx::Observable<Rx::Unit> Tolerant(std::string name, Rx::Observable<Rx::Unit> step) {
    return step.Catch([name = std::move(name)](std::exception_ptr error) {
        Log::Error("Log-in preparation: " + name + " failed", error);
        return Rx::Observable<>::ReturnUnit();
    });
}

}  // namespace

// The time starts at construction, so a failure within the first second is not reported by
// SendLoginFailAnalytics.
LogInService::LogInService(LogInCollaborators collaborators) : c_(std::move(collaborators)) {
    _lastFailAnalyticsSentTime = Now();
}

Core::DateTime LogInService::Now() const {
    return c_.clock->UtcNow();
}

bool LogInService::InternetReachable() const {
    return Framework::Utils::IsInternetReachable(*c_.device);
}

void LogInService::Initialize() {
    AClosableSceneService::Initialize();
    _loggedInSubject = Rx::Subject<Rx::Unit>();
    _confirmPlayerNameSubject = Rx::Subject<Rx::Unit>();
    // The callback reads the members when it runs, so it completes the subject that
    // ShowLogInScreen put in place later, not the one created above.
    DisposeWithService->Add(Rx::Disposable::Create([this] {
        _loggedInSubject.OnCompleted();
        _confirmPlayerNameSubject.OnCompleted();
    }));
    // Loaded before Run starts, because ShowLogInScreen decides from this record whether the age
    // gate is needed and whether it is locked.
    _ageGateData = c_.storage->Load<AgeGateData>(AgeGateData::StorageKey);

    Run(CancelWithService()).Forget();

    // The stored flag limits these two events to the first start; loading_start below goes out on
    // each Initialize.
    if (c_.preferences->GetInt(FirstLoadingEventKey) == 0) {
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::first_splash_shown);
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::funnel_login_splash_shown);
        c_.preferences->SetInt(FirstLoadingEventKey, 1);
    }
    Logging::GlobalContext::Set("host_id", std::string("None"));
    Framework::AnalyticsEvent::Send(
        Framework::AnalyticsHook::loading_start,
        Framework::AnalyticsData{{std::string(Framework::AnalyticsDataKeys::GamePlace), "login_screen"}});
}

// The order carries the meaning: nothing after PerformLogInProcedure runs until a log-in has
// succeeded. FirstLogInKey is written last, so a start that stops earlier still counts as a first
// one and may take the bypass again next time.
Tasks::Task<> LogInService::Run(Tasks::CancellationToken token) {
    co_await Prepare(token);
    co_await PerformLogInProcedure(token);
    co_await Tasks::ToTask(Framework::AssetLoadingHelper::InitializeAsync(), token);
    c_.webShop->LoadConfig();
    // Wrapped in Tolerant because the player is already logged in here; a failed load is logged
    // and the chain still reaches LogInSuccessful.
    co_await Tasks::ToTask(Tolerant("unlockables", c_.unlockables->LoadUnlockables()), token);
    LoadingScreenService->SetLoadingScreenActive(true);
    ApplicationService->LogInSuccessful();
    c_.preferences->SetInt(FirstLogInKey, 1);
}

Tasks::Task<> LogInService::Prepare(Tasks::CancellationToken token) {
    // The public client configuration has no source of its own yet: the defaults, age gate off.
    Framework::Config::SetPlatformPublicClientConfig(std::nullopt);
    std::vector<Rx::Observable<Rx::Unit>> steps{
        Tolerant("Facebook", c_.facebook->ActivateFacebook()),
        Tolerant("profile images", c_.images->LoadProfileImages()),
        Tolerant("profile frame images", c_.images->LoadProfileFrameImages()),
        Tolerant("chat nameplate images", c_.images->LoadChatNameplateImages()),
        Tolerant("system icons", c_.images->LoadSystemIcons()),
    };
    // The steps are joined and awaited together. Since each one turns its error into a normal
    // value, one failed picture set does not fail the whole wait.
    co_await Tasks::ToTask(Rx::Observable<>::WhenAll(std::move(steps)), token);
}

// The first matching way wins, so an existing log-in goes silent even when the device
// configuration asks for the bypass. With both device flags false, a first start (key 0) takes the
// bypass and later ones (key 1) get the screen; SingleScreenLogIn true sends a first start to the
// screen too. Without a fetched configuration the struct's defaults apply.
Tasks::Task<> LogInService::PerformLogInProcedure(Tasks::CancellationToken token) {
    const std::optional<Net::DeviceConfigData> config =
        co_await Tasks::ToTask(c_.api->FetchDeviceConfig(), token);
    co_await Tasks::NextFrame(token);
    const Net::DeviceConfigData device = config.value_or(Net::DeviceConfigData{});
    if (c_.api->LoggedInWith().has_value()) {
        co_await LogInSilently(token);
    } else if (device.LogInBypass ||
               (!device.SingleScreenLogIn && c_.preferences->GetInt(FirstLogInKey) == 0)) {
        co_await LogInBypass(token);
    } else {
        co_await ShowLogInScreen(token);
    }
}

// Makes two attempts with one pause between them: the first failure sets failures to 1 and waits,
// the second sets it to 2, skips the wait and ends the loop.
Tasks::Task<> LogInService::LogInSilently(Tasks::CancellationToken token) {
    constexpr int Attempts = 2;
    for (int failures = 0; failures < Attempts;) {
        Tasks::Outcome<> outcome = co_await Tasks::Try(LogInSilentlyOnce(token));
        // Try hands back an exception as an outcome, cancellation included. Without this check a
        // closing scene would be counted as a failed attempt and retried.
        token.ThrowIfCancellationRequested();
        if (outcome.Succeeded()) {
            co_return;
        }
        ++failures;
        Log::Trace("Retrying (" + std::to_string(failures) + ") connection...");
        if (failures < Attempts) {
            co_await Tasks::Delay(Framework::Config::SilentLogInAttemptDelay, Core::TimeKind::Unscaled,
                                  token);
        }
    }
    Framework::Log::Info("Silent login failed, showing user a regular login screen.");
    // Cleared only after both attempts have failed, so the second one still has the token data to
    // work with.
    c_.api->ClearTokenData();
    co_await ShowLogInScreen(token);
}

// Makes one attempt and tells the player about a failure, then throws it again so that
// LogInSilently can count it. The throw comes after the pop-up wait, so the retry pause does not
// begin while that wait is running.
Tasks::Task<> LogInService::LogInSilentlyOnce(Tasks::CancellationToken token) {
    // The error is kept as a pointer because C++ does not allow co_await inside a catch handler,
    // and both branches below need to wait for a pop-up.
    std::exception_ptr failure;
    if (!InternetReachable()) {
        failure = std::make_exception_ptr(Framework::NoInternetConnectionException());
    } else {
        Tasks::Outcome<> outcome =
            co_await Tasks::Try(Tasks::ToTask(c_.api->LogIn(std::nullopt, std::string()), token));
        token.ThrowIfCancellationRequested();
        if (outcome.Succeeded()) {
            _loggedInSubject.OnNext(Rx::Unit{});
            co_return;
        }
        failure = outcome.Error();
    }
    // Told apart here because HandleLogInError has no branch for a lost connection and would
    // report it as a general log-in failure.
    if (Rx::IsError<Framework::NoInternetConnectionException>(failure)) {
        co_await Tasks::ToTask(
            GenericPopUpViewModel->ShowErrorPopUp(Framework::GenericErrorPopupId::NoInternet, {}), token);
    } else {
        co_await HandleLogInError(failure, token);
    }
    std::rethrow_exception(failure);
}

// Has no attempt limit: it leaves only by success, by cancellation or by an error thrown from the
// handling itself. Each round waits for the pop-up first and then for the delay, so a failing
// server is not called in a tight loop.
Tasks::Task<> LogInService::LogInBypass(Tasks::CancellationToken token) {
    while (true) {
        Tasks::Outcome<> outcome =
            co_await Tasks::Try(Tasks::ToTask(c_.api->LogIn(Net::LogInMethod::Device, std::string()), token));
        token.ThrowIfCancellationRequested();
        if (outcome.Succeeded()) {
            _loggedInSubject.OnNext(Rx::Unit{});
            co_return;
        }
        co_await HandleLogInError(outcome.Error(), token);
        Log::Trace("Retrying connection...");
        Log::Debug(outcome.Error());
        co_await Tasks::Delay(Framework::Config::SilentLogInAttemptDelay, Core::TimeKind::Unscaled, token);
    }
}

// Puts up the choice of method or the age gate and then waits, possibly for a long time, until
// some log-in raises _loggedInSubject. A failed choice does not end this wait; Choose offers the
// methods again and the same task goes on waiting.
Tasks::Task<> LogInService::ShowLogInScreen(Tasks::CancellationToken token) {
    // Must be replaced before the subscription below, since LogInInternal signals through this
    // member and has to reach the subject this task listens to.
    _loggedInSubject = Rx::Subject<Rx::Unit>();
    // Subscribed before anything is raised, so a log-in that ends at once is not missed.
    Tasks::Task<> loggedIn = Tasks::ToTask(_loggedInSubject.AsObservable(), token);
    LoadingScreenService->SetLoadingScreenActive(false);
    if (c_.preferences->GetInt(FirstLogInEventKey) == 0) {
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::first_login_screen);
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::funnel_login_first_login_screen);
        c_.preferences->SetInt(FirstLogInEventKey, 1);
    }
    SetActiveAsClosable(true);
    const Framework::PlatformPublicClientConfig& gate = Framework::Config::GetPlatformPublicClientConfig();
    if (c_.facebook->IsForceFacebookLogInScheduled()) {
        // Cleared before the log-in starts, so a failure falls back to the normal choice and does
        // not force Facebook again on the next visit.
        c_.facebook->SetForceFacebookLogInScheduled(false);
        selectLogInMethod_.Raise();
        // With the gate on, a player with no stored answer or with one below the minimum age is
        // asked; a stored valid age goes straight to the methods.
        StartChoice(Net::LogInMethod::Facebook, std::string());
    } else if (gate.AgeGate && (!_ageGateData || _ageGateData->Age < gate.MinValidAge)) {
        const bool locked = IsAgeGateLocked(_ageGateData, gate, Now());
        validateAge_.Raise(gate.MaxAge, locked);
        if (locked) {
            // Not awaited, so this coroutine moves on to its wait for the log-in while the
            // countdown is showing.
            ShowAgeGateLocked(token).Forget();
        }
    } else {
        selectLogInMethod_.Raise();
    }
    co_await std::move(loggedIn);
}

// Returns a function and not a text, so each call gives the time left at that moment. With a 3600
// s lock and an answer 600 s ago it formats 3000 s, and 60 s later 2940 s.
std::function<std::string()> LogInService::AgeGateLockText() const {
    // A copy of the record and the clock (which outlives the service): the pop-up may outlive the scene.
    return [data = _ageGateData, clock = c_.clock] {
        const Framework::PlatformPublicClientConfig& gate =
            Framework::Config::GetPlatformPublicClientConfig();
        const Core::DateTime now = clock->UtcNow();
        const Core::TimeSpan left = data ? AgeGateLockRemaining(*data, gate, now) : Core::TimeSpan();
        // The end is rebuilt from the same now, so a lock that has run out yields an end equal to
        // now and not one in the past.
        return LockTextStart + Framework::NumericUtils::GetRemainingTimeText(now, now + left);
    };
}

Tasks::Task<> LogInService::ShowAgeGateLocked(Tasks::CancellationToken token) {
    co_await Tasks::ToTask(
        GenericPopUpViewModel->ShowCountdownInfoPopUp("ATTENTION", AgeGateLockText(), "Close"), token);
    // Checked again after the pop-up, because the lock may have run out while it was open; in that
    // case the app stays and the player can answer.
    if (IsAgeGateLocked(_ageGateData, Framework::Config::GetPlatformPublicClientConfig(), Now())) {
        c_.application->Quit();
    }
}

// Defers a view event by one frame. The inner lambda takes its values as parameters and captures
// nothing: parameters are copied into the coroutine's frame, while the lambda object is gone once
// this statement ends, so captures would dangle after the first suspension.
void LogInService::RaiseOnNextFrame(std::function<void()> raise) {
    [](std::function<void()> action, Tasks::CancellationToken token) -> Tasks::Task<> {
        co_await Tasks::NextFrame(token);
        action();
    }(std::move(raise), CancelWithService())
                                                                            .Forget();
}

// Records the answer, stores it and then decides between the methods, another try and the lock.
// Storing comes before any pop-up, so quitting the app does not lose the failed attempt. With
// three attempts allowed, the first two young answers show the short notice and the third one
// locks.
void LogInService::SubmitAge(int age) {
    Log::Trace("SubmitAge: " + std::to_string(age));
    const Framework::PlatformPublicClientConfig& gate = Framework::Config::GetPlatformPublicClientConfig();
    if (!_ageGateData) {
        _ageGateData = AgeGateData{};
    }
    // Written before the lock check below, which measures from this time; the lock period
    // therefore starts at the newest answer.
    _ageGateData->SetLastAttemptTime(Now());
    _ageGateData->Age = age;
    if (age >= gate.MinValidAge) {
        // A valid age wipes the earlier failures, so the count covers only answers in a row.
        _ageGateData->FailedAttemptsCount = 0;
        c_.storage->Store(AgeGateData::StorageKey, _ageGateData);
        RaiseOnNextFrame([this] { selectLogInMethod_.Raise(); });
        return;
    }
    ++_ageGateData->FailedAttemptsCount;
    c_.storage->Store(AgeGateData::StorageKey, _ageGateData);
    const bool locked = IsAgeGateLocked(_ageGateData, gate, Now());
    // Copied out of the configuration because the callback runs a frame later and should not
    // depend on the gate reference.
    const int maxAge = gate.MaxAge;
    RaiseOnNextFrame([this, maxAge, locked] { validateAge_.Raise(maxAge, locked); });
    if (!locked) {
        DisposeWithService->Add(
            GenericPopUpViewModel
                ->ShowInfoPopUp("ATTENTION", "Sorry you do not meet age requirement to play", "Ok", {})
                .Subscribe());
        return;
    }
    const std::string text = "Sorry, you do not meet the age requirement to play.  You can retry in " +
                             Framework::NumericUtils::GetTimeSpanHumanReadableText(
                                 Core::TimeSpan::FromSeconds(gate.LockTimeoutSeconds)) +
                             ", if you made a mistake";
    // The callback captures the pointer alone and not this, as it needs nothing else from the
    // service.
    Engine::Application* application = c_.application;
    DisposeWithService->Add(
        GenericPopUpViewModel->ShowInfoPopUp("ATTENTION", text, "Close", {}).Subscribe([application] {
            application->Quit();
        }));
}

void LogInService::LogInAsGuest(std::string referralCode) {
    StartChoice(Net::LogInMethod::Device, std::move(referralCode));
}

void LogInService::LogInByFacebook(std::string referralCode) {
    StartChoice(Net::LogInMethod::Facebook, std::move(referralCode));
}

void LogInService::LogInByPhoneNumber(std::string /*referralCode*/) {
    Log::Error("Log-in by phone number is not implemented");
}

void LogInService::LogInWithApple(std::string /*referralCode*/) {
    selectLogInMethod_.Raise();
}

void LogInService::LogInWithGooglePlayGames(std::string referralCode) {
    StartChoice(Net::LogInMethod::GooglePlayGames, std::move(referralCode));
}

void LogInService::LogInWithGoogle(std::string referralCode) {
    StartChoice(Net::LogInMethod::Google, std::move(referralCode));
}

// Common start of the player's choices and of the scheduled Facebook log-in. Closing is switched
// off while the attempt runs; Choose switches it on again when the attempt throws.
void LogInService::StartChoice(Net::LogInMethod method, std::string referralCode) {
    SetActiveAsClosable(false);
    Choose(method, std::move(referralCode), CancelWithService()).Forget();
}

Tasks::Task<> LogInService::Choose(Net::LogInMethod method, std::string referralCode,
                                   Tasks::CancellationToken token) {
    Tasks::Outcome<> outcome = co_await Tasks::Try(LogInInternal(method, std::move(referralCode), token));
    token.ThrowIfCancellationRequested();
    if (outcome.Succeeded()) {
        co_return;
    }
    // The pop-up wait comes first, so the methods are offered again only after it has ended.
    co_await HandleLogInError(outcome.Error(), token);
    SetActiveAsClosable(true);
    selectLogInMethod_.Raise();
}

// Checks what can be checked locally before calling the server: a three-character code is refused
// and an empty one passes. Both refusals return without raising _loggedInSubject, so
// ShowLogInScreen keeps waiting while the methods are offered again.
Tasks::Task<> LogInService::LogInInternal(Net::LogInMethod method, std::string referralCode,
                                          Tasks::CancellationToken token) {
    if (!IsValidReferralCode(referralCode)) {
        co_await Tasks::ToTask(
            GenericPopUpViewModel->ShowErrorPopUp("You entered an invalid referral code. Please try again",
                                                  c_.images->GetSystemIcon(Framework::SystemIcon::Warning),
                                                  "Warning", "OK", false),
            token);
        selectLogInMethod_.Raise();
        co_return;
    }
    if (!InternetReachable()) {
        co_await Tasks::ToTask(
            GenericPopUpViewModel->ShowErrorPopUp(Framework::GenericErrorPopupId::NoInternet, {}), token);
        selectLogInMethod_.Raise();
        co_return;
    }
    // Paired with the false at the end of this method. If LogIn throws, that line is skipped and
    // HandleLogInError switches the overlay off instead.
    TransparentLoadingScreenService->SetWaitingActivityActive(true);
    co_await Tasks::ToTask(c_.api->LogIn(method, std::move(referralCode)), token);
    // Started but not awaited: the log-in counts as done whether or not the inventory refresh
    // succeeds, and its error is only logged.
    DisposeWithService->Add(c_.inventory->UpdateInventory(true).Subscribe(
        [](const Rx::Unit&) {}, [](std::exception_ptr error) { Log::Error(error); }));
    _loggedInSubject.OnNext(Rx::Unit{});
    TransparentLoadingScreenService->SetWaitingActivityActive(false);
}

// Maps an error to one pop-up and returns when that pop-up's task completes. The waiting overlay
// goes first, so it does not cover the pop-up; callers that never switched it on lose nothing by
// that.
Tasks::Task<> LogInService::HandleLogInError(std::exception_ptr error, Tasks::CancellationToken token) {
    TransparentLoadingScreenService->SetWaitingActivityActive(false);
    Framework::IGenericPopUpViewModel& popUps = *GenericPopUpViewModel;
    // Filled inside the handlers and awaited after them, since co_await is not allowed in a catch
    // block.
    std::optional<Rx::Observable<Rx::Unit>> popUp;
    // The forced update is a restart as well: it is told apart first.
    if (Rx::IsError<Framework::ForceUpdateRequiredException>(error)) {
        popUp = popUps.ShowForceUpdateRequiredPopUp();
    } else {
        try {
            std::rethrow_exception(error);
        } catch (const Framework::ServerMaintenanceException& maintenance) {
            popUp = popUps.ShowMaintenancePopUp(maintenance.EndDateTime(), {});
        } catch (const Framework::PlayerBannedException& banned) {
            popUp = popUps.ShowPlayerBannedPopUp(banned.EndDateTime());
        } catch (const Framework::LocationBlockedException& blocked) {
            popUp = popUps.ShowLocationBlocked(blocked.what());
        } catch (const Tasks::OperationCanceledException&) {
            // A cancelled operation is not a failure to show: no pop-up, no report.
            co_return;
        } catch (...) {
            // Only errors without a branch of their own are reported; maintenance, bans, blocked
            // locations and forced updates are expected answers.
            SendLoginFailAnalytics(error);
            Log::Error("Log-in failed", error);
            popUp = popUps.ShowLogInFailPopUp();
        }
    }
    co_await Tasks::ToTask(std::move(*popUp), token);
}

// Sends at most one report per second. After a report at 0 s, a failure at 0.4 s is dropped
// without moving the stored time, so one at 1.0 s is sent.
void LogInService::SendLoginFailAnalytics(std::exception_ptr error) {
    const Core::DateTime now = Now();
    if (now - _lastFailAnalyticsSentTime < Core::TimeSpan::FromSeconds(1)) {
        return;
    }
    _lastFailAnalyticsSentTime = now;
    LoginFailAnalytics report;
    report.Message = Rx::ErrorMessage(error);
    report.DeviceId = c_.device->DeviceUniqueIdentifier();
    report.DeviceModel = c_.device->DeviceModel();
    report.Platform = c_.application->Platform();
    report.Idfa = report.DeviceId;
    report.Version = Framework::VersionUtils::MajorMinorPatchVersions();
    // Nobody waits for the post, and its own failure is only logged as a warning, so reporting
    // cannot hold up or break the log-in.
    DisposeWithService->Add(
        c_.http
            ->SendPostJsonRequest(Framework::Config::ApiEndpointUri + "events/log",
                                  c_.json->SerializeToJson(report), std::string(), FailReportAttempts,
                                  FailReportRetryDelaySeconds, FailReportTimeoutSeconds)
            .Subscribe([](const std::string&) {},
                       [](std::exception_ptr failure) {
                           Log::Warn("The log-in failure report was not sent: " + Rx::ErrorMessage(failure));
                       }));
}

// Asks before leaving: the app exits from the pop-up's callback, not from this call.
void LogInService::Close() {
    Engine::Application* application = c_.application;
    DisposeWithService->Add(
        GenericPopUpViewModel
            ->ShowExitPopUp([application] { Framework::Utils::ExitApplication(*application); }, std::nullopt,
                            std::nullopt)
            .Subscribe());
}

}  // namespace Tovak::Application
