#pragma once

#include <cstdint>

#include "lobby/contracts/views/HudFlyingTokenTargetView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Application::Views {

// One balance on the top bar, written as a whole number with the device culture's group separators, smaller
// when a long one would run out of its box; reward tokens of its currency land on it.
class CurrencyView : public HudFlyingTokenTargetView {
public:
    // May be left unset.
    Engine::Ref<Engine::Label> _valueText;
    using Level = Di::Level<CurrencyView, Framework::FlyingTokenTargetView>;
    using References = Engine::References<&CurrencyView::_valueText>;

    CurrencyView() = default;
    CurrencyView(const CurrencyView& other) = default;

    void SetAmount(std::int64_t amount) override;

private:
    // The value text's size as the template set it.
    float fullFontSize_ = 0;
};

}  // namespace Tovak::Application::Views
