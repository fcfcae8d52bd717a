/*
 * Shows the room's live games and their winners to a host, on top of the base ShowGameService. A
 * new game goes to the base after a clear-out, while winners pass through a flow that waits for
 * the bingo round, the feature unlock and the start time before it creates the view.
 * SetCloseButtonShown keeps the close button and its frame watch in step. Init must come before
 * Initialize, as the handlers use the services it stores.
 */
#include "apps/vandrel-host/HostShowGameService.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>

#include "framework/contracts/AudioItem.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeHelper.h"
#include "framework/time/DateTimeUtils.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"
#include "protocol/api/LiveShowGameNotification.pb.h"
#include "protocol/api/LiveShowGameWinnersNotification.pb.h"

namespace Tovak::HostApplication {

void HostShowGameService::Init(std::shared_ptr<IHostApplicationViewModel> hostApplicationViewModel,
                               std::shared_ptr<Framework::IAudioService> audioService) {
    _hostApplicationViewModel = std::move(hostApplicationViewModel);
    _audioService = std::move(audioService);
}

void HostShowGameService::Initialize() {
    ShowGameService::Initialize();
    if (Engine::Button* close = _closeButton.Get()) {
        *_closeTapped = close->OnClick().Connect([this] {
            _audioService->PlaySound(Framework::AudioItem::ButtonTap);
            DestroyShowGame();
        });
    }
    *_winnersHidden = HideGame().Connect([this] { SetCloseButtonShown(false); });
    SetCloseButtonShown(false);
}

// The handlers and both waits end before the base does, so no tap, frame check or pending winners
// flow runs on a base already disposed.
void HostShowGameService::Dispose() {
    *_closeTapped = {};
    *_winnersHidden = {};
    _closeWatch->Dispose();
    _winnersFlow->Dispose();
    ShowGameService::Dispose();
}

Rx::Observable<Rx::Unit> HostShowGameService::SendAnswer(int) {
    return Rx::Observable<>::ReturnUnit();
}

// Overridden so that the close tap, a new game and new winners all take the button and its watch
// down with the view.
void HostShowGameService::DestroyShowGame() {
    ShowGameService::DestroyShowGame();
    SetCloseButtonShown(false);
}

void HostShowGameService::OnShowGameTriggered(
    const std::shared_ptr<Api::LiveShowGameNotification>& notification) {
    // Clears first, since the base call at the end opens the new game and a later clear would
    // remove it.
    DestroyShowGame();
    _hostApplicationViewModel->ResetRoundInfoData();
    ShowGameService::OnShowGameTriggered(notification);
}

void HostShowGameService::WheelGameTriggeredFinishState() {
    HideGameInternal();
}

void HostShowGameService::OnShowGameRewarded(
    const std::shared_ptr<Api::LiveShowGameWinnersNotification>& notification) {
    const Core::DateTime now = Framework::DateTimeHelper::UtcServerTime();
    Framework::Log::Warn("HostShowGameService::OnShowGameRewarded(): " + notification->server_time() + " / " +
                         now.ToIsoString());
    DestroyShowGame();
    _hostApplicationViewModel->ResetRoundInfoData();
    const Core::DateTime start = Framework::DateTimeUtils::ParseFromIso(notification->start_time());
    const Core::DateTime finish = Framework::DateTimeUtils::ParseFromIso(notification->finish_time());
    Framework::Log::Warn(
        Core::Format("DateTime.UtcNow = {0} : startWinnerTime / finishWinnerTime = {1} / {2}",
                     now.ToIsoString(), start.ToIsoString(), finish.ToIsoString()));
    const Api::ShowGameId id = notification->id();
    const WinnersNotification winners = notification;
    // Ends an earlier wait before the new flow subscribes; the Set further down would do so only
    // after Subscribe had returned.
    _winnersFlow->Set(Rx::Disposable());
    const Rx::Observable<Rx::Unit> flow =
        WaitForBingoRoundRoutine()
            .SelectMany([this](Rx::Unit) { return WaitForFeatureUnlockRoutine(); })
            .SelectMany([this, start, finish, id](Rx::Unit) -> Rx::Observable<Rx::Unit> {
                // Read again because the two waits before this step take time; the earlier reading
                // serves only the log lines.
                const Core::DateTime at = Framework::DateTimeHelper::UtcServerTime();
                const double startGap = (start - at).TotalSeconds();
                const double finishGap = (finish - at).TotalSeconds();
                Framework::Log::Warn(
                    Core::Format("startWinnerTime / finishWinnerTime = {0} / {1}", startGap, finishGap));
                // Winners whose finish is too near or past are dropped: the empty flow sends no
                // value, so no view, close button or rewards follow.
                if (finishGap < MinimumFinishSeconds) {
                    return Rx::Observable<>::Empty<Rx::Unit>();
                }
                // With the start 10 s and the finish 25 s away, the delay is 10 and 15 s remain.
                // With the start 3 s past, startGap is -3, the delay becomes 0 and the timer is
                // skipped.
                const double delay = std::max(0.0, startGap);
                Framework::Log::Warn(
                    Core::Format("startWinnerGap / finishWinnerGap = {0} / {1}", delay, finishGap - delay));
                const Rx::Observable<Rx::Unit> wait =
                    delay > 0 ? Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(delay)).AsUnitObservable()
                              : Rx::Observable<>::ReturnUnit();
                // The view is created first, then one frame passes before the subscriber checks
                // that it is there and shows the rewards.
                return wait.Do([this, id](Rx::Unit) { CreateShowGame(id, false); }).SelectMany([](Rx::Unit) {
                    return Rx::Observable<>::TimerFrame(1).AsUnitObservable();
                });
            });
    _winnersFlow->Set(flow.Subscribe(
        [this, winners](Rx::Unit) {
            // A view that could not be made, or went within the frame, gets no close button.
            SetCloseButtonShown(ActiveWinnerInstance() != nullptr);
            ShowGameRewards(winners);
        },
        [](std::exception_ptr error) {
            Framework::Log::Error("HostShowGameService: the winners could not be shown", error);
        }));
}

// Button and watch change together. Set ends the previous watch, so at most one runs; when the
// view is gone, the watch calls this with false and so ends itself.
void HostShowGameService::SetCloseButtonShown(bool shown) {
    if (Engine::Button* close = _closeButton.Get()) {
        close->Object().SetActive(shown);
    }
    _closeWatch->Set(shown ? Rx::Observable<>::EveryUpdate().Subscribe([this](std::int64_t) {
        if (ActiveWinnerInstance() == nullptr) {
            SetCloseButtonShown(false);
        }
    })
                           : Rx::Disposable());
}

}  // namespace Tovak::HostApplication
