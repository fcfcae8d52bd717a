/*
 * Compares the heights afresh at each late update, so it needs no word from the list when rows
 * come or go, and missing parts just end the turn.
 */
#include "apps/vandrel-host/views/chat/HandleWhileOverflowing.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "platform/engine/ui/widgets/Scrollbar.h"

namespace Tovak::HostApplication::Views {

void HandleWhileOverflowing::OnLateUpdate() {
    const auto* scroll = Object().GetComponent<Engine::ScrollRect>();
    Engine::Scrollbar* bar = scroll != nullptr ? scroll->VerticalScrollbar() : nullptr;
    Engine::RectTransform* handle = bar != nullptr ? bar->HandleRect() : nullptr;
    if (handle == nullptr || scroll->Content() == nullptr) {
        return;
    }
    const Engine::RectTransform* viewport =
        scroll->Viewport() != nullptr ? scroll->Viewport() : &Object().TransformAs<Engine::RectTransform>();
    // The half unit absorbs rounding: content 600.4 high in a 600 high viewport still counts as
    // fitting, 600.6 does not.
    const bool overflowing = scroll->Content()->Rect().height > viewport->Rect().height + 0.5f;
    if (handle->Object().ActiveSelf() != overflowing) {
        handle->Object().SetActive(overflowing);
    }
}

}  // namespace Tovak::HostApplication::Views
