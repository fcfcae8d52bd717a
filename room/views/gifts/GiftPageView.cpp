/*
 * Builds a picker page cell by cell, keeping a reference to each in the order added.
 */
#include "room/views/gifts/GiftPageView.h"

#include <string>

#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneObject.h"
#include "room/views/gifts/GiftContainerItemView.h"

namespace Tovak::Application::Views {

GiftContainerItemView& GiftPageView::AddGift(Api::ItemId itemId, int page, const GiftContainerItemView& cellTemplate,
                                             const std::string& iconAddress) {
    // The address and id are set before SetActive(true), because the cell's OnEnable reads both to
    // start its icon load.
    Engine::SceneObject& copy = Engine::Instantiate(cellTemplate.Object(), Object(), [&](Engine::SceneObject& made) {
        auto* cell = made.GetComponent<GiftContainerItemView>();
        cell->AssetAddress = iconAddress;
        cell->SetItemId(itemId);
        made.SetActive(true);
    });
    auto* cell = copy.GetComponent<GiftContainerItemView>();
    _gifts.emplace_back(cell);
    // Checked after the new cell is counted, so with a maximum of 8 the ninth cell is the first to
    // log.
    if (static_cast<int>(_gifts.size()) > _maxGiftsOnPage) {
        Framework::Log::Error(
            Core::Format("Page {0} contains {1} gifts, allowed {2} or less.", page, _gifts.size(), _maxGiftsOnPage));
    }
    return *cell;
}

}  // namespace Tovak::Application::Views
