/*
 * Runs the event button and the holder that loads it. Both listen to the view model's
 * EventConfigChanged: the button refreshes its balance and countdown, the holder decides whether
 * to show. When a running countdown ends, the button raises its expiry event, and the holder,
 * connected to it when the asset loaded, fetches the event again and hides. Signal connections are
 * kept in connections_ and cleared on destroy because their handlers capture this; observable
 * subscriptions go to DisposeOnDestroy for the same lifetime.
 */
#include "liveops/views/goldenball/GoldenBallDropButtonView.h"

#include <cstdint>
#include <string>

#include "framework/logging/Log.h"
#include "liveops/views/SlotRoomState.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Views {

void GoldenBallDropButtonView::Init(
    Di::Optional<Application::IGoldenBallDropViewModel> goldenBallDropViewModel,
    Di::Optional<Framework::IFlyingTokenViewModel> flyingTokenViewModel) {
    _goldenBallDropViewModel = std::move(goldenBallDropViewModel);
    _flyingTokenViewModel = std::move(flyingTokenViewModel);
}

void GoldenBallDropButtonView::OnEnable() {
    Framework::ADisposableView::OnEnable();
    // A button that was hidden could not take the tokens' target, so it is claimed on each enable
    // and not just at the start.
    if (_goldenBallDropViewModel) {
        UpdateFlyingTokenAnimationTarget();
    }
}

void GoldenBallDropButtonView::OnStart() {
    Framework::ADisposableView::OnStart();
    if (!_goldenBallDropViewModel) {
        return;
    }
    // Fills the label and the countdown now, without waiting for the config to change.
    EventStatusChanged();
    connections_->push_back(_button->OnClick().Connect([this] { ShowPopup(); }));
    connections_->push_back(
        _goldenBallDropViewModel->EventConfigChanged().Connect([this] { EventStatusChanged(); }));
    connections_->push_back(_goldenBallDropViewModel->OnCardPrizeClaimed().Connect(
        [this](const std::string&, int, int) { UpdateBallsAmount(); }));
    connections_->push_back(
        _goldenBallDropViewModel->OnGameClosed().Connect([this] { UpdateFlyingTokenAnimationTarget(); }));
    connections_->push_back(_eventIconTimer->TimerEndedEvent().Connect([this] {
        // Only a countdown that ran out tells: an event whose end had passed when it came (as a re-fetch of
        // an ended event may) would otherwise be fetched again and again.
        if (*counting_) {
            *counting_ = false;
            // The flag is cleared before raising, so a handler that leads back to
            // EventStatusChanged can set it again without the new value being overwritten.
            timerExpired_->Raise();
        }
    }));
}

void GoldenBallDropButtonView::OnDestroy() {
    connections_->clear();
    Framework::ADisposableView::OnDestroy();
}

void GoldenBallDropButtonView::EventStatusChanged() {
    _ballsAmountText->SetText(std::to_string(_goldenBallDropViewModel->GoldenBallsAmount()));
    const Core::DateTime end = _goldenBallDropViewModel->GetEndTime();
    *counting_ = end > Core::FrameLoop::Main().Clock().UtcNow();
    // counting_ is set before this call, so a timer that ends as soon as it gets a past time finds
    // the flag already false. An end equal to now counts as past.
    _eventIconTimer->SetEndTime(end);
    _eventIconTimer->SetTimerActive(true);
}

void GoldenBallDropButtonView::UpdateFlyingTokenAnimationTarget() {
    // A button that is inactive, by itself or through a parent, must not draw the flying tokens to
    // a place the player cannot see.
    if (_flyingTokenViewModel && _flyingTokenTargetView && Object().ActiveInHierarchy()) {
        _flyingTokenViewModel->SetAnimationTarget(Api::GoldenBallTokens, *_flyingTokenTargetView);
    }
}

void GoldenBallDropButtonView::ShowPopup() {
    DisposeOnDestroy().Add(_goldenBallDropViewModel->ShowPopUp().Subscribe(
        [](Rx::Unit) {},
        [](const std::exception_ptr& error) {
            Framework::Log::Error("[Golden Ball] The pop-up did not open", error);
        },
        [] {}));
}

void GoldenBallDropButtonView::UpdateBallsAmount() {
    // The amount is read when the timer fires, not when the prize is claimed, so two claims within
    // 0.6 s both show the newest balance. Destroying the view disposes a waiting timer, whose
    // handler uses this.
    DisposeOnDestroy().Add(
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(BalanceDelay)).Subscribe([this](std::int64_t) {
            _ballsAmountText->SetText(std::to_string(_goldenBallDropViewModel->GoldenBallsAmount()));
        }));
}

void GoldenBallAddressableButtonView::OnStart() {
    Framework::AddressableObjectView::OnStart();
    if (!_goldenBallDropViewModel) {
        Object().SetActive(false);
        return;
    }
    if (_applicationService) {
        // Taken before the first check below, which would otherwise judge by the default, Lobby.
        state_ = _applicationService->State();
    }
    EventStatusChanged();
    connections_->push_back(
        _goldenBallDropViewModel->EventConfigChanged().Connect([this] { EventStatusChanged(); }));
    if (_applicationService) {
        connections_->push_back(
            _applicationService->OnStateChanged().Connect([this](Framework::ApplicationState state) {
                // Host game mode is skipped, so the last other state stands: Lobby followed by
                // HostGameMode still counts as Lobby.
                if (state != Framework::ApplicationState::HostGameMode) {
                    state_ = state;
                    EventStatusChanged();
                }
            }));
    }
}

void GoldenBallAddressableButtonView::OnDestroy() {
    connections_->clear();
    Framework::AddressableObjectView::OnDestroy();
}

void GoldenBallAddressableButtonView::EventStatusChanged() {
    if (_goldenBallDropViewModel->EventId().empty()) {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(!InSlotRoom(state_, _applicationService.get()));
}

void GoldenBallAddressableButtonView::AssetLoaded(Engine::SceneObject& instance) {
    Framework::AddressableObjectView::AssetLoaded(instance);
    if (auto* button = instance.GetComponent<GoldenBallDropButtonView>()) {
        connections_->push_back(button->OnTimerExpired().Connect([this] { OnTimerExpired(); }));
    }
}

void GoldenBallAddressableButtonView::OnTimerExpired() {
    // The re-fetch's EventConfigChanged shows the holder again while the event runs.
    DisposeOnDestroy().Add(_goldenBallDropViewModel->GetEventConfig().Subscribe(
        [](Rx::Unit) {},
        [](const std::exception_ptr& error) {
            Framework::Log::Error("[Golden Ball] The event did not load", error);
        },
        [] {}));
    // A failed fetch is only logged, and the holder then stays hidden until EventStatusChanged
    // runs again.
    Object().SetActive(false);
}

}  // namespace Tovak::Views
