#pragma once

#include "economy/contracts/popups/CongratsPopupView.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::Application::Views {

// The congratulation of a currency: the amount bought ("25,000").
class VirtualCurrencyCongratsPopupView final : public CongratsPopupView {
public:
    Engine::Ref<Engine::AText> _amountText;
    using Level = Di::Level<VirtualCurrencyCongratsPopupView, CongratsPopupView>;
    using References = Engine::References<&VirtualCurrencyCongratsPopupView::_amountText>;

    void SetData(std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem,
                 const std::vector<Framework::InventoryItem>& items) override;
};

// The congratulation of a moments pack: the pack's own item view.
class PackCongratsPopupView final : public CongratsPopupView {
public:
    using Level = Di::Level<PackCongratsPopupView, CongratsPopupView>;
};

}  // namespace Tovak::Application::Views
