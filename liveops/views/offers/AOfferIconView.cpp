/*
 * Runs what the offer icons have in common: visibility, countdown, picture and tap, while
 * subclasses hold the offer and say whether it is there and viable. CheckIconState turns those two
 * answers into SetIconActive, and Setup takes the countdown and the picture from an offer. OnStart
 * connects the events, so Init has to supply the application service before it. The image handle
 * is held from the request in Setup until ReleaseImage.
 */
#include "liveops/views/offers/AOfferIconView.h"

#include <fmt/format.h>

#include <utility>

#include "framework/logging/Log.h"
#include "framework/time/DateTimeUtils.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"
#include "protocol/common/CRMPopup.pb.h"

namespace Tovak::Application::Views {
namespace {

int State() {
    static const int state = Engine::Animator::StringToHash("state");
    return state;
}

}  // namespace

AOfferIconView::AOfferIconView() = default;
// A copy takes only the five widget references. The services, the image handle and hasEndTime_
// start out empty, so the copy needs its own Init and Setup.
AOfferIconView::AOfferIconView(const AOfferIconView& other)
    : Framework::ADisposableView(other),
      _button(other._button),
      _animator(other._animator),
      _timerAnimator(other._timerAnimator),
      _timerView(other._timerView),
      _icon(other._icon) {}
AOfferIconView::~AOfferIconView() = default;

void AOfferIconView::Init(Di::Optional<Framework::IImageViewModel> imageViewModel,
                          Di::Optional<Framework::IApplicationService> applicationService) {
    _imageViewModel = std::move(imageViewModel);
    ApplicationService = std::move(applicationService);
}

void AOfferIconView::OnStart() {
    ADisposableView::OnStart();
    if (ApplicationService != nullptr) {
        Keep(ApplicationService->OnStateChanged().Connect(
            [this](Framework::ApplicationState state) { CheckIconState(state); }));
    }
    if (_timerView) {
        Keep(_timerView->TimerEndedEvent().Connect([this] { OnTimerEnded(); }));
    }
    if (_button) {
        DisposeOnDestroy().Add(
            _button->OnClickAsObservable().Subscribe([this](Rx::Unit) { OnButtonClicked(); }));
    }
}

void AOfferIconView::OnDestroy() {
    // The connections and the image subscription hold callbacks on this object, so they go first;
    // the handle is released after the load that uses it is dropped.
    connections_->clear();
    imageLoad_->Dispose();
    ReleaseImage();
    ADisposableView::OnDestroy();
}

Framework::ApplicationState AOfferIconView::CurrentState() const {
    return ApplicationService != nullptr ? ApplicationService->State() : Framework::ApplicationState::Lobby;
}

void AOfferIconView::CheckIconState(Framework::ApplicationState) {
    SetIconActive(!IsDataEmpty() && IsOfferViable());
}

void AOfferIconView::SetIconActive(bool active) {
    if (_animator) {
        _animator->SetInteger(State(), active ? 1 : 0);
    }
    if (_timerAnimator) {
        _timerAnimator->SetInteger(State(), active && hasEndTime_ ? 1 : 0);
    }
    Object().SetActive(active);
}

// An end equal to the present moment already counts as over, and so does an unreadable date.
bool AOfferIconView::EndsLater(const std::string& endDate) {
    if (endDate.empty()) {
        return true;
    }
    const std::optional<Core::DateTime> end = Framework::DateTimeUtils::TryParseFromIso(endDate);
    if (!end) {
        Framework::Log::Warn(fmt::format("[Offers]: the offer's end date \"{}\" is unreadable", endDate));
        return false;
    }
    return *end > Core::FrameLoop::Main().Clock().UtcNow();
}

void AOfferIconView::Setup(const Api::CRMPopup& popup) {
    // The old load is dropped before its handle is released, so that it cannot set a sprite once
    // the new offer is in.
    imageLoad_->Set(Rx::Disposable());
    ReleaseImage();
    if (_timerView) {
        const std::optional<Core::DateTime> end =
            popup.end_date().empty() ? std::nullopt
                                     : Framework::DateTimeUtils::TryParseFromIso(popup.end_date());
        if (end) {
            _timerView->SetEndTime(*end);
            _timerView->SetTimerActive(true);
        } else {
            _timerView->SetTimerActive(false);
        }
        // The icons' SetData checks visibility before it calls Setup, so that check still used the
        // previous offer's flag; the timer's animator is therefore set again here.
        hasEndTime_ = end.has_value();
        if (_timerAnimator) {
            _timerAnimator->SetInteger(State(), hasEndTime_ ? 1 : 0);
        }
    }
    if (popup.icon_url().empty() || _imageViewModel == nullptr) {
        return;
    }
    // The handle is stored before the subscription because SetSprite reads the member, even if the
    // load reports while it is being subscribed to.
    _imageHandle = _imageViewModel->RequestImageByHandle(popup.icon_url());
    if (_imageHandle == nullptr) {
        return;
    }
    imageLoad_->Set(_imageHandle->Load().Subscribe([this](Rx::Unit) { SetSprite(); }));
}

void AOfferIconView::SetSprite() {
    if (_imageHandle != nullptr && _imageHandle->IsLoaded() && _icon) {
        _icon->SetSprite(_imageHandle->Sprite());
    }
}

void AOfferIconView::ReleaseImage() {
    // The member is emptied before the release, so a second call finds null and no handle is
    // released twice.
    if (auto handle = std::exchange(_imageHandle, nullptr)) {
        handle->Release();
    }
}

}  // namespace Tovak::Application::Views
