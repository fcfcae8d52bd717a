/*
 * Shows one of two objects by a toggle's value, following it until destroyed.
 */
#include "social/views/popups/TabSwitch.h"

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

void TabSwitch::OnCreate() {
    if (_toggle) {
        *changed_ = _toggle->OnValueChanged().Connect([this](bool on) { Apply(on); });
        // Applied once by hand, so the tabs match before the toggle first changes.
        Apply(_toggle->IsOn());
    }
}

void TabSwitch::OnDestroy() {
    *changed_ = Core::EventConnection();
}

void TabSwitch::Apply(bool on) {
    if (_onObject) {
        _onObject->SetActive(on);
    }
    if (_offObject) {
        _offObject->SetActive(!on);
    }
}

}  // namespace Tovak::Application::Views
