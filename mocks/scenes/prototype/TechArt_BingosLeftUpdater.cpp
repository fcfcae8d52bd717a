/*
 * Keeps a count and turns each change into an animator trigger; the text follows only when
 * UpdateLabels is called.
 */
#include "mocks/scenes/prototype/TechArt_BingosLeftUpdater.h"

#include <cstdint>
#include <string>

#include "platform/core/Random.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/Transform.h"
#include "platform/rx/Observable.h"

namespace Tovak::Mock {

// Without an animator the count still changes, just unanimated.
void TechArt_BingosLeftUpdater::Fire(const char* trigger) {
    if (_animator) {
        _animator->SetTrigger(trigger);
    }
}

void TechArt_BingosLeftUpdater::Show() {
    _bingosLeft = Core::Random::Shared().Next(7, 13);
    Fire("appear");
}

void TechArt_BingosLeftUpdater::DecreaseBingos() {
    --_bingosLeft;
    // Tested after the decrement: with a threshold of 3, going from 5 to 4 fires "update" and from
    // 4 to 3 "state_yellow".
    if (_bingosLeft > _yellowThreshold) {
        Fire("update");
    } else if (_bingosLeft == _yellowThreshold) {
        Fire("state_yellow");
    } else {
        Fire("state_red");
    }
    if (_bingosLeft == 0) {
        Fire("disappear");
    }
}

void TechArt_BingosLeftUpdater::UpdateLabels() {
    if (_text) {
        _text->SetText(std::to_string(_bingosLeft));
    }
}

}  // namespace Tovak::Mock
