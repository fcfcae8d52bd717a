#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "slots/engine/views/ISlotFanfareView.h"

namespace Tovak::Framework {
class APopUpView;
class SpriteRendererButton;
}  // namespace Tovak::Framework

namespace Tovak::SlotClient {

// The machine's paytable button and the pop-up it opens, as the game service sees them: its clicks, its
// interactable state, and the pop-up's opening (none when the scene has no pop-up).
class PaytableButtonView final : public Engine::Component, public ISlotPaytable {
public:
    // Set in the template and the scene.
    Engine::Ref<Framework::SpriteRendererButton> _paytableButton;
    Engine::Ref<Framework::APopUpView> _paytablePopUp;

    using Level = Di::Level<PaytableButtonView>;
    using References =
        Engine::References<&PaytableButtonView::_paytableButton, &PaytableButtonView::_paytablePopUp>;

    Rx::Observable<Rx::Unit> Clicked() override;
    void SetInteractable(bool interactable) override;
    void Open() override;
};

}  // namespace Tovak::SlotClient
