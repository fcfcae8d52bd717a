/*
 * Builds the tutorial scene's animator in code: one clip and one state per step, chosen by the int
 * parameter "state". Each step's clip replays the same bubble pop, and some also carry events that
 * hand their step number to the receiver. Clips and states share the name "Step" plus the number,
 * which the transitions use to find their target.
 */
#include "onboarding/views/TutorialClips.h"

#include <string>

#include "onboarding/views/TutorialSceneView.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/AnimationCurve.h"

namespace Tovak::Application::Views::TutorialClips {

namespace {

using Engine::AnimationCurve;
using Engine::AnimatorConditionMode;
using Engine::Keyframe;

constexpr float StepLength = 0.6f;
constexpr float LateCueTime = 0.4f;
constexpr float LastStepLength = 2.0f;

void Pop(Engine::AnimationClip& clip, const std::string& path) {
    // Overshoots to 105% at 0.18 s and settles at full size by 0.3 s, half of the shortest step
    // clip.
    const AnimationCurve pop({Keyframe(0, 0.85f), Keyframe(0.18f, 1.05f), Keyframe(0.3f, 1)});
    clip.SetCurve(path, "localScale.x", pop);
    clip.SetCurve(path, "localScale.y", pop);
}

}  // namespace

std::shared_ptr<Engine::AnimatorController> Scene() {
    auto controller = std::make_shared<Engine::AnimatorController>("TutorialScene");
    controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
    auto& layer = controller->AddLayer("Base Layer");
    // No transition leads here, so changing "state" cannot bring the animator back to Idle.
    auto idle = std::make_shared<Engine::AnimationClip>("Idle");
    idle->SetLength(0.1f);
    layer.AddState("Idle", idle);
    for (int step = 1; step <= TutorialSceneView::LastStep; ++step) {
        auto clip = std::make_shared<Engine::AnimationClip>("Step" + std::to_string(step));
        clip->SetLength(step == TutorialSceneView::LastStep ? LastStepLength : StepLength);
        Pop(*clip, "GRP_BubbleAnchor/GRP_Bubble");
        if (step == 9 || step == 10) {
            Engine::AnimationEvent cue(LateCueTime, TutorialSceneView::LateSoundEvent);
            cue.intParameter = step;
            clip->AddEvent(cue);
        }
        if (step == TutorialSceneView::LastStep) {
            // Placed exactly at the clip's length, so it marks the clip's end.
            Engine::AnimationEvent end(LastStepLength, TutorialSceneView::StateFinishedEvent);
            end.intParameter = step;
            clip->AddEvent(end);
        }
        layer.AddState("Step" + std::to_string(step), clip);
        // Starting from any state lets "state" jump between steps in any order. The condition
        // stays true while the step lasts, so without the self-transition ban the clip would keep
        // restarting.
        layer.AddAnyStateTransition("Step" + std::to_string(step))
            .AddCondition(AnimatorConditionMode::Equals, static_cast<float>(step), "state")
            .SetCanTransitionToSelf(false);
    }
    return controller;
}

}  // namespace Tovak::Application::Views::TutorialClips
