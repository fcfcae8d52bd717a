/*
 * Drives state-machine animators: skipping to a clip's end, switching transition triggers, and
 * waiting for the state that a change leads to. The overloads that take a trigger or parameter set
 * it first and then share the one wait that takes only a token. That wait reads the state's length
 * once, after a frame has passed, so a later transition does not lengthen or shorten it.
 */
#include "framework/animation/AnimatorExtensions.h"

#include "platform/core/TimeSpan.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorStateInfo.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/ui/widgets/AnimationTriggers.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/FrameWaits.h"

namespace Tovak::Framework {

void AnimatorExtensions::SkipCurrentClipToLastFrame(Engine::Animator& animator, int layerIndex) {
    // A step of zero time updates the animator before its state is read, without moving the clip
    // on.
    animator.Update(0);
    const Engine::AnimatorStateInfo state = animator.GetCurrentAnimatorStateInfo(layerIndex);
    // The last argument is the normalized start time; 1 is the end of the clip.
    animator.Play(state.fullPathHash, layerIndex, 1);
}

void AnimatorExtensions::ResetTriggerSafe(Engine::Animator* animator, std::string_view trigger) {
    if (animator && animator->IsActiveAndEnabled() && !trigger.empty()) {
        animator->ResetTrigger(trigger);
    }
}

void AnimatorExtensions::TriggerAnimation(Engine::Animator* animator,
                                          const Engine::AnimationTriggers& triggers,
                                          std::string_view trigger) {
    if (!animator || !animator->IsActiveAndEnabled()) {
        return;
    }
    // Old triggers are cleared first so that one still pending cannot fire beside the new one.
    // Setting before this loop would lose the new trigger whenever it is one of the five, such as
    // pressedTrigger.
    for (const std::string* reset :
         {&triggers.normalTrigger, &triggers.highlightedTrigger, &triggers.pressedTrigger,
          &triggers.selectedTrigger, &triggers.disabledTrigger}) {
        ResetTriggerSafe(animator, *reset);
    }
    // An empty name is allowed and leaves just the resets.
    if (!trigger.empty()) {
        animator->SetTrigger(trigger);
    }
}

Tasks::Task<> AnimatorExtensions::WaitForAnimation(Engine::Animator& animator,
                                                   Tasks::CancellationToken token) {
    // The animator may be destroyed during the waits, so the reference is checked before it is
    // used again; if it is gone, the task completes normally.
    Engine::Ref<Engine::Animator> held(&animator);
    // Read after the next frame's animator step, so that a trigger set just before has been taken.
    co_await Tasks::NextFrame(token);
    co_await Tasks::WaitForEndOfFrame(token);
    if (!held) {
        co_return;
    }
    const float length = held->GetCurrentAnimatorStateInfo(0).length;
    co_await Tasks::Delay(Core::TimeSpan::FromSeconds(length), token);
}

Tasks::Task<> AnimatorExtensions::WaitForAnimation(Engine::Animator& animator, std::string_view trigger,
                                                   Tasks::CancellationToken token) {
    // Set here, outside the coroutine, so the trigger is in place before the wait begins and the
    // text view is not kept across a suspension.
    animator.SetTrigger(trigger);
    return WaitForAnimation(animator, token);
}

Tasks::Task<> AnimatorExtensions::WaitForAnimation(Engine::Animator& animator, int triggerId,
                                                   Tasks::CancellationToken token) {
    animator.SetTrigger(triggerId);
    return WaitForAnimation(animator, token);
}

Tasks::Task<> AnimatorExtensions::WaitForAnimation(Engine::Animator& animator, std::string_view parameter,
                                                   int value, Tasks::CancellationToken token) {
    // The parameter keeps this value after the wait; nothing here puts the old one back.
    animator.SetInteger(parameter, value);
    return WaitForAnimation(animator, token);
}

Tasks::Task<> AnimatorExtensions::WaitForAnimation(Engine::Animator& animator, int parameterId, int value,
                                                   Tasks::CancellationToken token) {
    animator.SetInteger(parameterId, value);
    return WaitForAnimation(animator, token);
}

Tasks::Task<> AnimatorExtensions::WaitForAnimation(Engine::Animator& animator, std::string_view parameter,
                                                   bool value, Tasks::CancellationToken token) {
    animator.SetBool(parameter, value);
    return WaitForAnimation(animator, token);
}

// The type of the value picks the overload: true comes here, while 1 goes to the integer form.
Tasks::Task<> AnimatorExtensions::WaitForAnimation(Engine::Animator& animator, int parameterId, bool value,
                                                   Tasks::CancellationToken token) {
    animator.SetBool(parameterId, value);
    return WaitForAnimation(animator, token);
}

}  // namespace Tovak::Framework
