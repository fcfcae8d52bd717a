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
    const AnimationCurve pop({Keyframe(0, 0.85f), Keyframe(0.18f, 1.05f), Keyframe(0.3f, 1)});
    clip.SetCurve(path, "localScale.x", pop);
    clip.SetCurve(path, "localScale.y", pop);
}

}  // namespace

std::shared_ptr<Engine::AnimatorController> Scene() {
    auto controller = std::make_shared<Engine::AnimatorController>("TutorialScene");
    controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
    auto& layer = controller->AddLayer("Base Layer");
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
            Engine::AnimationEvent end(LastStepLength, TutorialSceneView::StateFinishedEvent);
            end.intParameter = step;
            clip->AddEvent(end);
        }
        layer.AddState("Step" + std::to_string(step), clip);
        layer.AddAnyStateTransition("Step" + std::to_string(step))
            .AddCondition(AnimatorConditionMode::Equals, static_cast<float>(step), "state")
            .SetCanTransitionToSelf(false);
    }
    return controller;
}

std::shared_ptr<Engine::AnimatorController> WinPresentation() {
    auto hidden = std::make_shared<Engine::AnimationClip>("WinHidden");
    hidden->SetLength(0.1f);
    auto show = std::make_shared<Engine::AnimationClip>("WinShow");
    show->SetLength(0.4f);
    const AnimationCurve grow({Keyframe(0, 0.6f), Keyframe(0.25f, 1.08f), Keyframe(0.4f, 1)});
    show->SetCurve("", "localScale.x", grow);
    show->SetCurve("", "localScale.y", grow);
    auto place = std::make_shared<Engine::AnimationClip>("WinPlace");
    place->SetLength(0.4f);
    const AnimationCurve placeIn({Keyframe(0, 0), Keyframe(0.3f, 1.2f), Keyframe(0.4f, 1)});
    place->SetCurve("TMP_Place", "localScale.x", placeIn);
    place->SetCurve("TMP_Place", "localScale.y", placeIn);

    auto controller = std::make_shared<Engine::AnimatorController>("TutorialWin");
    controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
    controller->AddParameter("win_position_show", Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Hidden", hidden)
        .AddTransition("Show")
        .AddCondition(AnimatorConditionMode::Equals, 1, "state");
    layer.AddState("Show", show);
    layer.AddState("Place", place);
    layer.AddAnyStateTransition("Place").AddCondition(AnimatorConditionMode::If, 0, "win_position_show");
    return controller;
}

}  // namespace Tovak::Application::Views::TutorialClips
