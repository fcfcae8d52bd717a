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
}

void HostNextRoundView::SetActiveInternal(bool active) {
    Object().SetActive(active);
}

}  // namespace Tovak::HostApplication::Views
