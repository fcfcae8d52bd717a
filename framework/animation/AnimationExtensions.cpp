/*
 * Plays, finishes and stops single states of an animation, either at once or as streams that emit
 * one value when the state is done. The streams keep a reference to the animation and the state's
 * name rather than a state pointer, and look the state up again after each wait. Nothing is
 * touched until a stream is subscribed to. A looped PlayState emits after its first pass and
 * leaves the state running; StopState is the counterpart that ends it on a loop boundary.
 */
#include "framework/animation/AnimationExtensions.h"

#include <cmath>
#include <memory>
#include <string>

#include "framework/rx/ObservableUtils.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationState.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Framework {
namespace {

// The state by name, looked up again after every wait: the animation may have lost it or gone.
Engine::AnimationState* Find(const Engine::Ref<Engine::Animation>& animation, const std::string& name) {
    return animation ? animation->State(name) : nullptr;
}

Rx::Observable<Rx::Unit> AtOnce() {
    return Rx::Observable<>::ReturnUnit();
}

// One value after one frame and then the seconds of game time.
Rx::Observable<Rx::Unit> AfterFrameAnd(double seconds) {
    return Rx::Observable<>::NextFrame().SelectMany([seconds](const Rx::Unit&) {
        return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(seconds)).AsUnitObservable();
    });
}

}  // namespace

void AnimationExtensions::ForceForwardState(Engine::Animation& animation, Engine::AnimationState& state,
                                            bool reverse) {
    state.SetSpeed(reverse ? -1.0f : 1.0f);
    state.SetNormalizedTime(reverse ? 0.0f : 1.0f);
    state.SetWeight(1);
    // The state is enabled at full weight only around Sample, which puts the pose on the object;
    // disabling it afterwards keeps it from playing on.
    state.SetEnabled(true);
    animation.Sample();
    state.SetEnabled(false);
}

void AnimationExtensions::ForceForwardState(Engine::Animation& animation, std::string_view state,
                                            bool reverse) {
    // A name the animation does not have leaves everything as it was.
    if (Engine::AnimationState* found = animation.State(state)) {
        ForceForwardState(animation, *found, reverse);
    }
}

Rx::Observable<Rx::Unit> AnimationExtensions::PlayState(Engine::Animation* animation,
                                                        Engine::AnimationState* state, bool reverse,
                                                        bool looped) {
    if (!animation || !state) {
        return AtOnce();
    }
    return PlayState(animation, state->Name(), reverse, looped);
}

Rx::Observable<Rx::Unit> AnimationExtensions::PlayState(Engine::Animation* animation, std::string_view state,
                                                        bool reverse, bool looped) {
    Engine::Ref<Engine::Animation> held(animation);
    // The subscription can come after the caller's text is gone, so the lambda needs its own copy.
    std::string name(state);
    return LogError(Rx::Observable<>::Create<Rx::Unit>(
        [held, name, reverse, looped](const Rx::Observer<Rx::Unit>& observer) {
            Engine::AnimationState* playing = Find(held, name);
            if (!playing) {
                observer.OnNext(Rx::Unit());
                observer.OnCompleted();
                return Rx::Disposable();
            }
            // Reversed play runs from normalized time 1 down to 0 at speed -1, so either direction
            // takes the clip's length.
            playing->SetSpeed(reverse ? -1.0f : 1.0f);
            playing->SetNormalizedTime(reverse ? 1.0f : 0.0f);
            playing->SetWeight(1);
            playing->SetEnabled(true);

            // Shared by the wait and the disposer. Disposal may follow a normal end, and must not
            // then jump or disable a state that has since been started again.
            auto finished = std::make_shared<bool>(false);
            auto end = [held, name, looped] {
                if (Engine::AnimationState* ended = Find(held, name); ended && !looped) {
                    ended->SetEnabled(false);
                }
            };
            Rx::Disposable wait =
                AfterFrameAnd(playing->Length()).Subscribe([observer, finished, end](const Rx::Unit&) {
                    *finished = true;
                    // The state is disabled before the value goes out, so a subscriber that
                    // replays it from its handler does not have it switched off again.
                    end();
                    observer.OnNext(Rx::Unit());
                    observer.OnCompleted();
                });
            return Rx::Disposable::Create([wait, finished, end, held, name, reverse] {
                wait.Dispose();
                if (*finished) {
                    return;
                }
                // Cancelled early: the end frame has to be sampled before end() disables the
                // state. A looped state jumps too but stays enabled.
                if (Engine::AnimationState* cut = Find(held, name)) {
                    cut->SetNormalizedTime(reverse ? 0.0f : 1.0f);
                    held->Sample();
                }
                end();
            });
        }));
}

Rx::Observable<Rx::Unit> AnimationExtensions::StopState(Engine::Animation* animation,
                                                        Engine::AnimationState* state) {
    if (!animation || !state) {
        return AtOnce();
    }
    return StopState(animation, state->Name());
}

Rx::Observable<Rx::Unit> AnimationExtensions::StopState(Engine::Animation* animation,
                                                        std::string_view state) {
    Engine::Ref<Engine::Animation> held(animation);
    std::string name(state);
    // Deferred so that the remaining time is worked out from the state's position at subscription,
    // not at the call.
    return LogError(Rx::Observable<>::Defer([held, name]() -> Rx::Observable<Rx::Unit> {
        Engine::AnimationState* looping = Find(held, name);
        if (!looping) {
            return AtOnce();
        }
        const double length = looping->Length();
        // With a length of 2 and a time of 5, fmod gives 1 and the wait is 1 second. A zero length
        // skips fmod, which would give NaN, and waits 0.
        const double rest = length > 0 ? length - std::fmod(static_cast<double>(looping->Time()), length) : 0;
        return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(rest))
            .AsUnitObservable()
            .Do([held, name](const Rx::Unit&) {
                // Runs before the value reaches the subscriber. Cancelling during the wait never
                // gets here, so the state goes on looping.
                if (Engine::AnimationState* stopped = Find(held, name)) {
                    stopped->SetEnabled(false);
                }
            });
    }));
}

}  // namespace Tovak::Framework
