/*
 * Runs an overlay through one animator integer: Show sets it to 1 and enables the collect button,
 * and Hide sets it back to 0 and raises the finish event. In between, a tap starts the payout
 * view's Collect, and what that stream emits leads to Hide. With no payout view set, the tap hides
 * at once.
 */
#include "slots/room/views/FanfareView.h"

#include "framework/sprites/SpriteRendererButton.h"
#include "framework/utils/Utils.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "slots/room/views/PayoutView.h"

namespace Tovak::SlotClient {

namespace {
const int AnimatorStateHash = Engine::Animator::StringToHash("state");
}  // namespace

void FanfareView::OnCreate() {
    _animator = Object().GetComponent<Engine::Animator>();
}

void FanfareView::OnStart() {
    Framework::ADisposableView::OnStart();
    Engine::Ref<FanfareView> self(this);
    DisposeOnDestroy().Add(
        Framework::Utils::OnClickAsObservableSafe(_collectButton).Subscribe([self](Rx::Unit) {
            if (self) {
                self->OnCollectButtonClick();
            }
        }));
}

void FanfareView::Show() {
    if (_animator) {
        _animator->SetInteger(AnimatorStateHash, 1);
    }
    Framework::Utils::SetInteractable(_collectButton, true);
}

void FanfareView::OnCollectButtonClick() {
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    // Disabled before Collect starts, so a second tap cannot send the win again while the first
    // volley is still under way.
    Framework::Utils::SetInteractable(_collectButton, false);
    if (!_payoutView) {
        Hide();
        return;
    }
    Engine::Ref<FanfareView> self(this);
    DisposeOnDestroy().Add(_payoutView->Collect().Subscribe([self](Rx::Unit) {
        if (self) {
            self->Hide();
        }
    }));
}

void FanfareView::Hide() {
    if (_animator) {
        _animator->SetInteger(AnimatorStateHash, 0);
    }
    Framework::Utils::SetInteractable(_collectButton, false);
    _animationFinished->Raise();
    _animationFinished->Clear();
}

}  // namespace Tovak::SlotClient
