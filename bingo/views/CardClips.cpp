/*
 * Makes the clips and state machines that move the parts of a card: cells, prizes, pets, column
 * letters, the bingo button and the result overlay. Curves name their target by its path below the
 * animated object, an empty path being that object itself, so the paths must match the names the
 * templates give. The controllers are steered by an integer "state", and the bingo button by a
 * "warning" trigger as well. Where two clips alternate on one object, the resting one writes its
 * values out in full to undo what the other left behind.
 */
#include "bingo/views/CardClips.h"

#include "bingo/views/RoundScreenColors.h"

#include "bingo/views/ClipKit.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Color.h"

namespace Tovak::BingoClient::CardClips {

namespace {

using ClipKit::Clip;
using ClipKit::Scale;
using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::Keyframe;

// Off at the clip's start, on from the first moment after it.
AnimationCurve ShownAfterStart(float length) {
    return AnimationCurve({Keyframe(0, 0), Keyframe(0.001f, 1), Keyframe(length, 1)});
}

}  // namespace

// Raises the badge by 0.6 units, from 0.15 to 0.75, in 0.9 seconds. Badge and text stay opaque for
// the first 0.6 seconds and fade over the last 0.3; the key of 1 at the start makes them visible
// again on a replay.
std::shared_ptr<AnimationClip> DaubXp() {
    auto clip = Clip("DaubXp", 0.9f);
    clip->SetCurve("", "localPosition.y", AnimationCurve::EaseInOut(0, 0.15f, 0.9f, 0.75f));
    for (const char* path : {"IMG_Badge", "TMP_Xp"}) {
        clip->SetCurve(path, "color.a",
                       AnimationCurve({Keyframe(0, 1), Keyframe(0.6f, 1), Keyframe(0.9f, 0)}));
    }
    return clip;
}

// Grows the plain daub and the auto-daub ring alike, so the same clip serves whichever of the two
// is active; scaling the inactive one shows nothing.
std::shared_ptr<AnimationClip> CellDaub() {
    auto clip = Clip("CellDaub", 0.25f);
    Scale(*clip, "IMG_Daub", AnimationCurve::EaseInOut(0, 0.4f, 0.25f, 1));
    Scale(*clip, "IMG_AutoDaub", AnimationCurve::EaseInOut(0, 0.4f, 0.25f, 1));
    // The number from its ink to white.
    const Engine::Color ink = RoundScreenColors::Number;
    clip->SetCurve("TMP_Number", "color.r", AnimationCurve::Linear(0, ink.r, 0.25f, 1));
    clip->SetCurve("TMP_Number", "color.g", AnimationCurve::Linear(0, ink.g, 0.25f, 1));
    clip->SetCurve("TMP_Number", "color.b", AnimationCurve::Linear(0, ink.b, 0.25f, 1));
    return clip;
}

// Both curves only rise: the ring ends opaque and slightly larger than the cell's mark, and
// nothing in the clip fades it back.
std::shared_ptr<AnimationClip> CellHighlight() {
    auto clip = Clip("CellHighlight", 0.5f);
    clip->SetCurve("IMG_Highlight", "color.a", AnimationCurve::EaseInOut(0, 0, 0.5f, 1));
    Scale(*clip, "IMG_Highlight", AnimationCurve::EaseInOut(0, 0.9f, 0.5f, 1.06f));
    return clip;
}

std::shared_ptr<AnimationClip> ItemAppear(const std::string& name, float scale) {
    auto clip = Clip("Appear_" + name, 0.3f);
    const std::string path = "Items/" + name;
    clip->SetCurve(path, "active", ShownAfterStart(0.3f));
    // Holds the alpha at 1 because ItemClaim leaves it at 0; without this curve an item that
    // appears again after a claim would be invisible.
    clip->SetCurve(path, "color.a", AnimationCurve::Constant(0, 0.3f, 1));
    Scale(*clip, path,
          AnimationCurve({Keyframe(0, 0), Keyframe(0.2f, 1.15f * scale), Keyframe(0.3f, scale)}));
    return clip;
}

// Swells the icon to 1.6 times its size while it fades, so 0.42 becomes 0.672. The scale must be
// the one given to ItemAppear, or the icon jumps as the claim starts.
std::shared_ptr<AnimationClip> ItemClaim(const std::string& name, float scale) {
    auto clip = Clip("Claim_" + name, 0.4f);
    const std::string path = "Items/" + name;
    // Stays on until 0.399 seconds so that the fade can be seen, then goes off with the last key.
    clip->SetCurve(path, "active", AnimationCurve({Keyframe(0, 1), Keyframe(0.399f, 1), Keyframe(0.4f, 0)}));
    clip->SetCurve(path, "color.a", AnimationCurve::Linear(0, 1, 0.4f, 0));
    Scale(*clip, path, AnimationCurve::EaseInOut(0, scale, 0.4f, 1.6f * scale));
    return clip;
}

// Drops the pet into its corner. The heights are in the space of the corner group, which is scaled
// by 0.45, so the fall from 0.8 covers 0.36 of the cell's units; the last key lifts the pet
// slightly, as a small bounce.
std::shared_ptr<AnimationClip> PetLand() {
    auto clip = Clip("PetLand", 0.4f);
    clip->SetCurve("GRP_Corner/IMG_Pet", "localPosition.y",
                   AnimationCurve({Keyframe(0, 0.8f), Keyframe(0.3f, 0), Keyframe(0.4f, 0.05f)}));
    Scale(*clip, "GRP_Corner/IMG_Pet", AnimationCurve::EaseInOut(0, 1.4f, 0.4f, 1));
    return clip;
}

// Swells the pet to 1.3, then shrinks it to 0.8 while it dims to 0.55 alpha. It is not hidden at
// the end: a collected pet stays on the cell, smaller and paler.
std::shared_ptr<AnimationClip> PetCollect() {
    auto clip = Clip("PetCollect", 0.5f);
    Scale(*clip, "GRP_Corner/IMG_Pet",
          AnimationCurve({Keyframe(0, 1), Keyframe(0.2f, 1.3f), Keyframe(0.5f, 0.8f)}));
    clip->SetCurve("GRP_Corner/IMG_Pet", "color.a", AnimationCurve::Linear(0.2f, 1, 0.5f, 0.55f));
    return clip;
}

// The letter is lit while "state" is 1 and rests at any other value; the Equals and NotEqual
// conditions complement each other, so no value leaves it undecided.
std::shared_ptr<Engine::AnimatorController> ColumnLetter() {
    auto rest = Clip("LetterRest", 0.15f);
    // Written out although it is the normal size, since Lit can be left at any point between 1.12
    // and 1.24.
    Scale(*rest, "", AnimationCurve::Constant(0, 0.15f, 1));
    rest->SetCurve("IMG_Glow", "active", AnimationCurve::Constant(0, 0.15f, 0));
    auto lit = Clip("LetterLit", 0.8f);
    lit->SetWrapMode(Engine::WrapMode::Loop);
    // The first and last keys are equal, so the loop runs on without a jump.
    Scale(*lit, "", AnimationCurve({Keyframe(0, 1.12f), Keyframe(0.4f, 1.24f), Keyframe(0.8f, 1.12f)}));
    lit->SetCurve("IMG_Glow", "active", AnimationCurve::Constant(0, 0.8f, 1));

    auto controller = std::make_shared<Engine::AnimatorController>("CardColumn");
    controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
    auto& layer = controller->AddLayer("Base Layer");
    using Engine::AnimatorConditionMode;
    layer.AddState("Rest", rest).AddTransition("Lit").AddCondition(AnimatorConditionMode::Equals, 1, "state");
    layer.AddState("Lit", lit)
        .AddTransition("Rest")
        .AddCondition(AnimatorConditionMode::NotEqual, 1, "state");
    return controller;
}

// The button is lit while "state" is 2 and off at any other value. Off and On each write all three
// colour channels, so neither keeps the other's tint.
std::shared_ptr<Engine::AnimatorController> BingoButton() {
    const Engine::Color off(0.55f, 0.46f, 0.72f, 1);
    const Engine::Color on = Engine::Color::FromBytes(0xFF, 0xC1, 0x07);
    auto idle = Clip("BingoOff", 0.2f);
    Scale(*idle, "", AnimationCurve::Constant(0, 0.2f, 1));
    // Upright at rest, though the warning's shake ends on a frame that passes its end unsampled.
    idle->SetCurve("", "localEulerAngles.z", AnimationCurve::Constant(0, 0.2f, 0));
    idle->SetCurve("IMG_Button", "color.r", AnimationCurve::Constant(0, 0.2f, off.r));
    idle->SetCurve("IMG_Button", "color.g", AnimationCurve::Constant(0, 0.2f, off.g));
    idle->SetCurve("IMG_Button", "color.b", AnimationCurve::Constant(0, 0.2f, off.b));
    auto lit = Clip("BingoOn", 0.9f);
    lit->SetWrapMode(Engine::WrapMode::Loop);
    Scale(*lit, "", AnimationCurve({Keyframe(0, 1), Keyframe(0.45f, 1.08f), Keyframe(0.9f, 1)}));
    lit->SetCurve("IMG_Button", "color.r", AnimationCurve::Constant(0, 0.9f, on.r));
    lit->SetCurve("IMG_Button", "color.g", AnimationCurve::Constant(0, 0.9f, on.g));
    lit->SetCurve("IMG_Button", "color.b", AnimationCurve::Constant(0, 0.9f, on.b));
    auto warning = Clip("BingoWarning", 0.4f);
    warning->SetCurve("", "localEulerAngles.z",
                      AnimationCurve({Keyframe(0, 0), Keyframe(0.1f, 6), Keyframe(0.2f, -6),
                                      Keyframe(0.3f, 4), Keyframe(0.4f, 0)}));

    auto controller = std::make_shared<Engine::AnimatorController>("BingoButton");
    controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
    controller->AddParameter("warning", Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    using Engine::AnimatorConditionMode;
    layer.AddState("Off", idle).AddTransition("On").AddCondition(AnimatorConditionMode::Equals, 2, "state");
    layer.AddState("On", lit).AddTransition("Off").AddCondition(AnimatorConditionMode::NotEqual, 2, "state");
    // The exit time is a fraction of the clip, so 1 lets the whole shake of 0.4 seconds play. It
    // leads to Off even when the button was lit; if "state" is still 2, Off then passes on to On.
    layer.AddState("Warning", warning).AddTransition("Off").SetExitTime(1);
    // The trigger can interrupt either state. The 0 is only the threshold argument, which a
    // trigger condition does not use.
    layer.AddAnyStateTransition("Warning").AddCondition(AnimatorConditionMode::If, 0, "warning");
    return controller;
}

// "state" 2 moves the overlay from Show to Place, and any other value moves it back. Show pops the
// whole overlay in, from 0.6 over 1.06 to 1.
std::shared_ptr<Engine::AnimatorController> ResultOverlay() {
    auto show = Clip("OverlayShow", 0.3f);
    Scale(*show, "", AnimationCurve({Keyframe(0, 0.6f), Keyframe(0.2f, 1.06f), Keyframe(0.3f, 1)}));
    auto place = Clip("OverlayPlace", 0.3f);
    // Keeps the overlay at full size while only the place group pops in; if Show were left before
    // its end, the overlay could otherwise stay at a size between its keys.
    Scale(*place, "", AnimationCurve::Constant(0, 0.3f, 1));
    Scale(*place, "GRP_Place", AnimationCurve({Keyframe(0, 0), Keyframe(0.2f, 1.2f), Keyframe(0.3f, 1)}));

    auto controller = std::make_shared<Engine::AnimatorController>("ResultOverlay");
    controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
    auto& layer = controller->AddLayer("Base Layer");
    using Engine::AnimatorConditionMode;
    layer.AddState("Show", show)
        .AddTransition("Place")
        .AddCondition(AnimatorConditionMode::Equals, 2, "state");
    layer.AddState("Place", place)
        .AddTransition("Show")
        .AddCondition(AnimatorConditionMode::NotEqual, 2, "state");
    return controller;
}

}  // namespace Tovak::BingoClient::CardClips
