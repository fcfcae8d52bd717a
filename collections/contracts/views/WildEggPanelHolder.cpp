#include "collections/contracts/views/WildEggPanelHolder.h"

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application {

void WildEggPanelHolder::SetRarity(Api::CollectionItemRarity rarity) {
    rarity_ = rarity;
    hasRarity_ = true;
    Hand();
}

void WildEggPanelHolder::AssetLoaded(Engine::SceneObject& instance) {
    panel_ = instance.GetComponentInChildren<IWildEggPanel>(true);
    loaded_ = &instance;
    Hand();
}

void WildEggPanelHolder::Hand() {
    // The panel lives as long as the instance it was found on.
    if (hasRarity_ && panel_ != nullptr && loaded_) {
        panel_->SetData(rarity_);
    }
}

}  // namespace Tovak::Application
