/*
 * Makes tweens and finds them again. Value tweens, punches and shakes are each built as a tween
 * core and go through Launch, which sets the duration, adds the core to the current Manager and
 * returns a handle to it. Kill, Complete, IsTweening and KillAll go the other way: Roots gathers
 * the matching root tweens from the Manager, and the call then works on that list. Tweens are
 * matched by the target in their settings, read at the time of the call, so a target set after
 * launch counts as well.
 */
#include "platform/tween/Tweens.h"

#include <utility>
#include <vector>

#include "platform/core/Random.h"
#include "platform/tween/Detail/Launch.h"
#include "platform/tween/Detail/Manager.h"
#include "platform/tween/Detail/OffsetTween.h"
#include "platform/tween/Detail/Oscillation.h"
#include "platform/tween/Detail/ValueTween.h"

namespace Tovak::Tween {

using Engine::Vector3;

namespace Detail {

namespace {

// The overloads below have fixed types and meet here, so ValueTween is instantiated in this source
// for the tweenable types and callers of Tweens.h do not need its definition.
template <class T>
Tweener MakeTyped(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    return Launch(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end), duration);
}

// Every root tween that `match` accepts, gathered first so that what the visit runs cannot change the
// list it walks.
std::vector<std::shared_ptr<TweenCore>> Roots(const std::function<bool(const TweenCore&)>& match) {
    std::vector<std::shared_ptr<TweenCore>> found;
    Manager::Current().ForEachRoot([&](const std::shared_ptr<TweenCore>& tween) {
        if (match(*tween)) {
            found.push_back(tween);
        }
    });
    return found;
}

// Asks IsKilled as each tween's turn comes, since the callbacks of an earlier one may have ended a
// later one. If the first of two tweens kills the second in its kill callback, the count is 1.
int KillEach(const std::vector<std::shared_ptr<TweenCore>>& tweens, bool complete) {
    int count = 0;
    for (const auto& tween : tweens) {
        if (!tween->IsKilled()) {
            ++count;
            if (complete) {
                tween->Complete();
            }
            tween->Kill();
        }
    }
    return count;
}

}  // namespace

Tweener MakeValueTween(std::function<float()> getter, std::function<void(float)> setter, float end,
                       float duration) {
    return MakeTyped(std::move(getter), std::move(setter), end, duration);
}
Tweener MakeValueTween(std::function<int()> getter, std::function<void(int)> setter, int end,
                       float duration) {
    return MakeTyped(std::move(getter), std::move(setter), end, duration);
}
Tweener MakeValueTween(std::function<std::int64_t()> getter, std::function<void(std::int64_t)> setter,
                       std::int64_t end, float duration) {
    return MakeTyped(std::move(getter), std::move(setter), end, duration);
}
Tweener MakeValueTween(std::function<Engine::Vector2()> getter, std::function<void(Engine::Vector2)> setter,
                       Engine::Vector2 end, float duration) {
    return MakeTyped(std::move(getter), std::move(setter), end, duration);
}
Tweener MakeValueTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                       float duration) {
    return MakeTyped(std::move(getter), std::move(setter), end, duration);
}
Tweener MakeValueTween(std::function<Engine::Color()> getter, std::function<void(Engine::Color)> setter,
                       Engine::Color end, float duration) {
    return MakeTyped(std::move(getter), std::move(setter), end, duration);
}

Tweener Launch(std::shared_ptr<TweenCore> core, float duration) {
    core->settings.duration = duration;
    // The core is added while the pointer still holds it; the move into the handle below empties
    // it.
    Manager::Current().Add(core);
    return Tweener(std::move(core));
}

}  // namespace Detail

Tweener Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
              float duration, int vibrato, float elasticity) {
    // The settings are captured by value because the lambda is kept by the tween and called long
    // after this function has returned.
    auto offset = [punch, vibrato, elasticity](float t) {
        return Detail::PunchOffset(punch, vibrato, elasticity, t);
    };
    return Detail::Launch(std::make_shared<Detail::OffsetTween>(std::move(getter), std::move(setter), offset,
                                                                punch.Magnitude(), false),
                          duration);
}

Tweener Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
              Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut) {
    // The random stops are drawn once, here, and moved into the lambda. Each evaluation then reads
    // the same stops, so the offset depends on t alone.
    auto stops = Detail::ShakeStops(strength, vibrato, randomness, fadeOut, Core::Random::Shared());
    auto offset = [stops = std::move(stops)](float t) { return Detail::ShakeOffset(stops, t); };
    return Detail::Launch(std::make_shared<Detail::OffsetTween>(std::move(getter), std::move(setter), offset,
                                                                strength.Magnitude(), snapping),
                          duration);
}

int Kill(const TweenTarget& target, bool complete) {
    // Targets compare by key only, so an unset one would equal the null key of each tween made
    // without a target and end them all.
    if (!target.IsSet()) {
        return 0;
    }
    return Detail::KillEach(
        Detail::Roots([&](const Detail::TweenCore& tween) { return tween.settings.target == target; }),
        complete);
}

int Complete(const TweenTarget& target) {
    if (!target.IsSet()) {
        return 0;
    }
    const auto tweens =
        Detail::Roots([&](const Detail::TweenCore& tween) { return tween.settings.target == target; });
    int count = 0;
    for (const auto& tween : tweens) {
        // Checked at its turn, as a callback run by an earlier Complete may have killed this one;
        // such a tween is not counted.
        if (!tween->IsKilled()) {
            ++count;
            tween->Complete();
        }
    }
    return count;
}

bool IsTweening(const TweenTarget& target) {
    return target.IsSet() && !Detail::Roots([&](const Detail::TweenCore& tween) {
                                  return tween.settings.target == target;
                              }).empty();
}

// Accepts tweens with no target too, which Kill cannot reach.
int KillAll(bool complete) {
    return Detail::KillEach(Detail::Roots([](const Detail::TweenCore&) { return true; }), complete);
}

}  // namespace Tovak::Tween
