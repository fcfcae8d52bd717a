/*
 * Runs the party's button and decides when the place that loads it is shown. The button view
 * follows the view model: configuration changes refresh its token count and countdown, and a token
 * limit event shakes the icon and opens a tooltip. The addressable view combines the end time, the
 * application state and the events status into one visibility decision, repeated whenever one of
 * their events arrives. When a running countdown ends, the button raises its expiry event, and the
 * outer view asks for a new status and hides itself. Both views drop their event connections in
 * OnDestroy.
 */
#include "liveops/views/pulltab/PullTabPartyButtonView.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <string>

#include "framework/logging/Log.h"
#include "liveops/views/SlotRoomState.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/ui/GraphicTweens.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/common/PullTabEventStatus.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Views {

void PullTabPartyButtonView::Init(Di::Optional<Application::IPullTabPartyViewModel> pullTabPartyViewModel,
                                  Di::Optional<Framework::IApplicationService> applicationService,
                                  Di::Optional<Framework::IFlyingTokenViewModel> flyingTokenViewModel) {
    _pullTabPartyViewModel = std::move(pullTabPartyViewModel);
    _applicationService = std::move(applicationService);
    _flyingTokenViewModel = std::move(flyingTokenViewModel);
}

void PullTabPartyButtonView::OnEnable() {
    Framework::ADisposableView::OnEnable();
    if (_flyingTokenViewModel && _flyingTokenTarget) {
        _flyingTokenViewModel->SetAnimationTarget(Api::PullTokens, *_flyingTokenTarget);
    }
}

void PullTabPartyButtonView::OnStart() {
    Framework::ADisposableView::OnStart();
    // Without a party nothing is connected, so the other handlers may use the view model without a
    // check.
    if (!_pullTabPartyViewModel) {
        return;
    }
    // The rest position must be saved before EventStatusChanged below, which can stop the shake
    // and write this position back to the icon.
    if (_icon) {
        *iconRest_ = _icon->Transform().LocalPosition();
    }
    EventStatusChanged();
    if (_tooltipCanvasGroup) {
        _tooltipCanvasGroup->SetAlpha(0);
    }
    if (_tooltipPanel) {
        _tooltipPanel->SetActive(false);
    }
    connections_->push_back(_button->OnClick().Connect([this] {
        ShowPopup();
        HideTooltip();
    }));
    if (_tooltipButton) {
        connections_->push_back(_tooltipButton->OnClick().Connect([this] { HideTooltip(); }));
    }
    connections_->push_back(_pullTabPartyViewModel->TokenLimitPercentageReached().Connect(
        [this](int percentage) { OnTokenLimitPercentageReached(percentage); }));
    connections_->push_back(
        _pullTabPartyViewModel->EventConfigChanged().Connect([this] { EventStatusChanged(); }));
    connections_->push_back(_eventIconTimer->TimerEndedEvent().Connect([this] {
        // Only a countdown that ran out tells, not one whose end had passed when it came.
        if (*counting_) {
            *counting_ = false;
            // The flag falls before the event is raised, so a repeated end is ignored until
            // EventStatusChanged sets a future end time again.
            timerExpired_->Raise();
        }
    }));
}

void PullTabPartyButtonView::OnDestroy() {
    connections_->clear();
    // Both tweens work on this view's objects, and the tooltip's completion callback holds this,
    // so neither may outlive it.
    shake_->Kill();
    tooltip_->Kill();
    Framework::ADisposableView::OnDestroy();
}

void PullTabPartyButtonView::EventStatusChanged() {
    _tokensAmountText->SetText(fmt::format("{0}", _pullTabPartyViewModel->PullTokensAmount()));
    const Core::DateTime end = _pullTabPartyViewModel->GetEndTime();
    *counting_ = end > Core::FrameLoop::Main().Clock().UtcNow();
    // The counting flag is settled before the timer gets its end, so an end reported for a time
    // already past is not passed on as an expiry.
    _eventIconTimer->SetEndTime(end);
    _eventIconTimer->SetTimerActive(true);
    // While the limit is still reached, a configuration change leaves the shake running.
    if (!_pullTabPartyViewModel->IsTokenLimitReached()) {
        StopIconShaking();
    }
}

// The percentage itself is not used: the tooltip names the current token count.
void PullTabPartyButtonView::OnTokenLimitPercentageReached(int) {
    StartIconShaking();
    ShowTooltip(_pullTabPartyViewModel->PullTokensAmount());
}

// The shake loops without end, until StopIconShaking or OnDestroy kills it. An earlier one is
// killed first, so two never move the icon together.
void PullTabPartyButtonView::StartIconShaking() {
    shake_->Kill();
    if (!_icon) {
        return;
    }
    *shake_ = Tween::DOShakePosition(_icon->Transform(), 2, 3, 10, 90, false, true).SetLoops(-1);
}

void PullTabPartyButtonView::StopIconShaking() {
    shake_->Kill();
    if (_icon) {
        // Back to its place in the disc.
        _icon->Transform().SetLocalPosition(*iconRest_);
    }
}

void PullTabPartyButtonView::ShowTooltip(int count) {
    if (!Object().ActiveInHierarchy() || !_tooltipPanel) {
        return;
    }
    // The running show or hide is killed first; its completion would otherwise deactivate the
    // panel under the new sequence.
    tooltip_->Kill();
    _tooltipPanel->SetActive(true);
    if (_tooltipText) {
        _tooltipText->SetText(fmt::format(TooltipFormat, count));
    }
    Engine::Transform& panel = _tooltipPanel->Transform();
    const Engine::Vector3 at = panel.LocalPosition();
    // The absolute value makes repeated shows agree: an x of 120 becomes -120, and -120 stays -120
    // the next time, where a plain sign flip would alternate sides.
    const float x = std::fabs(at.x);
    // The lobby's icon column and the rooms' top-bar icons both stand at the screen's right edge: the
    // tooltip opens to the icon's left, on the screen, in both.
    panel.SetLocalPosition({-x, at.y, at.z});
    panel.SetLocalScale(Engine::Vector3::Zero());
    // The steps take 0.3 s to grow to 1.2, 0.1 s to settle at 1, 3 s to hold and 0.3 s to leave,
    // 3.7 s in all. Joined fades run beside the scaling and add no time.
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Append(Tween::DOScale(panel, 1.2F, 0.3F).SetEase(Tween::Ease::OutBack));
    if (_tooltipCanvasGroup) {
        _tooltipCanvasGroup->SetAlpha(0);
        sequence.Join(Tween::DOFade(*_tooltipCanvasGroup, 1, 0.3F));
    }
    sequence.Append(Tween::DOScale(panel, 1, 0.1F));
    sequence.AppendInterval(3);
    if (_tooltipCanvasGroup) {
        sequence.Append(Tween::DOFade(*_tooltipCanvasGroup, 0, 0.3F));
        sequence.Join(Tween::DOScale(panel, 0.8F, 0.3F));
    } else {
        sequence.Append(Tween::DOScale(panel, 0.8F, 0.3F));
    }
    // The panel ends at scale 0.8, so the scale is put back to 1 once it is inactive.
    sequence.OnComplete([this] {
        _tooltipPanel->SetActive(false);
        _tooltipPanel->Transform().SetLocalScale(Engine::Vector3::One());
    });
    *tooltip_ = sequence;
}

void PullTabPartyButtonView::HideTooltip() {
    if (!_tooltipPanel) {
        return;
    }
    // Shares its handle with ShowTooltip, so a tap during the show cuts that sequence short and
    // fades from the alpha reached so far.
    tooltip_->Kill();
    Tween::Sequence sequence = Tween::NewSequence();
    if (_tooltipCanvasGroup) {
        sequence.Append(Tween::DOFade(*_tooltipCanvasGroup, 0, 0.2F));
    } else {
        // Without a canvas group there is nothing to fade; the interval keeps the same 0.2 s
        // before the panel goes.
        sequence.AppendInterval(0.2F);
    }
    sequence.OnComplete([this] {
        _tooltipPanel->SetActive(false);
        _tooltipPanel->Transform().SetLocalScale(Engine::Vector3::One());
    });
    *tooltip_ = sequence;
}

void PullTabPartyButtonView::ShowPopup() {
    DisposeOnDestroy().Add(_pullTabPartyViewModel->ShowPopUp().Subscribe(
        [](Rx::Unit) {},
        [](const std::exception_ptr& error) {
            Framework::Log::Error("[PullTab Party] The pop-up did not open", error);
        },
        [] {}));
}

void PullTabPartyAddressableButtonView::OnStart() {
    Framework::AddressableObjectView::OnStart();
    if (!_pullTabPartyViewModel) {
        // Without a party the place stays hidden, and returning here leaves no connection that
        // could show it again.
        Object().SetActive(false);
        return;
    }
    if (_applicationService) {
        // Taken before the first EventStatusChanged, which needs the state for its slot room test.
        state_ = _applicationService->State();
    }
    EventStatusChanged(CurrentStatus());
    // A party started during the session is named by the status before its end is fetched: the place
    // shows when the configuration brings it.
    connections_->push_back(_pullTabPartyViewModel->EventConfigChanged().Connect(
        [this] { EventStatusChanged(CurrentStatus()); }));
    if (_eventStatusService) {
        connections_->push_back(_eventStatusService->EventStatusChanged().Connect(
            [this](const Api::EventsStatusResponse& status) { EventStatusChanged(&status); }));
    }
    if (_applicationService) {
        connections_->push_back(
            _applicationService->OnStateChanged().Connect([this](Framework::ApplicationState state) {
                // HostGameMode is skipped altogether: state_ keeps the state before it, and the
                // visibility is not worked out again.
                if (state != Framework::ApplicationState::HostGameMode) {
                    state_ = state;
                    EventStatusChanged(CurrentStatus());
                }
            }));
    }
}

void PullTabPartyAddressableButtonView::OnDestroy() {
    connections_->clear();
    Framework::AddressableObjectView::OnDestroy();
}

const Api::EventsStatusResponse* PullTabPartyAddressableButtonView::CurrentStatus() const {
    // Null when there is no service; EventStatusChanged reads that as no party announced.
    return _eventStatusService ? _eventStatusService->EventStatus().get() : nullptr;
}

void PullTabPartyAddressableButtonView::EventStatusChanged(const Api::EventsStatusResponse* status) {
    // The exact end time already counts as ended, matching the button, which counts down only to
    // an end strictly later than now.
    const bool ended = Core::FrameLoop::Main().Clock().UtcNow() >= _pullTabPartyViewModel->GetEndTime();
    const bool slotRoom = InSlotRoom(state_, _applicationService.get());
    const bool announced = status != nullptr && status->has_pull_tab_event_status() &&
                           !status->pull_tab_event_status().event_id().empty();
    // All three conditions must hold. A status with an empty event id hides the place even if the
    // end time is still ahead.
    Object().SetActive(!ended && !slotRoom && announced);
}

void PullTabPartyAddressableButtonView::AssetLoaded(Engine::SceneObject& instance) {
    Framework::AddressableObjectView::AssetLoaded(instance);
    // The expiry event exists only on the loaded button, so it is connected here and not in
    // OnStart. An instance without that component is left unconnected.
    if (auto* button = instance.GetComponent<PullTabPartyButtonView>()) {
        connections_->push_back(button->OnTimerExpired().Connect([this] { OnTimerExpired(); }));
    }
}

void PullTabPartyAddressableButtonView::OnTimerExpired() {
    if (_eventStatusService) {
        DisposeOnDestroy().Add(_eventStatusService->UpdateEventStatus().Subscribe(
            [](Rx::Unit) {},
            [](const std::exception_ptr& error) {
                Framework::Log::Error("[PullTab Party] The events status did not refresh", error);
            },
            [] {}));
    }
    // Hidden at once, without waiting for the refresh; a status event that follows decides the
    // visibility anew.
    Object().SetActive(false);
}

}  // namespace Tovak::Views
