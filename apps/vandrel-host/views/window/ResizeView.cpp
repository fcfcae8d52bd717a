/*
 * Scales a panel from a slider and lets the pointer drag it while move mode is on. OnStart
 * connects the slider and the move button, whose handlers set the scale and the mode that OnUpdate
 * reads in each frame.
 */
#include "apps/vandrel-host/views/window/ResizeView.h"

#include "platform/core/CompositeFormat.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"

namespace Tovak::HostApplication::Views {

void ResizeView::OnStart() {
    ADisposableView::OnStart();
    if (_resizePanel) {
        // Reads x alone, as the slider gives all three axes the same scale.
        _sliderValue = _resizePanel->LocalScale().x;
    }
    if (Engine::Slider* slider = _slider.Get()) {
        _connections->push_back(
            slider->OnValueChanged().Connect([this](float value) { OnSliderChanged(value); }));
    }
    // The button tells the state before the click, so the new mode is its opposite.
    _connections->push_back(_moveBtn.Subscribe([this](bool state) { _moveState = !state; }));
}

void ResizeView::OnDestroy() {
    _connections->clear();
    ADisposableView::OnDestroy();
}

void ResizeView::OnSliderChanged(float value) {
    _sliderValue = value;
    if (_resizePanel) {
        _resizePanel->SetLocalScale({value, value, value});
    }
    if (_sliderText) {
        _sliderText->SetText(Core::Format("Scale {0:F1}", value));
    }
}

void ResizeView::OnUpdate() {
    Engine::RectTransform* panel = _resizePanel.Get();
    // The scale is a divisor below, so zero is turned away here.
    if (panel == nullptr || _sliderValue == 0) {
        return;
    }
    const Engine::Input& input = Object().World()->Input();
    const Engine::Vector2 pointer = input.PointerPosition();
    const Engine::Vector3 scaled{pointer.x / _sliderValue, pointer.y / _sliderValue, 0};
    if (input.PointerHeld() && _moveState) {
        panel->SetLocalPosition({scaled.x - _offset.x, scaled.y - _offset.y, scaled.z - _offset.z});
    } else {
        const Engine::Vector3 at = panel->LocalPosition();
        // Measured in every frame without a drag, so a drag starts from the panel's current place.
        _offset = {scaled.x - at.x, scaled.y - at.y, scaled.z - at.z};
    }
}

}  // namespace Tovak::HostApplication::Views
