/*
 * Turns incoming link texts into two things: link ids queued for the server and a location to move
 * to. Every source ends in OnDeepLinkActivated, which splits the text and, while processing is
 * active, calls ProcessDeepLinks. That call moves between scenes at once and starts a coroutine
 * that reports the queued ids in order, keeps the answers and applies them together at the end.
 * The queue, the kept answers and the wanted location are shared between runs, so what one run
 * leaves behind is picked up by the next. A move to the game that cannot start yet waits in a flag
 * for TryChangeLocationToGame.
 */
#include "app/deeplinks/DeepLinkService.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "app/contracts/IHostLoadingScreenService.h"
#include "economy/contracts/ICrmViewModel.h"
#include "economy/contracts/IRewardViewModel.h"
#include "framework/analytics/AnalyticsDataKeys.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/contracts/GenericErrorPopupId.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IAppsFlyerService.h"
#include "framework/contracts/ILoadingScreenService.h"
#include "framework/logging/Log.h"
#include "framework/utils/Utils.h"
#include "net/IApplicationApiService.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/World.h"
#include "platform/rx/Exceptions.h"
#include "platform/tasks/ToTask.h"
#include "platform/tasks/Try.h"
#include "protocol/api/DeepLinkResponse.pb.h"
#include "protocol/common/ShowScheduleConfig.pb.h"
#include "room/contracts/IShowApiService.h"

namespace Tovak::Application {

namespace {

using Framework::Log;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// A location by its value name, ignoring case, or by its number; none for anything else.
std::optional<Api::GameLocation> ParseLocation(std::string_view text) {
    const std::string lower = Lower(text);
    // The enum may have gaps between its lowest and highest value, so each number is checked
    // before its name is used. The whole text has to match: "LOBBY" gives lobby, while
    // "scene=lobby" or a number with a leading zero gives nothing.
    for (int value = Api::GameLocation_MIN; value <= Api::GameLocation_MAX; ++value) {
        const auto location = static_cast<Api::GameLocation>(value);
        if (Api::GameLocation_IsValid(value) &&
            (lower == Lower(Api::GameLocation_Name(location)) || lower == std::to_string(value))) {
            return location;
        }
    }
    return std::nullopt;
}

// The server's error code of a failed request, 0 without one.
int ServerErrorCode(const std::exception_ptr& error) {
    // Rethrowing is how the type behind an exception_ptr is reached. Transport errors and any
    // other exceptions end as 0, which OnBatchFailed sends to its default branch.
    try {
        std::rethrow_exception(error);
    } catch (const Framework::HttpApiErrorException& http) {
        return http.ApiServerError() ? http.ApiServerError()->code : 0;
    } catch (...) {
        return 0;
    }
}

}  // namespace

DeepLinkService::DeepLinkService(DeepLinkCollaborators collaborators) : c_(std::move(collaborators)) {}

// The comparison is exact and case-sensitive, over the id alone without prefix or query.
bool DeepLinkService::IsReservedDeepLinkId(std::string_view id) {
    static constexpr std::array<std::string_view, 2> Reserved{"auth-webstore", "webstore-reward"};
    return std::find(Reserved.begin(), Reserved.end(), id) != Reserved.end();
}

void DeepLinkService::Initialize() {
    AService::Initialize();
    if (c_.engineApplication != nullptr) {
        // The handlers are connected before the waiting links are read below. Without an engine
        // application only the attribution source is used.
        systemLinks_ = c_.engineApplication->DeepLinkActivated().Connect(
            [this](const std::string& url) { OnSystemLink(url); });
    }
    attributionLinks_ = c_.attribution->OnDeepLinkReceived().Connect([this] { TakeAttributionLink(); });
    // The links that opened the app before the session began.
    if (c_.engineApplication != nullptr && !c_.engineApplication->AbsoluteUrl().empty()) {
        OnSystemLink(c_.engineApplication->AbsoluteUrl());
    }
    TakeAttributionLink();
}

void DeepLinkService::Dispose() {
    // Both handlers capture this, so they are disconnected before the base class is disposed.
    systemLinks_.Disconnect();
    attributionLinks_.Disconnect();
    AService::Dispose();
}

void DeepLinkService::OnSystemLink(const std::string& url) {
    const std::size_t slash = url.rfind('/');
    OnDeepLinkActivated(slash == std::string::npos ? url : url.substr(slash + 1));
}

void DeepLinkService::TakeAttributionLink() {
    const std::optional<std::string> link = c_.attribution->GetDeepLinkData();
    if (link && !link->empty()) {
        OnDeepLinkActivated(*link);
    }
}

void DeepLinkService::OnDeepLinkActivated(std::string link) {
    // Removes every occurrence of the prefix, since links from the attribution SDK and
    // ActivateDeepLink arrive here without passing through OnSystemLink.
    for (std::size_t at = link.find(DeepLinkUrlPrefix); at != std::string::npos;
         at = link.find(DeepLinkUrlPrefix)) {
        link.erase(at, DeepLinkUrlPrefix.size());
    }
    const std::size_t question = link.find('?');
    // Without a question mark the position is npos and substr returns the whole link.
    // "summer?lobby" gives the id "summer" and the text "lobby"; "?lobby" gives an empty id, which
    // queues nothing but still sets the location.
    const std::string id = link.substr(0, question);
    // A reserved id ends the handling here, so its location is not read either.
    if (!id.empty() && IsReservedDeepLinkId(id)) {
        return;
    }
    if (!id.empty()) {
        _deepLinksUrlQueue.push_back(id);
    }
    if (question != std::string::npos) {
        // A text that names no location leaves the earlier wanted location as it was.
        if (const std::optional<Api::GameLocation> location = ParseLocation(link.substr(question + 1))) {
            _nextSceneToOpen = *location;
        }
    }
    // While processing is switched off the id and location are only stored, and they wait for a
    // later ProcessDeepLinks.
    if (_isProcessActiveNow) {
        ProcessDeepLinks();
    }
}

std::string DeepLinkService::ActiveSceneName() const {
    // Without a world the name is empty and matches neither scene, so a wish for the game is only
    // remembered and a wish for the lobby does nothing.
    return c_.world != nullptr ? c_.world->ActiveScene().Name() : std::string();
}

void DeepLinkService::SendLoadingStart() const {
    const std::string place = c_.application->IsAnyGameState() ? "round" : "lobby";
    Framework::AnalyticsEvent::Send(
        Framework::AnalyticsHook::loading_start,
        Framework::AnalyticsData{{std::string(Framework::AnalyticsDataKeys::GamePlace), place}});
}

void DeepLinkService::ProcessDeepLinks() {
    // The location is applied synchronously, before any server answer; the report runs on its own
    // and nobody waits for it, so ReportLinks has to deal with its own failures.
    ApplyLocation();
    ReportLinks(CancelWithService()).Forget();
}

void DeepLinkService::ApplyLocation() {
    const std::string scene = ActiveSceneName();
    if (_nextSceneToOpen == Api::round) {
        // From the lobby the flag is set and used up in the same call. From any other scene but
        // the game it stays set until TryChangeLocationToGame takes it or ResetFlagGoToGame drops
        // it.
        if (scene != GameSceneName) {
            _isNeedGoToGame = true;
        }
        if (scene == LobbySceneName && _isNeedGoToGame) {
            _isNeedGoToGame = false;
            ChangeLocationToGame();
        }
    } else if (_nextSceneToOpen == Api::lobby && scene == GameSceneName) {
        c_.hostLoadingScreen->SetLoadingScreenActive(false);
        c_.loadingScreen->SetLoadingScreenActive(true);
        // Sent before BackToLobby because the place is read from the current game state, which
        // leaving the round would change.
        SendLoadingStart();
        c_.application->BackToLobby();
    }
}

Tasks::Task<> DeepLinkService::ReportLinks(Tasks::CancellationToken token) {
    // Try turns an exception into an outcome. After each await the token is checked before members
    // are used again, so a cancelled run stops there.
    Tasks::Outcome<> outcome = co_await Tasks::Try(ReportQueued(token));
    if (token.IsCancellationRequested()) {
        co_return;
    }
    if (!outcome.Succeeded()) {
        // Answers kept before the failure are not cleared. With A, B and C queued and B failing,
        // A's answer stays, B is gone and C is still queued; the next successful run reports C and
        // applies A and C together.
        OnBatchFailed(outcome.Error());
        co_return;
    }
    const bool reward =
        std::any_of(_deepLinkResponses.begin(), _deepLinkResponses.end(),
                    [](const KeptAnswer& answer) { return answer.action == Api::deeplink_reward; });
    if (reward) {
        // One fetch covers all reward answers of the batch and finishes before the pop-ups are
        // queued. Its failure is only logged, so the CRM answers are still applied.
        Tasks::Outcome<> fetched = co_await Tasks::Try(Tasks::ToTask(c_.rewards->FetchRewards(), token));
        if (token.IsCancellationRequested()) {
            co_return;
        }
        if (!fetched.Succeeded()) {
            Log::Error("Deep links: the rewards could not be fetched", fetched.Error());
        }
    }
    for (const KeptAnswer& answer : _deepLinkResponses) {
        if (answer.action == Api::open_CRM_popup) {
            c_.crm->ActivateDeepLinkCrmPopup(answer.data);
        }
    }
    // Cleared before the event, so a handler that starts another run does not find these answers
    // again. The event is raised after each successful batch, even one that had nothing to report.
    _deepLinkResponses.clear();
    showDeepLinkActions_.RaiseSafe();
}

Tasks::Task<> DeepLinkService::ReportQueued(Tasks::CancellationToken token) {
    // The queue is checked again after every answer, so ids added during a request join the
    // running loop.
    while (!_deepLinksUrlQueue.empty()) {
        // Copied, not referenced: pop_front destroys the element, and the id is still needed for
        // analytics after the await.
        const std::string id = _deepLinksUrlQueue.front();
        _deepLinksUrlQueue.pop_front();
        const std::optional<std::shared_ptr<Api::DeepLinkResponse>> answer =
            co_await Tasks::ToTask(c_.api->SendDeepLinkToServer(id), token);
        // A request that ends without a response is skipped, with no analytics and nothing kept.
        if (!answer || *answer == nullptr) {
            continue;
        }
        const Api::DeepLinkResponse& response = **answer;
        Framework::AnalyticsEvent::Send(
            Framework::AnalyticsHook::deep_link_used,
            Framework::AnalyticsData{{std::string(Framework::AnalyticsDataKeys::DeepLinkId), id},
                                     {std::string(Framework::AnalyticsDataKeys::DeepLinkLink),
                                      Api::DeepLinkAction_Name(response.action())}});
        // A link without an action is still counted in analytics but has nothing to apply later.
        if (response.action() != Api::no_deeplink_action) {
            _deepLinkResponses.push_back(KeptAnswer{response.action(), response.data()});
        }
    }
}

void DeepLinkService::OnBatchFailed(std::exception_ptr error) {
    switch (ServerErrorCode(error)) {
        case Api::deeplink_expired:
            if (c_.showDeepLinkExpiredPopUp) {
                DisposeWithService->Add(c_.showDeepLinkExpiredPopUp().Subscribe());
            } else {
                Log::Warn("Deep links: the link has expired");
            }
            return;
        case Api::invalid_deeplink:
            Log::Warn(Rx::ErrorMessage(error));
            return;
        // Also takes failures that carry no server code, which arrive here as 0.
        default:
            Log::Error("Deep links: the report failed", error);
    }
}

bool DeepLinkService::TryChangeLocationToGame() {
    if (!_isNeedGoToGame) {
        return false;
    }
    // Cleared first, so one wish leads to one attempt. The true result says that a wish was taken
    // up, not that the game was entered: ChangeLocationToGame can still give up.
    _isNeedGoToGame = false;
    ChangeLocationToGame();
    return true;
}

void DeepLinkService::ChangeLocationToGame() {
    if (!Framework::Utils::IsInternetReachable(*c_.device)) {
        DisposeWithService->Add(
            GenericPopUpViewModel->ShowErrorPopUp(Framework::GenericErrorPopupId::NoInternet, {})
                .Subscribe());
        return;
    }
    // This list, as known before the refresh, only decides whether to go on and which host the
    // loading screen shows. The game to play is chosen after the refresh.
    const std::vector<Framework::ShowGameModel> games = c_.shows->ShowGames();
    if (games.empty()) {
        return;
    }
    // A game without a schedule config gives an empty host id.
    c_.hostLoadingScreen->SetLiveHost(
        games.front().ShowScheduleConfig ? games.front().ShowScheduleConfig->live_host_id() : std::string());
    c_.hostLoadingScreen->SetLoadingScreenActive(true);
    DisposeWithService->Add(c_.shows->GetListOfGames().Subscribe(
        [](const Rx::Unit&) {},
        [this](std::exception_ptr error) {
            Log::Error("Deep links: the games list could not be fetched", error);
            // Every ending that does not start a game has to take the loading screen down again,
            // here and for an empty list below.
            c_.hostLoadingScreen->SetLoadingScreenActive(false);
        },
        [this] {
            // Read again on completion because the fetch may have changed the list, so the first
            // game can differ from the one whose host is shown.
            const std::vector<Framework::ShowGameModel> listed = c_.shows->ShowGames();
            if (listed.empty()) {
                c_.hostLoadingScreen->SetLoadingScreenActive(false);
                return;
            }
            SendLoadingStart();
            c_.application->PlayGame(listed.front());
        }));
}

}  // namespace Tovak::Application
