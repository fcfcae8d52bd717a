#include "apps/vandrel-host/views/info/HostNextRoundView.h"

#include <algorithm>
#include <string>

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::HostApplication::Views {

void HostNextRoundView::UpdateTime() {
    const int left = std::max(0, TimeLeft());
    if (_secondsTextUGUI) {
        _secondsTextUGUI->SetText(left == 1 ? "second" : "seconds");
    }
    if (_timerTextUGUI) {
        _timerTextUGUI->SetText(std::to_string(left));
    }
    // Once the start has passed there is no next round to count to: the count-down goes (until the next
    // round's end shows it again) rather than reading 0 over a round that has started.
    if (left < 1) {
        SetActiveInternal(false);
    }
}

void HostNextRoundView::SetActiveInternal(bool active) {
    Object().SetActive(active);
}

}  // namespace Tovak::HostApplication::Views
