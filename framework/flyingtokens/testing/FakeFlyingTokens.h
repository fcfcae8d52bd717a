#pragma once

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/flyingtokens/IFlyingTokenViewModel.h"

namespace Tovak::Framework {

// Records "SetStartValues" and "Volley(item, x, y, amount)" (the item's number, the start in whole pixels) in
// calls, and each volley whole in volleys; each volley's stream is volley, or one that emits at once when it
// is unset; the targets registered, by item, in targets.
class FakeFlyingTokens final : public IFlyingTokenViewModel {
public:
    struct Volley {
        Api::ItemId item;
        Engine::Vector2 from;
        int amount;
    };

    void SetStartValues() override { calls.emplace_back("SetStartValues"); }
    Rx::Observable<Rx::Unit> SendItemTokenVolley(Api::ItemId item, Engine::Vector2 from, int amount, int,
                                                 float, float, float, float, float) override {
        volleys.push_back({item, from, amount});
        calls.push_back("Volley(" + std::to_string(static_cast<int>(item)) + ", " +
                        std::to_string(static_cast<int>(std::lround(from.x))) + ", " +
                        std::to_string(static_cast<int>(std::lround(from.y))) + ", " +
                        std::to_string(amount) + ")");
        return volley ? *volley : Rx::Observable<>::ReturnUnit();
    }
    void SendCollectionItemToken(const std::string&, Api::CollectionItemRarity, Engine::Vector2,
                                 Engine::Vector2) override {}
    void SpeedUp(float) override {}
    void GrantCoins(int) override {}
    void SetAnimationTarget(Api::ItemId item, Engine::SceneObject& target) override {
        targets[item] = &target;
    }
    void RetainCoins() override {}
    void ReleaseCoins() override {}

    std::optional<Rx::Observable<Rx::Unit>> volley;
    std::vector<std::string> calls;
    std::vector<Volley> volleys;
    std::map<Api::ItemId, Engine::SceneObject*> targets;
};

}  // namespace Tovak::Framework
