#pragma once

#include <string>

#include "framework/contracts/ApiTypes.h"
#include "framework/flyingtokens/ITutorialFakeCoins.h"
#include "platform/engine/math/Vector2.h"
#include "platform/rx/Observable.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// Rewards shown as volleys of item tokens flying to their HUD counters.
class IFlyingTokenViewModel : public ITutorialFakeCoins {
public:
    // Sets every fixed counter's shown amount from the inventory.
    virtual void SetStartValues() = 0;
    // Queues a volley (one plays at a time) and credits the item to the inventory when it starts. A token
    // amount of 0 or less is worked out from the amount; at most 15 fly. The stream gives one value when the
    // last token has been launched (at once for one token or a skipped volley), then completes.
    virtual Rx::Observable<Rx::Unit> SendItemTokenVolley(Api::ItemId itemId, Engine::Vector2 fromScreenPoint,
                                                         int amount, int tokenAmount,
                                                         float tokenFlightDuration, float tokenSpawnDelay,
                                                         float nextVolleyDelay, float explosionRange,
                                                         float explosionDuration) = 0;
    virtual void SendCollectionItemToken(const std::string& collectionItemId,
                                         Api::CollectionItemRarity rarity, Engine::Vector2 screenPoint,
                                         Engine::Vector2 size) = 0;
    // Hurries every volley (flights of the duration, the rest launched at once) and the collection bar.
    virtual void SpeedUp(float duration) = 0;
    // Adds to the shown coins and pulses the counter with its sound.
    virtual void GrantCoins(int amount) = 0;
    // Registers the object's flying-token target for the item, replacing an earlier one.
    virtual void SetAnimationTarget(Api::ItemId item, Engine::SceneObject& target) = 0;
};

}  // namespace Tovak::Framework
