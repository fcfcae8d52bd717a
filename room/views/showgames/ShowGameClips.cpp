/*
 * Builds animator controllers in code for the show-game panel and for a wedge. Each controller
 * gets two on/off switches from Toggle, and each switch has a layer of its own, so the panel can
 * stay in while the backdrop goes. The clips animate the scale or the active flag of objects named
 * by path, with one clip for each side of a switch.
 */
#include "room/views/showgames/ShowGameClips.h"

#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/AnimationCurve.h"

namespace Tovak::Application::Views::ShowGameClips {
namespace {

using Engine::AnimationCurve;
using Engine::AnimatorConditionMode;
using Engine::Keyframe;

constexpr float PopSeconds = 0.35f;

// Gives x and y the same curve and leaves z alone.
void Scale(Engine::AnimationClip& clip, const std::string& path, const AnimationCurve& curve) {
    for (const char* axis : {"x", "y"}) {
        clip.SetCurve(path, std::string("localScale.") + axis, curve);
    }
}

std::shared_ptr<Engine::AnimationClip> Clip(const char* name) { return std::make_shared<Engine::AnimationClip>(name); }

// A layer of two states that the bool parameter moves between, each through its own clip.
void Toggle(Engine::AnimatorController& controller, const char* parameter, std::shared_ptr<Engine::AnimationClip> off,
            std::shared_ptr<Engine::AnimationClip> on) {
    controller.AddParameter(parameter, Engine::AnimatorControllerParameterType::Bool);
    auto& layer = controller.AddLayer(parameter);
    layer.AddState("Off", std::move(off)).AddTransition("On").AddCondition(AnimatorConditionMode::If, 0, parameter);
    layer.AddState("On", std::move(on)).AddTransition("Off").AddCondition(AnimatorConditionMode::IfNot, 0, parameter);
}

}  // namespace

std::shared_ptr<Engine::AnimatorController> ShowController(const std::string& panelPath,
                                                           const std::string& backdropPath) {
    auto controller = std::make_shared<Engine::AnimatorController>("ShowGame");
    auto hidden = Clip("Hidden");
    Scale(*hidden, panelPath, AnimationCurve({Keyframe(0, 1), Keyframe(PopSeconds, 0)}));
    auto shown = Clip("Shown");
    // Grows from 0.3 past full size to 1.06 at 0.22 s and settles at 1 at 0.35 s, which gives the
    // pop.
    Scale(*shown, panelPath, AnimationCurve({Keyframe(0, 0.3f), Keyframe(0.22f, 1.06f), Keyframe(PopSeconds, 1)}));
    // The two parameter names have to equal AShowGameView's ShowParameter and BackdropParameter,
    // through which the view sets them.
    Toggle(*controller, "show", hidden, shown);
    auto dark = Clip("BackdropOff");
    dark->SetCurve(backdropPath, "active", AnimationCurve::Constant(0, 0.05f, 0));
    auto dim = Clip("BackdropOn");
    dim->SetCurve(backdropPath, "active", AnimationCurve::Constant(0, 0.05f, 1));
    Toggle(*controller, "backdrop", dark, dim);
    return controller;
}

std::shared_ptr<Engine::AnimatorController> WedgeController(const std::string& glowPath) {
    auto controller = std::make_shared<Engine::AnimatorController>("Wedge");
    auto hidden = Clip("WedgeHidden");
    // Hidden here means held at 0.6, not 0. That is also the first key of the grow clip, so the
    // growth starts without a jump.
    Scale(*hidden, "", AnimationCurve::Constant(0, 0.05f, 0.6f));
    auto shown = Clip("WedgeShown");
    Scale(*shown, "", AnimationCurve({Keyframe(0, 0.6f), Keyframe(0.3f, 1)}));
    Toggle(*controller, "show", hidden, shown);
    auto idle = Clip("WedgeIdle");
    idle->SetCurve(glowPath, "active", AnimationCurve::Constant(0, 0.05f, 0));
    auto win = Clip("WedgeWin");
    // Switches the glow between on and off every 0.2 s and ends on 1, so the last key leaves it
    // lit.
    win->SetCurve(glowPath, "active", AnimationCurve({Keyframe(0, 1), Keyframe(0.2f, 0), Keyframe(0.4f, 1),
                                                      Keyframe(0.6f, 0), Keyframe(0.8f, 1)}));
    Toggle(*controller, "win", idle, win);
    return controller;
}

}  // namespace Tovak::Application::Views::ShowGameClips
