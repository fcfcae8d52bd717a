#pragma once

#include "framework/popups/APopUpView.h"
#include "framework/popups/PopUpIconView.h"
#include "framework/popups/PopUpTimerView.h"

namespace Tovak::Framework {

// The pop-up the generic pop-ups are made of: the text, icon and timer parts found on its object, each
// optional. Its countdown runs exactly while it is open.
class GenericPopUpView : public APopUpView {
public:
    Engine::Ref<PopUpIconView> Icon;
    Engine::Ref<PopUpTimerView> Timer;
    using Level = Di::Level<GenericPopUpView, APopUpView>;
    using References = Engine::References<&GenericPopUpView::Icon, &GenericPopUpView::Timer>;

    void SetPopupActive(bool active) override;

protected:
    void OnCreate() override;
};

}  // namespace Tovak::Framework
