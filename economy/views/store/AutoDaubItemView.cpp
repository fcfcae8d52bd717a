/*
 * Fills an auto-daub product's entry from its store item, then switches the fading graphics by
 * comparing the player's level with the free auto-daub level.
 */
#include "economy/views/store/AutoDaubItemView.h"

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

void AutoDaubItemView::Populate() {
    if (StoreItem() == nullptr) {
        return;
    }
    PopulateBadges();
    if (Engine::AText* title = _titleLabel.Get()) {
        title->SetText(StoreItem()->DisplayName());
    }
    PopulatePrice(_defaultPriceLabel);
    // Strictly below: with a free level of 5, level 4 shows the parts and level 5 hides them, as
    // does a missing inventory view model.
    const bool free = inventoryViewModel_ != nullptr &&
                      inventoryViewModel_->Level().Value() < inventoryViewModel_->FreeAutoDaubLevel();
    for (const Engine::Ref<Engine::Graphic>& ref : _fadeElements) {
        if (Engine::Graphic* element = ref.Get()) {
            element->Object().SetActive(free);
        }
    }
}

}  // namespace Tovak::Application::Views
