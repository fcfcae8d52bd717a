/*
 * Builds in code the animator controllers for the next-round countdown and the bingos-left
 * counter. The countdown moves between hidden, shown and a short tick by a lasting flag and a
 * trigger, while the counter jumps to a look from whatever state it is in. The clips set the
 * values they depend on instead of relying on what the clip before them left behind, and the
 * parameter names are the contract with the code that drives the animators.
 */
#include "bingo/views/info/InfoClips.h"

#include <string>

#include "bingo/views/ClipKit.h"
#include "bingo/views/RoundScreenColors.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/AnimationCurve.h"

namespace Tovak::BingoClient::InfoClips {

namespace {

using ClipKit::Clip;
using ClipKit::Scale;
using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::AnimatorConditionMode;
using Engine::Keyframe;

// Constant curves hold the colour for the clip's whole length, so the change is immediate and not
// a fade. Alpha is left alone.
void Tint(AnimationClip& clip, const std::string& path, Engine::Color color, float length) {
    clip.SetCurve(path, "color.r", AnimationCurve::Constant(0, length, color.r));
    clip.SetCurve(path, "color.g", AnimationCurve::Constant(0, length, color.g));
    clip.SetCurve(path, "color.b", AnimationCurve::Constant(0, length, color.b));
}

}  // namespace

std::shared_ptr<Engine::AnimatorController> NextRound() {
    auto hidden = Clip("NextRoundHidden", 0.1f);
    hidden->SetCurve("GRP_Content", "active", AnimationCurve::Constant(0, 0.1f, 0));
    auto shown = Clip("NextRoundShown", 0.25f);
    shown->SetCurve("GRP_Content", "active", AnimationCurve::Constant(0, 0.25f, 1));
    // The content grows from 85% to full size as it appears.
    Scale(*shown, "GRP_Content", AnimationCurve::EaseInOut(0, 0.85f, 0.25f, 1));
    // The timer's tick pulse may end on a frame that passes its end unsampled; shown, it is its own size.
    Scale(*shown, "GRP_Content/TMP_Timer", AnimationCurve::Constant(0, 0.25f, 1));
    auto tick = Clip("NextRoundTick", 0.3f);
    // The tick keeps the content active itself, as it is a state of its own and Shown's curves do
    // not run during it.
    tick->SetCurve("GRP_Content", "active", AnimationCurve::Constant(0, 0.3f, 1));
    // The timer swells to 115% at 0.12 s and is back at its own size at 0.3 s, the clip's end.
    Scale(*tick, "GRP_Content/TMP_Timer",
          AnimationCurve({Keyframe(0, 1), Keyframe(0.12f, 1.15f), Keyframe(0.3f, 1)}));

    auto controller = std::make_shared<Engine::AnimatorController>("NextRound");
    controller->AddParameter("active", Engine::AnimatorControllerParameterType::Bool);
    controller->AddParameter("update", Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Hidden", hidden)
        .AddTransition("Shown")
        .AddCondition(AnimatorConditionMode::If, 0, "active");
    auto& shownState = layer.AddState("Shown", shown);
    // A flag and not a trigger, so the countdown stays shown for as long as it is set.
    shownState.AddTransition("Hidden").AddCondition(AnimatorConditionMode::IfNot, 0, "active");
    shownState.AddTransition("Tick").AddCondition(AnimatorConditionMode::If, 0, "update");
    auto& tickState = layer.AddState("Tick", tick);
    // Tick has its own way to Hidden, so that hiding does not have to wait for the pulse to end.
    tickState.AddTransition("Hidden").AddCondition(AnimatorConditionMode::IfNot, 0, "active");
    // Exit time 1 is the clip's full length, so the pulse plays its 0.3 s before returning to
    // Shown.
    tickState.AddTransition("Shown").SetExitTime(1);
    return controller;
}

std::shared_ptr<Engine::AnimatorController> BingoCallsLeft() {
    const std::string number = "TMP_Count";
    auto appear = Clip("BingosLeftAppear", 0.3f);
    // Starts at 60%, overshoots to 108% at 0.2 s and settles at full size, which also undoes the
    // zero scale that Disappear ends on.
    Scale(*appear, "", AnimationCurve({Keyframe(0, 0.6f), Keyframe(0.2f, 1.08f), Keyframe(0.3f, 1)}));
    // White clears the gold or red that an earlier round may have left on the number.
    Tint(*appear, number, Engine::Color::White(), 0.3f);
    auto yellow = Clip("BingosLeftYellow", 0.3f);
    // Yellow and Red share this pulse, from full size to 112% and back, and differ only in the
    // tint. Both begin and end at 1, so the counter keeps its size after them.
    Scale(*yellow, "", AnimationCurve({Keyframe(0, 1), Keyframe(0.15f, 1.12f), Keyframe(0.3f, 1)}));
    Tint(*yellow, number, RoundScreenColors::Gold, 0.3f);
    auto red = Clip("BingosLeftRed", 0.3f);
    Scale(*red, "", AnimationCurve({Keyframe(0, 1), Keyframe(0.15f, 1.12f), Keyframe(0.3f, 1)}));
    Tint(*red, number, RoundScreenColors::Alert, 0.3f);
    auto disappear = Clip("BingosLeftDisappear", 0.25f);
    Scale(*disappear, "", AnimationCurve::EaseInOut(0, 1, 0.25f, 0));

    auto controller = std::make_shared<Engine::AnimatorController>("BingoCallsLeft");
    const char* triggers[] = {"appear", "update", "state_yellow", "state_red", "disappear"};
    for (const char* trigger : triggers) {
        controller->AddParameter(trigger, Engine::AnimatorControllerParameterType::Trigger);
    }
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Appear", appear);
    layer.AddState("Yellow", yellow);
    layer.AddState("Red", red);
    layer.AddState("Disappear", disappear);
    // Transitions from any state let the counter go straight to Red without passing Yellow, or
    // disappear from any look. The states have no exits of their own, so each look holds until
    // another trigger comes.
    layer.AddAnyStateTransition("Appear").AddCondition(AnimatorConditionMode::If, 0, "appear");
    layer.AddAnyStateTransition("Yellow").AddCondition(AnimatorConditionMode::If, 0, "state_yellow");
    layer.AddAnyStateTransition("Red").AddCondition(AnimatorConditionMode::If, 0, "state_red");
    layer.AddAnyStateTransition("Disappear").AddCondition(AnimatorConditionMode::If, 0, "disappear");
    return controller;
}

}  // namespace Tovak::BingoClient::InfoClips
