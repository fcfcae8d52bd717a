/*
 * Keeps the inbox button's badge in step with the unread count and decides what a press does. Init
 * must hand over the services before IconStart, which subscribes to the count until the view is
 * destroyed. Without the inbox service the badge stays as built and a press opens nothing.
 */
#include "social/views/inbox/InboxHudView.h"

#include <string>
#include <utility>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Application::Views {

void InboxHudView::Init(std::shared_ptr<IInboxService> inboxService,
                        Di::Optional<IPostTutorialService> postTutorialService) {
    _inboxService = std::move(inboxService);
    _postTutorialService = std::move(postTutorialService);
}

void InboxHudView::IconStart() {
    if (_inboxService == nullptr) {
        return;
    }
    DisposeOnDestroy().Add(_inboxService->NewMessages().Subscribe([this](int count) {
        if (_counterContainer) {
            _counterContainer->SetActive(count > 0);
        }
        if (Engine::Animator* animator = _animator.Get()) {
            animator->SetTrigger(UpdateTrigger);
        }
        if (_inboxCounter) {
            _inboxCounter->SetText(std::to_string(count));
        }
    }));
}

void InboxHudView::OnIconPressed() {
    // All three conditions must hold to lock the press; without a tutorial service it goes
    // straight to the inbox.
    if (_postTutorialService != nullptr && _postTutorialService->IsActiveNow() &&
        _postTutorialService->IsHudLocked()) {
        if (Engine::Animation* locked = _postFtueLockedAnimation.Get()) {
            locked->Play();
        }
        return;
    }
    if (_inboxService != nullptr) {
        _inboxService->ShowPopup();
    }
}

}  // namespace Tovak::Application::Views
