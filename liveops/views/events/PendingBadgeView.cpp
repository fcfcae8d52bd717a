/*
 * Writes a count less its threshold on the badge and switches the badge's object on or off by the
 * result.
 */
#include "liveops/views/events/PendingBadgeView.h"

#include <string>

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

int PendingBadgeView::Update() {
    static const int update = Engine::Animator::StringToHash("update");
    return update;
}

void PendingBadgeView::SetCounter(int value) {
    const int shown = value - _threshold;
    if (_counterText) {
        _counterText->SetText(std::to_string(shown));
    }
    // Read before SetActive changes it: with threshold 0, going from 0 to 3 only shows the badge,
    // while 3 to 5 pulses it.
    const bool wasActive = Object().ActiveSelf();
    const bool active = shown > 0;
    Object().SetActive(active);
    if (wasActive && active && _animator) {
        _animator->SetTrigger(Update());
    }
}

}  // namespace Tovak::Application::Views
