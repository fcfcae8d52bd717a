/*
 * Waits for the view model's config event and asks for the pop-up at the first one. Init must have
 * supplied both services before OnStart connects, and OnDestroy cuts the connection before the
 * base class tears down.
 */
#include "mocks/scenes/goldenball/GoldenBallDropTester.h"

#include "framework/logging/Log.h"

namespace Tovak::Mock {

void GoldenBallDropTester::Init(
    std::shared_ptr<Application::IGoldenBallDropViewModel> goldenBallDropViewModel,
    std::shared_ptr<Application::ILiveOpsPopUps> popUps) {
    _goldenBallDropViewModel = std::move(goldenBallDropViewModel);
    popUps_ = std::move(popUps);
}

void GoldenBallDropTester::OnStart() {
    ADisposableView::OnStart();
    *eventConfigChanged_ =
        _goldenBallDropViewModel->EventConfigChanged().Connect([this] { OnEventStatusChanged(); });
}

void GoldenBallDropTester::OnDestroy() {
    eventConfigChanged_->Disconnect();
    ADisposableView::OnDestroy();
}

void GoldenBallDropTester::OnEventStatusChanged() {
    if (_isPopUpOpened) {
        return;
    }
    // Set before the request, so later config events, such as the one raised after a paid drop,
    // open nothing more; a failed opening is logged and not tried again.
    _isPopUpOpened = true;
    DisposeOnDestroy().Add(popUps_->ShowGoldenBallDropPopUp([] {}).Subscribe(
        [](Rx::Unit) {},
        [](const std::exception_ptr& error) {
            Framework::Log::Error("The golden ball drop pop-up did not open", error);
        },
        [] {}));
}

}  // namespace Tovak::Mock
