/*
 * Drives a next-round display from one Rx chain kept in countdown_. Show picks the starting number
 * and replaces the chain; each tick then lowers _seconds, prints it and fires the animator
 * trigger. Animator, label and arrow are optional, since each is tested before use. The chain is
 * disposed on OnDestroy and again in the destructor.
 */
#include "mocks/scenes/prototype/TechArt_NextRoundUpdater.h"

#include <cstdint>
#include <string>

#include "platform/core/Random.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/Transform.h"
#include "platform/rx/Observable.h"

namespace Tovak::Mock {

// A copy gets the references and the current number but no running countdown: the original's chain
// holds a self that points at the original.
TechArt_NextRoundUpdater::TechArt_NextRoundUpdater(const TechArt_NextRoundUpdater& other)
    : Engine::Component(other),
      _animator(other._animator),
      _text(other._text),
      _arrow(other._arrow),
      _seconds(other._seconds) {}

TechArt_NextRoundUpdater::~TechArt_NextRoundUpdater() {
    countdown_.Get().Dispose();
}

void TechArt_NextRoundUpdater::OnDestroy() {
    countdown_.Get().Dispose();
}

void TechArt_NextRoundUpdater::Fire(const char* trigger) {
    if (_animator) {
        _animator->SetTrigger(trigger);
    }
}

void TechArt_NextRoundUpdater::ShowNumber() {
    if (_text) {
        _text->SetText(std::to_string(_seconds));
    }
}

void TechArt_NextRoundUpdater::Show() {
    _seconds = Core::Random::Shared().Next(10, 23);
    ShowNumber();
    Fire("appear");
    Engine::Ref<TechArt_NextRoundUpdater> self(this);
    // The old chain has to stop first: two chains would both lower the same _seconds and the
    // number would fall twice a second.
    countdown_.Get().Dispose();
    // TakeWhile tests self and the number before Do lowers it, so Do may use self unchecked.
    // Starting from 10, the tenth tick brings 0, Where lets that tick alone through, and
    // "disappear" fires at about 10.8 s.
    countdown_.Get() = Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(1))
                           .TakeWhile([self](std::int64_t) { return self && self->_seconds > 0; })
                           .Do([self](std::int64_t) {
                               --self->_seconds;
                               self->ShowNumber();
                               self->Fire("update");
                               if (self->_arrow) {
                                   Engine::Vector3 angles = self->_arrow->LocalEulerAngles();
                                   angles.z -= 20;
                                   self->_arrow->SetLocalEulerAngles(angles);
                               }
                           })
                           .Where([self](std::int64_t) { return self && self->_seconds <= 0; })
                           .Take(1)
                           .Delay(Core::TimeSpan::FromSeconds(0.8))
                           .Subscribe([self](std::int64_t) {
                               if (self) {
                                   self->Fire("disappear");
                               }
                           });
}

}  // namespace Tovak::Mock
