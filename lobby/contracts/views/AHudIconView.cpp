/*
 * Carries an icon from creation to its running state. OnCreate hashes the animator parameter's
 * name once for SetActive to write with, and OnStart subscribes to the lobby and the button before
 * it runs or schedules IconStart.
 */
#include "lobby/contracts/views/AHudIconView.h"

#include "framework/Config.h"
#include "lobby/contracts/ILobbyViewModel.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application {

void AHudIconView::Init(Di::Optional<ILobbyViewModel> lobbyViewModel) {
    _lobbyViewModel = std::move(lobbyViewModel);
}

void AHudIconView::OnCreate() {
    _stateAnimatorParameterNameHash = Engine::Animator::StringToHash(StateAnimatorParameterName);
}

void AHudIconView::OnStart() {
    ADisposableView::OnStart();
    if (_lobbyViewModel != nullptr) {
        // The callbacks capture this, so their subscriptions are held in DisposeOnDestroy and end
        // with the view.
        DisposeOnDestroy().Add(Rx::Observable<>::FromEvent(_lobbyViewModel->PlayGameAllowed(), Token())
                                   .Subscribe([this](bool allowed) { SetInputActive(allowed); }));
    }
    if (Engine::Button* button = _iconButton.Get()) {
        DisposeOnDestroy().Add(button->OnClickAsObservable().Subscribe([this](Rx::Unit) { OnIconPressed(); }));
    }
    if (!_delayedStart) {
        IconStart();
        return;
    }
    DisposeOnDestroy().Add(
        Rx::Observable<>::Timer(Framework::Config::HudIconAppearDelay).Subscribe([this](std::int64_t) {
            IconStart();
        }));
}

void AHudIconView::SetActive(bool active) {
    SetInputActive(active);
    // The object is shown before the animator is written and hidden only after it, so a hiding
    // icon still receives its state of 0 before it goes.
    if (active && _needToHideInHierarchy) {
        Object().SetActive(true);
    }
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetInteger(_stateAnimatorParameterNameHash, active ? 1 : 0);
    }
    if (!active && _needToHideInHierarchy) {
        Object().SetActive(false);
    }
}

void AHudIconView::SetInputActive(bool active) {
    // The lobby's event and SetActive both write this one flag, so the latest call decides.
    if (Engine::Button* button = _iconButton.Get()) {
        button->SetInteractable(active);
    }
}

}  // namespace Tovak::Application
