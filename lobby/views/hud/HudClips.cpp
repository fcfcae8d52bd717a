/*
 * Builds the HUD's animations in code: scale curves for the counters' pulse and for things that
 * pop in and out, and a rotation for the locked shake. Both controller functions use AddPopLayer
 * for their hidden and shown looks, and each call makes its own clips and controller. The shake
 * needs no controller, but its caller has to play it.
 */
#include "lobby/views/hud/HudClips.h"

#include <memory>
#include <string>

#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views::HudClips {

namespace {

// The z scale is left alone; an empty path scales the object that carries the animator.
void Scale(Engine::AnimationClip& clip, const std::string& path, const Engine::AnimationCurve& curve) {
    for (const char* axis : {"x", "y"}) {
        clip.SetCurve(path, std::string("localScale.") + axis, curve);
    }
}

struct Condition {
    Engine::AnimatorConditionMode mode;
    float threshold;
};

// The object at `path` shrunk to nothing in "Hidden", popped in and kept at full size in "Shown", moving
// between them as `parameter` meets `show` or `hide`.
void AddPopLayer(Engine::AnimatorControllerLayer& layer, const std::string& path,
                 const std::string& clipPrefix, const std::string& parameter, Condition show,
                 Condition hide) {
    using Engine::AnimationCurve;
    using Engine::Keyframe;
    auto hidden = std::make_shared<Engine::AnimationClip>(clipPrefix + "Hidden");
    Scale(*hidden, path, AnimationCurve::Constant(0, 0.2f, 0));
    auto shown = std::make_shared<Engine::AnimationClip>(clipPrefix + "Shown");
    // Grows past full size to 1.1 at 0.15 s, then settles at 1 by 0.25 s.
    Scale(*shown, path, AnimationCurve({Keyframe(0, 0), Keyframe(0.15f, 1.1f), Keyframe(0.25f, 1)}));
    // Added first, so the layer starts here and the object stays at zero scale until the show
    // condition is met.
    layer.AddState("Hidden", hidden)
        .AddTransition("Shown")
        .AddCondition(show.mode, show.threshold, parameter);
    layer.AddState("Shown", shown).AddTransition("Hidden").AddCondition(hide.mode, hide.threshold, parameter);
}

}  // namespace

std::shared_ptr<Engine::AnimatorController> CounterController(const std::string& bannerPath) {
    using Engine::AnimationCurve;
    using Engine::AnimatorConditionMode;
    using Engine::Keyframe;
    auto pulse = std::make_shared<Engine::AnimationClip>("Pulse");
    // Begins and ends at 1, the scale "Idle" holds, so going in and out causes no jump.
    Scale(*pulse, "", AnimationCurve({Keyframe(0, 1), Keyframe(0.05f, 1.12f), Keyframe(0.1f, 1)}));
    // The pulse may leave for "Idle" on a frame that passes its end unsampled (a slow frame at start-up);
    // "Idle" holds the counter at its own size, so it never stays swollen.
    auto rest = std::make_shared<Engine::AnimationClip>("Rest");
    Scale(*rest, "", AnimationCurve::Constant(0, 0.1f, 1));
    auto controller = std::make_shared<Engine::AnimatorController>("Counter");
    controller->AddParameter("Update", Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Idle", rest).AddTransition("Pulse").AddCondition(AnimatorConditionMode::If, 0, "Update");
    auto& pulsing = layer.AddState("Pulse", pulse);
    // A trigger that comes during a pulse starts it over, so a second token landing within 0.1 s
    // still shows.
    pulsing.AddTransition("Pulse").AddCondition(AnimatorConditionMode::If, 0, "Update");
    // Exit time is a share of the clip's length, so 1 is its end, 0.1 s in.
    pulsing.AddTransition("Idle").SetExitTime(1);
    if (bannerPath.empty()) {
        return controller;
    }
    controller->AddParameter("Free", Engine::AnimatorControllerParameterType::Bool);
    // A layer of its own lets the banner pop while the counter pulses; the two scale different
    // objects.
    AddPopLayer(controller->AddLayer("Free"), bannerPath, "Banner", "Free", {AnimatorConditionMode::If, 0},
                {AnimatorConditionMode::IfNot, 0});
    return controller;
}

std::shared_ptr<Engine::AnimatorController> IconStateController() {
    using Engine::AnimatorConditionMode;
    auto controller = std::make_shared<Engine::AnimatorController>("HudIcon");
    controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
    // The conditions are exact opposites, so every value but 1 hides the icon, not just 0.
    AddPopLayer(controller->AddLayer("Base Layer"), "", "Icon", "state", {AnimatorConditionMode::Equals, 1},
                {AnimatorConditionMode::NotEqual, 1});
    return controller;
}

Engine::Animation& AddLockedShake(Engine::SceneObject& object) {
    using Engine::Keyframe;
    auto shake = std::make_shared<Engine::AnimationClip>("Locked");
    // Degrees about z: swings to 12, -12 and 8, then ends at 0 after 0.32 s, leaving the object
    // upright.
    shake->SetCurve("", "localEulerAngles.z",
                    Engine::AnimationCurve({Keyframe(0, 0), Keyframe(0.08f, 12), Keyframe(0.16f, -12),
                                            Keyframe(0.24f, 8), Keyframe(0.32f, 0)}));
    auto& animation = object.AddComponent<Engine::Animation>();
    animation.AddClip(shake);
    animation.SetClip(shake);
    animation.SetPlayAutomatically(false);
    return animation;
}

}  // namespace Tovak::Application::Views::HudClips
