#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "apps/vandrel-host/views/window/SelectButtonView.h"
#include "framework/views/ADisposableView.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Slider.h"

namespace Tovak::HostApplication::Views {

// A panel the host scales with a slider ("Scale 1.5") and drags with the pointer while move mode is on:
// the point grabbed stays under the pointer, and turning move mode on during a held drag makes no jump.
class ResizeView : public Framework::ADisposableView {
public:
    ResizeView() = default;
    ResizeView(const ResizeView& other)
        : ADisposableView(other),
          _slider(other._slider),
          _sliderText(other._sliderText),
          _resizePanel(other._resizePanel),
          _moveBtn(other._moveBtn) {}

    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::AText> _sliderText;
    Engine::Ref<Engine::RectTransform> _resizePanel;
    SelectButtonView _moveBtn;
    using Level = Di::Level<ResizeView, Framework::ADisposableView>;
    using References =
        Engine::References<&ResizeView::_slider, &ResizeView::_sliderText, &ResizeView::_resizePanel>;

    bool MoveState() const { return _moveState; }
    float SliderValue() const { return _sliderValue; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnSliderChanged(float value);

    bool _moveState = false;
    Engine::Vector3 _offset;
    float _sliderValue = 1;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
};

}  // namespace Tovak::HostApplication::Views
