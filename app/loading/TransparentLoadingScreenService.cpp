/*
 * Shows and hides the overlay, either at once or after a delay held in one serial slot. The
 * delayed path ends in the same SetLoadingScreenActive call as the direct one.
 */
#include "app/loading/TransparentLoadingScreenService.h"

#include "framework/Config.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application {

void TransparentLoadingScreenService::Initialize() {
    BaseLoadingScreenService::Initialize();
    // The timer callback captures this, so a pending wait must end with the service.
    DisposeWithService->Add(Rx::Disposable::Create([this] { StopWaitingActivity(); }));
}

void TransparentLoadingScreenService::SetLoadingScreenActive(bool active) {
    if (!active) {
        LoadingText_.clear();
    }
    SwitchLoadingScreen(active);
}

void TransparentLoadingScreenService::SetWaitingActivityActive(bool active) {
    if (!active) {
        SetLoadingScreenActive(false);
    }
    // Emptying the slot before refilling it means a second true restarts the delay, and a false
    // cancels an overlay not yet shown.
    StopWaitingActivity();
    if (active) {
        _waitingActivityDisposable.Set(Rx::Observable<>::Timer(Framework::Config::ActivityWaitLoadingDelay)
                                           .Subscribe([this](std::int64_t) {
                                               LoadingText_ = std::string(PleaseWaitText);
                                               SetLoadingScreenActive(true);
                                           }));
    }
}

void TransparentLoadingScreenService::StopWaitingActivity() {
    _waitingActivityDisposable.Set(Rx::Disposable());
}

}  // namespace Tovak::Application
