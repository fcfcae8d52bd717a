/*
 * Builds the booster meter's animator controller and the clip of a token landing. One table lists
 * the meter's states with their names and captions; Meter turns each row into a clip and a layer
 * state reached by the enum's number, so the table, the enum and the scene's object names must
 * agree. Each clip sets the captions, button, bars and icon in full, so the meter looks right
 * whichever state it came from.
 */
#include "bingo/views/boosters/BoostersClips.h"

#include <string>
#include <utility>
#include <vector>

#include "bingo/contracts/views/BoosterMeterViewState.h"
#include "bingo/views/ClipKit.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Color.h"

namespace Tovak::BingoClient::BoostersClips {

namespace {

using ClipKit::Active;
using ClipKit::Clip;
using ClipKit::Scale;
using ClipKit::Tint;
using Engine::AnimationCurve;
using Engine::Keyframe;
using State = BoosterMeterViewState;

// The caption is the name of a child of GRP_Content; an empty string means the state shows no
// caption.
struct Look {
    State state;
    const char* name;
    const char* caption;
};

// Every state and its caption object.
const std::vector<Look>& Looks() {
    static const std::vector<Look> looks{
        {State::Hidden, "Hidden", ""},
        {State::BoosterApplied, "BoosterApplied", "TXT_Applied"},
        {State::Active, "Active", "TXT_Filling"},
        {State::BoosterAvailable, "BoosterAvailable", ""},
        {State::NotEnoughBoosters, "NotEnoughBoosters", "TXT_NoBoosters"},
        {State::Cooldown, "Cooldown", "TXT_Cooldown"},
        {State::BoosterNotAvailable, "BoosterNotAvailable", "TXT_NotAvailable"},
        {State::NoFreeSpace, "NoFreeSpace", "TXT_NoFreeSpace"},
    };
    return looks;
}

// Content must stay above Tank: globals in one source file are initialised in order, and Tank is
// built from Content.
const std::string Content = "GRP_Content";
const std::string Tank = Content + "/GRP_Tank";

std::shared_ptr<Engine::AnimationClip> StateClip(const Look& look) {
    const bool available = look.state == State::BoosterAvailable;
    auto clip = Clip(std::string("Meter") + look.name, available ? 1.0f : 0.3f);
    // Hidden slides the meter down by 4.2 units in 0.3 s; the other states settle it upwards from
    // -0.25 to 0 in half that time.
    if (look.state == State::Hidden) {
        clip->SetCurve(Content, "localPosition.y", AnimationCurve::EaseInOut(0, 0, 0.3f, -4.2f));
    } else {
        clip->SetCurve(Content, "localPosition.y", AnimationCurve::EaseInOut(0, -0.25f, 0.15f, 0));
    }
    // Turns on the state's own caption and turns the rest off: for Cooldown, TXT_Cooldown alone is
    // active. The names are compared as pointers, which holds because look is itself a row of
    // Looks(); a Look built elsewhere might match nothing.
    for (const Look& other : Looks()) {
        if (*other.caption != '\0') {
            Active(*clip, Content + "/" + other.caption, other.caption == look.caption);
        }
    }
    Active(*clip, Content + "/BTN_Apply", look.state == State::BoosterAvailable);
    Active(*clip, Tank + "/IMG_Glow", available);
    Active(*clip, Tank + "/IMG_ProgressBar", look.state != State::Cooldown);
    Active(*clip, Tank + "/IMG_CooldownBar", look.state == State::Cooldown);
    // Full white when the booster can be used, greyed but nearly opaque in Cooldown, and faint at
    // 0.35 alpha in the remaining states.
    const Engine::Color icon = look.state == State::BoosterAvailable ? Engine::Color::White()
                               : look.state == State::Cooldown       ? Engine::Color(0.62f, 0.62f, 0.7f, 0.9f)
                                                                     : Engine::Color(1, 1, 1, 0.35f);
    Tint(*clip, Tank + "/IMG_Icon", icon);
    // The pulse loops once a second, and its first and last keys are equal, so the loop shows no
    // jump.
    if (available) {
        clip->SetWrapMode(Engine::WrapMode::Loop);
        Scale(*clip, Tank + "/IMG_Glow",
              AnimationCurve({Keyframe(0, 1.02f), Keyframe(0.5f, 1.16f), Keyframe(1, 1.02f)}));
        Scale(*clip, Tank + "/IMG_Icon",
              AnimationCurve({Keyframe(0, 1), Keyframe(0.5f, 1.08f), Keyframe(1, 1)}));
    } else {
        // Holds the icon at scale 1, since leaving BoosterAvailable in mid-pulse could otherwise
        // keep it at up to 1.08.
        Scale(*clip, Tank + "/IMG_Icon", AnimationCurve::Constant(0, clip->Length(), 1));
    }
    return clip;
}

}  // namespace

std::shared_ptr<Engine::AnimatorController> Meter() {
    auto controller = ClipKit::StateController("BoosterMeter", static_cast<float>(State::Hidden));
    controller->AddParameter("progress", Engine::AnimatorControllerParameterType::Bool);
    auto& layer = controller->AddLayer("Base Layer");
    for (const Look& look : Looks()) {
        layer.AddState(look.name, StateClip(look));
        // The enum's number is the "state" value that selects this look, so renumbering the enum
        // needs no change here.
        ClipKit::AddStateOn(layer, look.name, static_cast<int>(look.state));
    }
    layer.SetDefaultState("Hidden");
    return controller;
}

// The token swells to 1.35 at 0.12 s and shrinks to 0.55 by 0.5 s. Its icon stays opaque until
// 0.35 s, then fades out over the last 0.15 s, so it vanishes while still shrinking.
std::shared_ptr<Engine::AnimationClip> TokenLanding() {
    auto clip = Clip("BoosterTokenLanding", 0.5f);
    Scale(*clip, "",
          AnimationCurve(
              {Keyframe(0, 1), Keyframe(0.12f, 1.35f), Keyframe(0.3f, 0.9f), Keyframe(0.5f, 0.55f)}));
    clip->SetCurve("IMG_Icon", "color.a",
                   AnimationCurve({Keyframe(0, 1), Keyframe(0.35f, 1), Keyframe(0.5f, 0)}));
    return clip;
}

}  // namespace Tovak::BingoClient::BoostersClips
