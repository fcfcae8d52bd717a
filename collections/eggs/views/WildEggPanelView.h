#pragma once

#include "collections/contracts/views/WildEggPanelHolder.h"
#include "collections/eggs/views/EggRarityController.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Application::Views::WildEgg {

// The album's panel in wild-egg selection mode: the wild egg whose animal the player picks.
class WildEggPanelView : public Engine::Component, public IWildEggPanel {
public:
    Engine::Ref<EggRarityController> _eggRarityView;

    using Level = Di::Level<WildEggPanelView>;
    using References = Engine::References<&WildEggPanelView::_eggRarityView>;

    void SetData(Api::CollectionItemRarity rarity) override {
        if (EggRarityController* egg = _eggRarityView.Get()) {
            egg->SetEggRarity(rarity);
        }
    }
};

}  // namespace Tovak::Application::Views::WildEgg
