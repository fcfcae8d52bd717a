/*
 * Wraps IconFlightTween so that a subscriber to Animate gets one arrival, whether the icon flew,
 * failed or had nothing to fly to. The tween is looked up in OnCreate, and _animationDisposable
 * keeps the latest flight so that a new one or the component's destruction can end it.
 */
#include "framework/flyingtokens/IconFlightStaticAnimation.h"

#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Framework {

// The tween is left out, as OnCreate finds the one on the copy's own object.
IconFlightStaticAnimation::IconFlightStaticAnimation(const IconFlightStaticAnimation& other)
    : Engine::Component(other),
      _targetTransform(other._targetTransform),
      _duration(other._duration),
      _follow(other._follow) {}

IconFlightStaticAnimation::~IconFlightStaticAnimation() {
    _animationDisposable.Get().Dispose();
}

void IconFlightStaticAnimation::OnCreate() {
    _iconFlightTween = Object().GetComponent<IconFlightTween>();
}

Rx::Observable<Rx::Unit> IconFlightStaticAnimation::Animate() {
    Engine::Ref<IconFlightStaticAnimation> self(this);
    return Rx::Observable<>::Create<Rx::Unit>([self](const Rx::Observer<Rx::Unit>& observer) {
        auto arrive = [observer] {
            observer.OnNext(Rx::Unit());
            observer.OnCompleted();
        };
        if (!self || !self->_iconFlightTween || !self->_targetTransform) {
            arrive();
            return Rx::Disposable();
        }
        // Ending the earlier flight puts the icon back at its captured place; without that the new
        // flight would capture a point in mid-air as its start.
        self->_animationDisposable.Get().Dispose();
        IconFlightTween& flight = *self->_iconFlightTween;
        // Following re-reads the target's position during the flight; otherwise it is read once,
        // here.
        Rx::Observable<Rx::Unit> flying =
            self->_follow
                ? flight.AnimateTo(*self->_targetTransform, self->_duration, true)
                : flight.AnimateTo(self->_targetTransform->Position(), self->_duration, true, true, false);
        Rx::Disposable running = flying.Subscribe([arrive](const Rx::Unit&) { arrive(); },
                                                  [arrive](std::exception_ptr error) {
                                                      Log::Error(error);
                                                      arrive();
                                                  },
                                                  [] {});
        self->_animationDisposable.Get() = running;
        return running;
    });
}

}  // namespace Tovak::Framework
