#pragma once

#include "collections/contracts/popups/CollectionsPopUpViews.h"
#include "collections/eggs/views/EggRarityController.h"
#include "framework/popups/PopUpTextView.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Application::Views::WildEgg {

// A wild egg won: the egg of its rarity, what it is and that the player picks its animal next; its button
// leads on to the album's pick.
class WildEggReceivingPopupView : public Application::WildEggReceivingPopupView {
public:
    Engine::Ref<Engine::Label> _textEggRarity;
    Engine::Ref<Engine::Label> _textAnimalRarity;
    Engine::Ref<EggRarityController> _eggRarityView;

    using Level = Di::Level<WildEggReceivingPopupView, Application::WildEggReceivingPopupView>;
    using References = Engine::References<&WildEggReceivingPopupView::_textEggRarity,
                                          &WildEggReceivingPopupView::_textAnimalRarity,
                                          &WildEggReceivingPopupView::_eggRarityView>;

    // Reads the rarity of the reward's wild-egg data; an unknown one is logged and leaves the texts.
    void SetData(const Api::BonusReward& rewardData) override;
    Api::CollectionItemRarity Rarity() const { return _rarity; }

private:
    Api::CollectionItemRarity _rarity{};
};

}  // namespace Tovak::Application::Views::WildEgg
