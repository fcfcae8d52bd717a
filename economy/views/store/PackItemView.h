#pragma once

#include <vector>

#include "economy/contracts/store/StoreItemView.h"
#include "economy/views/store/ItemIdView.h"
#include "economy/views/store/PackTypeItemView.h"

namespace Tovak::Application::Views {

// A moments-pack product: the card kinds it holds at the least, its lowest rarity, and its packs (two small
// pictures for two kinds, else one with the last kind and the total), then its badges and price.
class PackItemView : public StoreItemView {
public:
    Engine::Ref<PackTypeItemView> _defaultPack;
    Engine::Ref<PackTypeItemView> _smallPack1;
    Engine::Ref<PackTypeItemView> _smallPack2;
    std::vector<Engine::Ref<ItemIdView>> _cardIcons;
    Engine::Ref<Engine::AText> _cardText;
    std::vector<Engine::Ref<Engine::SceneObject>> _rarityStars;
    Engine::Ref<Engine::AText> _rarityText;
    int Order = 0;
    using Level = Di::Level<PackItemView, StoreItemView>;
    using References = Engine::References<&PackItemView::_defaultPack, &PackItemView::_smallPack1,
                                          &PackItemView::_smallPack2, &PackItemView::_cardIcons,
                                          &PackItemView::_cardText, &PackItemView::_rarityStars,
                                          &PackItemView::_rarityText>;

    void Populate() override;

private:
    void PopulatePacks();
};

}  // namespace Tovak::Application::Views
