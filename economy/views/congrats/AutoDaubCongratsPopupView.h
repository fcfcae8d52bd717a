/*
 * Declares the auto-daub congratulation and the per-product descriptions it chooses between. The
 * pop-up holds references to its descriptions, and each description keeps the product it was last
 * given. SetData on a description must come before Populate, which reads that stored product.
 */
#pragma once

#include <string>
#include <vector>

#include "economy/contracts/popups/CongratsPopupView.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::Application::Views {

// One auto-daub product's description in its congratulation, with the product's item view.
class AutoDaubDescriptionView : public Engine::Component {
public:
    Engine::Ref<Engine::AText> _descriptionLabel;
    Engine::Ref<StoreItemView> _item;
    // Compared with the store item's Id() to find the description to show, so the two must match
    // exactly.
    std::string _id;
    using Level = Di::Level<AutoDaubDescriptionView>;
    using References = Engine::References<&AutoDaubDescriptionView::_descriptionLabel, &AutoDaubDescriptionView::_item>;

    const std::string& Id() const { return _id; }
    // Only stores the product; nothing on screen changes until Populate runs.
    void SetData(std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem) { storeItem_ = std::move(storeItem); }
    void Populate();

private:
    // Shared ownership keeps the product alive for as long as this description refers to it. Null
    // until SetData is called.
    std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem_;
};

// The congratulation of auto-daub: the bought product's description.
class AutoDaubCongratsPopupView final : public CongratsPopupView {
public:
    std::vector<Engine::Ref<AutoDaubDescriptionView>> _autoDaubItems;
    using Level = Di::Level<AutoDaubCongratsPopupView, CongratsPopupView>;
    using References = Engine::References<&AutoDaubCongratsPopupView::_autoDaubItems>;

    void SetData(std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem,
                 const std::vector<Framework::InventoryItem>& items) override;
};

}  // namespace Tovak::Application::Views
