/*
 * Wires the button's click to the toggle; without a button the returned connection is empty.
 */
#include "apps/vandrel-host/views/window/SelectButtonView.h"

namespace Tovak::HostApplication::Views {

Core::EventConnection SelectButtonView::Subscribe(std::function<void(bool)> action) {
    if (!_button) {
        return {};
    }
    return _button->OnClick().Connect([this, action = std::move(action)] {
        // Read before the action runs, so an action that writes _state changes neither the picture
        // nor the flip.
        const bool was = _state;
        if (action) {
            action(was);
        }
        if (image) {
            image->SetSprite(was ? _defaultColor : _activeColor);
        }
        _state = !was;
    });
}

}  // namespace Tovak::HostApplication::Views
