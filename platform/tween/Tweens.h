#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/Tweener.h"

// Tweens: values that change over time, on the installed frame loop, main thread only.
//
// How a tween plays:
// - It is made running and takes its first step in the next FramePhase::Tweens (in the same frame when
//   made before that phase), advancing by the time on its clock since it was made, times its time scale;
//   then by each frame's time. Tweens step in the order they were made.
// - It waits its delay, then starts: it reads its start value (so a tween starts from wherever the
//   things before it left its target) and plays its loops. A duration of 0 or less sets the end value at
//   its first step and completes there.
// - It completes at the end of its last loop and so ends. It also ends when killed, when its target is
//   destroyed (found at its next step, before it touches the target: it is killed, so its kill callback
//   runs, and completion is never reported), when its getter or setter throws (reported on the console,
//   then killed), or when its frame loop ends (without callbacks).
// - A callback that throws is reported on the console and the tween goes on.
//
// The order of the callbacks within one step of a tween:
//   OnStart (once, at its first step after the delay, before anything is set)
//   -> its value set -> OnUpdate -> OnStepComplete (for each loop that ended in the step)
//   -> OnComplete (its last loop ended) -> OnKill (it ended: completed or killed)
//   -> its WaitForCompletion task and OnCompleteAsObservable stream.
// A sequence's step: OnStart of the sequence -> its content in time order (each tween's own callbacks
// as above, but for OnKill, and the sequence's callbacks, each at its time) -> OnUpdate, OnStepComplete,
// OnComplete of the sequence -> when it ends, OnKill of each tween in it (in the order of their places),
// then its own OnKill -> its task and stream. A tween in a sequence completes once each time the
// sequence plays through it.
//
// Kill stops a tween where it is (OnKill, no completion); Kill(true) and Complete jump to the end first,
// running every callback of the way.

namespace Tovak::Tween {

namespace Detail {
Tweener MakeValueTween(std::function<float()> getter, std::function<void(float)> setter, float end,
                       float duration);
Tweener MakeValueTween(std::function<int()> getter, std::function<void(int)> setter, int end, float duration);
Tweener MakeValueTween(std::function<std::int64_t()> getter, std::function<void(std::int64_t)> setter,
                       std::int64_t end, float duration);
Tweener MakeValueTween(std::function<Engine::Vector2()> getter, std::function<void(Engine::Vector2)> setter,
                       Engine::Vector2 end, float duration);
Tweener MakeValueTween(std::function<Engine::Vector3()> getter, std::function<void(Engine::Vector3)> setter,
                       Engine::Vector3 end, float duration);
Tweener MakeValueTween(std::function<Engine::Color()> getter, std::function<void(Engine::Color)> setter,
                       Engine::Color end, float duration);

template <class T>
inline constexpr bool IsTweenable = std::is_same_v<T, float> || std::is_same_v<T, int> ||
                                    std::is_same_v<T, std::int64_t> || std::is_same_v<T, Engine::Vector2> ||
                                    std::is_same_v<T, Engine::Vector3> || std::is_same_v<T, Engine::Color>;
}  // namespace Detail

// A tween of whatever the getter reads and the setter writes, from its value at the start to endValue
// over `duration` seconds: a float, an int or a 64-bit int (rounded to the nearest, halves away from 0:
// a count-up whose setter is its per-step callback), a Vector2, a Vector3 or a Color. The type is the
// getter's. Give it a target (SetTarget) to end it with its object and to find it by target.
template <class TGetter, class TSetter>
Tweener To(TGetter getter, TSetter setter, std::decay_t<std::invoke_result_t<TGetter&>> endValue,
           float duration) {
    using T = std::decay_t<std::invoke_result_t<TGetter&>>;
    static_assert(Detail::IsTweenable<T>, "Tweens go over float, int, int64_t, Vector2, Vector3 and Color");
    return Detail::MakeValueTween(std::function<T()>(std::move(getter)),
                                  std::function<void(T)>(std::move(setter)), endValue, duration);
}

// A tween of a value of its own, from `from` to `to`, handed to onValue at each step.
template <class T>
Tweener Value(T from, std::type_identity_t<T> to, float duration,
              std::function<void(std::type_identity_t<T>)> onValue) {
    static_assert(Detail::IsTweenable<T>, "Tweens go over float, int, int64_t, Vector2, Vector3 and Color");
    auto current = std::make_shared<T>(from);
    return Detail::MakeValueTween(std::function<T()>([current] { return *current; }),
                                  std::function<void(T)>([current, onValue = std::move(onValue)](T value) {
                                      *current = value;
                                      if (onValue) {
                                          onValue(value);
                                      }
                                  }),
                                  to, duration);
}

// A punch of a vector value: pushed by `punch` from its start, swinging back and forth `vibrato` times
// as it dies away, the swings back scaled by elasticity (0 to 1), ending where it began.
Tweener Punch(std::function<Engine::Vector3()> getter, std::function<void(Engine::Vector3)> setter,
              Engine::Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
// A shake of a vector value: `vibrato` random offsets of up to `strength` on each axis, each roughly
// opposite the one before (off by up to `randomness` degrees), shrinking to nothing with fadeOut, whole
// units with snapping, ending where it began. The offsets are drawn from Core::Random::Shared() when the
// tween is made, so a seeded generator repeats a shake.
Tweener Shake(std::function<Engine::Vector3()> getter, std::function<void(Engine::Vector3)> setter,
              float duration, Engine::Vector3 strength, int vibrato = 10, float randomness = 90,
              bool snapping = false, bool fadeOut = true);

// The running tweens (not those inside sequences) whose target is the given one: killed (completed first
// when asked), completed, or looked for. The counts are of the tweens found.
int Kill(const TweenTarget& target, bool complete = false);
int Complete(const TweenTarget& target);
bool IsTweening(const TweenTarget& target);
// Every running tween of the installed frame loop.
int KillAll(bool complete = false);

}  // namespace Tovak::Tween
