#pragma once

#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "platform/di/Declarations.h"

namespace Tovak::SlotClient {

// The flying tokens of a stand-alone slot-room scene: nothing flies and nothing is credited; a volley is
// done at once.
class MockFlyingTokenService final : public Framework::IFlyingTokenViewModel {
public:
    using Interfaces = Di::Interfaces<Framework::IFlyingTokenViewModel>;

    void SetStartValues() override {}
    Rx::Observable<Rx::Unit> SendItemTokenVolley(Api::ItemId /*itemId*/, Engine::Vector2 /*fromScreenPoint*/,
                                                 int /*amount*/, int /*tokenAmount*/,
                                                 float /*tokenFlightDuration*/, float /*tokenSpawnDelay*/,
                                                 float /*nextVolleyDelay*/, float /*explosionRange*/,
                                                 float /*explosionDuration*/) override {
        return Rx::Observable<>::ReturnUnit();
    }
    void SendCollectionItemToken(const std::string& /*collectionItemId*/,
                                 Api::CollectionItemRarity /*rarity*/, Engine::Vector2 /*screenPoint*/,
                                 Engine::Vector2 /*size*/) override {}
    void SpeedUp(float /*duration*/) override {}
    void RetainCoins() override {}
    void ReleaseCoins() override {}
    void GrantCoins(int /*amount*/) override {}
    void SetAnimationTarget(Api::ItemId /*item*/, Engine::SceneObject& /*target*/) override {}
};

}  // namespace Tovak::SlotClient
