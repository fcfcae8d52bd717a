/*
 * Shows the icons whose item id equals the given kind, hides the others, and writes the count as
 * "x3" for 3.
 */
#include "economy/views/store/PackTypeItemView.h"

#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

void PackTypeItemView::SetData(Api::ItemId kind, int count) {
    for (const Engine::Ref<ItemIdView>& ref : _cardIcons) {
        if (ItemIdView* icon = ref.Get()) {
            // Setting both states lets a later call with another kind replace the earlier icon.
            icon->Object().SetActive(icon->_itemId == kind);
        }
    }
    if (Engine::AText* amount = _amountText.Get()) {
        amount->SetText(Core::Format("x{0}", count));
    }
}

}  // namespace Tovak::Application::Views
