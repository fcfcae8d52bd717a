/*
 * A congratulation with four text labels, which SetData fills from one store item alone.
 */
#pragma once

#include "economy/contracts/popups/CongratsPopupView.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::Application::Views {

// The congratulation of the starter pack: what the pack held.
class StarterPackCongratsPopupView final : public CongratsPopupView {
public:
    // This label and the next one go through CreditFormat, so both currencies are written alike.
    Engine::Ref<Engine::AText> _coinsAmountText;
    Engine::Ref<Engine::AText> _bingoCreditsAmountText;
    // Written as a bare integer.
    Engine::Ref<Engine::AText> _boosterAmountText;
    // Holds the text that the contents object gives for the hours.
    Engine::Ref<Engine::AText> _autoDaubAmountText;
    using Level = Di::Level<StarterPackCongratsPopupView, CongratsPopupView>;
    using References = Engine::References<&StarterPackCongratsPopupView::_coinsAmountText,
                                          &StarterPackCongratsPopupView::_bingoCreditsAmountText,
                                          &StarterPackCongratsPopupView::_boosterAmountText,
                                          &StarterPackCongratsPopupView::_autoDaubAmountText>;

    // The items argument is there for the overridden signature; what the labels show does not
    // depend on it.
    void SetData(std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem,
                 const std::vector<Framework::InventoryItem>& items) override;
};

}  // namespace Tovak::Application::Views
