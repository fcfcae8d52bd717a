/*
 * Shows and hides the banner by writing one integer parameter to its animator, and does nothing
 * while that reference is empty.
 */
#include "slots/orchard/views/OrchardBonusTitleView.h"

#include "platform/engine/animation/Animator.h"

namespace Tovak::SlotClient {

// Hashed once, on first use; the wheel view sets its own animator through the same hash.
int OrchardBonusTitleView::AnimatorStateHash() {
    static const int hash = Engine::Animator::StringToHash("state");
    return hash;
}

void OrchardBonusTitleView::Show() {
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetInteger(AnimatorStateHash(), 1);
    }
}

void OrchardBonusTitleView::Hide() {
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetInteger(AnimatorStateHash(), 0);
    }
}

}  // namespace Tovak::SlotClient
