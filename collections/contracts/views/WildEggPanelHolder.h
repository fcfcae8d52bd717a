#pragma once

#include "framework/assets/AddressableViews.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application {

// What the album asks of the wild-egg panel it loads: to show the egg of the rarity being picked.
class IWildEggPanel {
public:
    virtual ~IWildEggPanel() = default;
    virtual void SetData(Api::CollectionItemRarity rarity) = 0;
};

// The album's wild-egg holder: it loads the eggs' panel by address and hands it the rarity of the wild egg
// being picked, whether that is given before the panel has loaded or after.
class WildEggPanelHolder : public Framework::AddressableObjectView {
public:
    using Level = Di::Level<WildEggPanelHolder, Framework::AddressableObjectView>;

    void SetRarity(Api::CollectionItemRarity rarity);

protected:
    void AssetLoaded(Engine::SceneObject& instance) override;

private:
    void Hand();

    bool hasRarity_ = false;
    Api::CollectionItemRarity rarity_ = Api::rarity_plain;
    IWildEggPanel* panel_ = nullptr;
    Engine::Ref<Engine::SceneObject> loaded_;
};

}  // namespace Tovak::Application
