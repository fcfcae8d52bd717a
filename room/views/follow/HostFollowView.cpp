#include "room/views/follow/HostFollowView.h"

#include "framework/contracts/FeaturesUnlockSteps.h"
#include "framework/logging/Log.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "platform/rx/Observable.h"
#include "protocol/common/enums.pb.h"
#include "room/contracts/IHostFollowViewModel.h"

namespace Tovak::Application::Views {
namespace {

constexpr auto GiftsButtons = Framework::FeaturesUnlockSteps::GiftsButtons;

void Play(const Engine::Ref<Engine::Animation>& animation) {
    if (animation) {
        animation->Play();
    }
}

}  // namespace

void HostFollowView::Init(std::shared_ptr<IHostFollowViewModel> hostFollow,
                          std::shared_ptr<IPostTutorialService> postTutorial,
                          std::shared_ptr<IFeaturesUnlockService> featuresUnlock) {
    _hostFollow = std::move(hostFollow);
    _postTutorial = std::move(postTutorial);
    _featuresUnlock = std::move(featuresUnlock);
}

void HostFollowView::OnStart() {
    ADisposableView::OnStart();
    SetToggleShown(false);
    _connections->push_back(_hostFollow->HostFollowsListFetched().Connect([this] { OnListFetched(); }));
    _connections->push_back(
        _hostFollow->LiveShowStatusChanged().Connect([this](Api::LiveShowStatus status, bool followed) {
            if (status == Api::no_live_show || status == Api::finished) {
                SetToggleShown(false);
            } else if (status == Api::started || status == Api::host_changed) {
                SetToggleShown(true);
                SetToggleSilently(followed);
            }
        }));
    if (_currentHostFollowToggle) {
        _connections->push_back(
            _currentHostFollowToggle->OnValueChanged().Connect([this](bool isOn) { OnToggleChanged(isOn); }));
    }
    if (_featuresUnlock->CheckStep(GiftsButtons) != FeatureUnlockStepStates::Off) {
        Object().SetActive(true);
        return;
    }
    Object().SetActive(false);
    const auto showOnGiftsButtons = [this](Framework::FeaturesUnlockSteps step) {
        if (step == GiftsButtons) {
            Object().SetActive(true);
        }
    };
    _connections->push_back(_featuresUnlock->OnChangeToActiveState().Connect(showOnGiftsButtons));
    _connections->push_back(_featuresUnlock->OnChangeToSeenState().Connect(showOnGiftsButtons));
}

void HostFollowView::OnDestroy() {
    _connections->clear();
    _request->Dispose();
    ADisposableView::OnDestroy();
}

void HostFollowView::OnListFetched() {
    SetToggleShown(_hostFollow->IsHostLive());
    SetToggleSilently(_hostFollow->IsLiveHostFollowed());
}

void HostFollowView::OnToggleChanged(bool isOn) {
    if (_followRequestBlocker) {
        return;
    }
    if (_postTutorial->IsActiveNow() && _postTutorial->IsHudLocked()) {
        SetToggleSilently(!isOn);
        Play(_postFtueLockedAnimation);
        Framework::Log::Warn("Try to change host follow during post ftue");
        return;
    }
    SetInteractable(false);
    const Rx::Observable<Rx::Unit> request = isOn ? _hostFollow->FollowHost() : _hostFollow->UnfollowHost();
    _request->Set(request.Take(1)
                      .SelectMany([this, isOn](Rx::Unit) {
                          Play(isOn ? _hostFollowedAnimation : _hostUnfollowedAnimation);
                          return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(BusyAfterAnswerSeconds));
                      })
                      .Subscribe([this](std::int64_t) { SetInteractable(true); },
                                 [this, isOn](std::exception_ptr) {
                                     SetToggleSilently(!isOn);
                                     SetInteractable(true);
                                 },
                                 [] {}));
}

void HostFollowView::SetToggleSilently(bool isOn) {
    if (!_currentHostFollowToggle) {
        return;
    }
    _followRequestBlocker = true;
    _currentHostFollowToggle->SetIsOn(isOn);
    _followRequestBlocker = false;
}

void HostFollowView::SetToggleShown(bool shown) {
    if (_currentHostFollowToggle) {
        _currentHostFollowToggle->Object().SetActive(shown);
    }
}

void HostFollowView::SetInteractable(bool interactable) {
    if (_currentHostFollowToggle) {
        _currentHostFollowToggle->SetInteractable(interactable);
    }
}

}  // namespace Tovak::Application::Views
