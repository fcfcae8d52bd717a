/*
 * Decides when the older invite icon is visible and what a tap on it does. IconStart either turns
 * the icon off for good, or subscribes to the referral code, whose values all pass through Apply.
 * While the gifts step is still off, _waitingForGifts makes Apply ignore those values, and the
 * unlock handler later clears the flag and applies the current code itself. Init has to run before
 * IconStart, since without a player view model the icon sets nothing up.
 */
#include "social/views/hud/FriendInviteView.h"

#include <utility>

#include "framework/Config.h"
#include "framework/contracts/FeaturesUnlockSteps.h"
#include "framework/logging/Log.h"
#include "lobby/contracts/ILobbyViewModel.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/logging/GlobalContext.h"

namespace Tovak::Application::Views {

void FriendInviteView::Init(std::shared_ptr<IPlayerViewModel> playerViewModel,
                            std::shared_ptr<IFriendInviteService> friendInviteService,
                            std::shared_ptr<IPostTutorialService> postTutorialService,
                            std::shared_ptr<IFeaturesUnlockService> featuresUnlockService) {
    _playerViewModel = std::move(playerViewModel);
    _friendInviteService = std::move(friendInviteService);
    _postTutorialService = std::move(postTutorialService);
    _featuresUnlockService = std::move(featuresUnlockService);
}

// For example, code "AB12" with the referral system off shows the icon, while an empty code, a
// missing invite service or an enabled referral system hides it.
void FriendInviteView::Apply(const std::string& refCode) {
    if (_waitingForGifts) {
        return;
    }
    SetActive(!refCode.empty() && _friendInviteService != nullptr &&
              !_friendInviteService->IsReferralSystemEnabled());
}

void FriendInviteView::IconStart() {
    // Returning here leaves no subscription behind, so no later code or unlock step can bring the
    // icon back.
    if (Framework::Config::UseV2BonusCodes()) {
        SetActive(false);
        Object().SetActive(false);
        return;
    }
    if (_playerViewModel == nullptr) {
        return;
    }
    if (_featuresUnlockService != nullptr &&
        _featuresUnlockService->CheckStep(Framework::FeaturesUnlockSteps::GiftsButtons) ==
            FeatureUnlockStepStates::Off) {
        // Hidden until the gifts buttons' step comes, whatever the code does meanwhile.
        _waitingForGifts = true;
        Object().SetActive(false);
        // Connected to both state changes, since the step may reach either one first. The first
        // call clears the flag, so a later one does nothing. The code is read afresh because Apply
        // dropped any value that came during the wait.
        const auto reapply = [this](Framework::FeaturesUnlockSteps step) {
            if (step == Framework::FeaturesUnlockSteps::GiftsButtons && _waitingForGifts) {
                _waitingForGifts = false;
                Object().SetActive(true);
                Apply(_playerViewModel->RefCode().Value());
            }
        };
        _connections->push_back(_featuresUnlockService->OnChangeToActiveState().Connect(reapply));
        _connections->push_back(_featuresUnlockService->OnChangeToSeenState().Connect(reapply));
    }
    // The subscription gives the current code at once, and each change after it, for the icon's life.
    _playerViewModel->RefCode()
        .Subscribe([this](const std::string& code) { Apply(code); })
        .AddTo(DisposeOnDestroy());
}

void FriendInviteView::OnIconPressed() {
    if (_postTutorialService != nullptr && _postTutorialService->IsActiveNow() &&
        _postTutorialService->IsHudLocked()) {
        Framework::Log::Warn("FriendInviteView: the HUD is locked during the guided round");
        if (Engine::Animation* locked = _postFtueLockedAnimation.Get()) {
            locked->Play();
        }
        return;
    }
    // Set before InviteFriend so the action is already in the global context when the invite
    // starts. A locked tap returns earlier and leaves the context untouched.
    Logging::GlobalContext::Set("invite_friend_open_action", _analyticsAction);
    if (_friendInviteService != nullptr) {
        _friendInviteService->InviteFriend();
    }
}

// The unlock handlers capture this view, so their connections are dropped before the base class
// tears down.
void FriendInviteView::OnDestroy() {
    _connections->clear();
    AHudIconView::OnDestroy();
}

}  // namespace Tovak::Application::Views
