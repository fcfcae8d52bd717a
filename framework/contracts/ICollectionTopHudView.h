#pragma once

#include <string>

#include "framework/contracts/ApiTypes.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Framework {

// The collection bar of the top HUD, where collection items fly in.
class ICollectionTopHudView {
public:
    virtual ~ICollectionTopHudView() = default;

    // Shows the item flying from the screen point into the bar; nothing when the item has no collection.
    virtual void SetItemToTopHud(const std::string& collectionItemId, Api::CollectionItemRarity rarity,
                                 Engine::Vector2 screenPoint, Engine::Vector2 size) = 0;
    // Hurries its animation and its item flights by the factor.
    virtual void SpeedUp(float factor) = 0;
};

// Stands in until the collection bar exists: nothing flies.
class NullCollectionTopHudView final : public ICollectionTopHudView {
public:
    void SetItemToTopHud(const std::string&, Api::CollectionItemRarity, Engine::Vector2,
                         Engine::Vector2) override {}
    void SpeedUp(float) override {}
};

}  // namespace Tovak::Framework
