/*
 * Wires the two extra buttons of the pop-up and decides whether the video button is offered. Both
 * buttons end in Close, the invite button after opening the friends pop-up.
 */
#include "economy/views/popups/NotEnoughFundsPopUpView.h"

#include <utility>

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

void NotEnoughFundsPopUpView::OnStart() {
    Application::NotEnoughFundsPopUpView::OnStart();
    Wire(_watchRewardedVideo, [this] { Close(); });
    Wire(_friendInviteButton, [this] { InviteFriend(); });
}

// An unbound button is skipped. The action is moved into the subscription, which ends with the
// view that the action captures.
void NotEnoughFundsPopUpView::Wire(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
    Engine::Button* target = button.Get();
    if (target == nullptr) {
        return;
    }
    DisposeOnDestroy().Add(
        target->OnClickAsObservable().Subscribe([action = std::move(action)](Rx::Unit) { action(); }));
}

void NotEnoughFundsPopUpView::SetWatchRewardedVideoActive(bool shown) {
    if (Engine::Button* watch = _watchRewardedVideo.Get()) {
        // Availability is sampled once per call, so a later change shows only after another call;
        // no service counts as unavailable.
        const bool available =
            rewardedVideoService_ != nullptr && rewardedVideoService_->IsRewardedVideoAvailable().Value();
        watch->Object().SetActive(shown && available);
    }
}

void NotEnoughFundsPopUpView::InviteFriend() {
    if (friendInviteService_ != nullptr) {
        friendInviteService_->OpenFriendsPopup(InvitePopupShowTrigger::LOW_CREDITS);
    }
    Close();
}

}  // namespace Tovak::Application::Views
