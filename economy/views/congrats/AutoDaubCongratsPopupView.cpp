/*
 * Shows the one description whose id equals the bought product's id and hides the rest. The
 * pop-up's SetData picks the description, gives it the product, and then has it fill its own label
 * and item view.
 */
#include "economy/views/congrats/AutoDaubCongratsPopupView.h"

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

void AutoDaubDescriptionView::Populate() {
    // Activation comes before the null check, so a description without a product still appears,
    // with its texts left as they were.
    Object().SetActive(true);
    if (storeItem_ == nullptr) {
        return;
    }
    if (Engine::AText* description = _descriptionLabel.Get()) {
        description->SetText(storeItem_->Description());
    }
    if (StoreItemView* item = _item.Get()) {
        item->SetData(nullptr, storeItem_);
        item->Populate();
    }
}

void AutoDaubCongratsPopupView::SetData(std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem,
                                        const std::vector<Framework::InventoryItem>& /*items*/) {
    // Hiding everything first keeps an earlier product's description from staying up, and a null
    // product then leaves none shown.
    for (const Engine::Ref<AutoDaubDescriptionView>& ref : _autoDaubItems) {
        if (AutoDaubDescriptionView* description = ref.Get()) {
            description->Object().SetActive(false);
        }
    }
    if (storeItem == nullptr) {
        return;
    }
    for (const Engine::Ref<AutoDaubDescriptionView>& ref : _autoDaubItems) {
        if (AutoDaubDescriptionView* description = ref.Get(); description != nullptr && description->Id() == storeItem->Id()) {
            description->SetData(storeItem);
            description->Populate();
            // The first match ends the search, so a second description with the same id would stay
            // hidden.
            return;
        }
    }
}

}  // namespace Tovak::Application::Views
