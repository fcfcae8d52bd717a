/*
 * Cuts a follower's name to its label and drives the appear animation through a trigger; without a
 * label or an animator the calls do nothing.
 */
#include "apps/vandrel-host/views/info/HostFollowerItem.h"

#include "framework/ui/FittedName.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::HostApplication::Views {

void HostFollowerItem::SetFittedName(const std::string& name) {
    if (_nameText) {
        SetName(Framework::FittedName(*_nameText, name,
                                      _nameText->Object().TransformAs<Engine::RectTransform>().Rect().width));
    }
}

void HostFollowerItem::PlayAnimation() {
    if (Engine::Animator* animator = _animation.Get()) {
        animator->SetTrigger(AppearTrigger);
    }
}

// Takes back the trigger set by PlayAnimation and makes no other call on the animator.
void HostFollowerItem::StopAnimation() {
    if (Engine::Animator* animator = _animation.Get()) {
        animator->ResetTrigger(AppearTrigger);
    }
}

}  // namespace Tovak::HostApplication::Views
