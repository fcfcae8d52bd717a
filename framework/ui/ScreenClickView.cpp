/*
 * Polls the pointer each update and, on a press that no open pop-up holds back, raises two events
 * in a fixed order before the object may switch itself off.
 */
#include "framework/ui/ScreenClickView.h"

#include "platform/engine/input/Input.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Framework {

void ScreenClickView::OnUpdate() {
    const Engine::World* world = Object().World();
    if (world == nullptr || !world->Input().PointerDown()) {
        return;
    }
    // With no view model set, pop-ups hold nothing back.
    if (!_ignoreOpenedPopups && _overlayPopUpViewModel != nullptr &&
        _overlayPopUpViewModel->IsAnyPopupOpened()) {
        return;
    }
    onClickAction_->RaiseSafe();
    OnClickAction_->RaiseSafe();
    if (_disableAfterClick) {
        Object().SetActive(false);
    }
}

}  // namespace Tovak::Framework
