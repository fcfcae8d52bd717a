#include "economy/views/popups/NotEnoughFundsPopUpView.h"

#include <utility>

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

void NotEnoughFundsPopUpView::OnStart() {
    Application::NotEnoughFundsPopUpView::OnStart();
    Wire(_watchRewardedVideo, [this] { Close(); });
    Wire(_friendInviteButton, [this] { InviteFriend(); });
}

void NotEnoughFundsPopUpView::Wire(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
    Engine::Button* target = button.Get();
    if (target == nullptr) {
        return;
    }
    const Core::EventHandlerId id = target->OnClick().Add(std::move(action));
    DisposeOnDestroy().Add(Rx::Disposable::Create([button, id] {
        if (Engine::Button* live = button.Get()) {
            live->OnClick().Remove(id);
        }
    }));
}

void NotEnoughFundsPopUpView::SetWatchRewardedVideoActive(bool shown) {
    if (Engine::Button* watch = _watchRewardedVideo.Get()) {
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
