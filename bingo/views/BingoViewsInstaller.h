#pragma once

#include "platform/di/IInstaller.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::BingoClient {

// The bingo scene's objects that hold the round screen's scene services.
struct BingoViewsObjects {
    // Holds the BingoPopUpService; without it the scene's pop-ups are a null object. With it the power-ups
    // store the pop-ups open is the store's power-ups page, unless the context binds one.
    Engine::Ref<Engine::SceneObject> bingoPopUpService;
    // Holds the CardsView; without it nothing answers for the cards panel.
    Engine::Ref<Engine::SceneObject> cardsView;
    // The anchor of the booster tokens' pool, where every first flight starts; without it no pool is bound.
    Engine::Ref<Engine::SceneObject> boosterTokensAnchor{};
    // The anchors of the lucky rockets' and their landing effects' pools; without one its pool is not bound.
    Engine::Ref<Engine::SceneObject> luckyDaubTokensAnchor{};
    Engine::Ref<Engine::SceneObject> luckyDaubFxsAnchor{};
    // Whether the round screen binds its automatic card buying (host mode binds a stand-in instead).
    bool autoBuy = true;
};

// The round screen's part of the bingo scene's composition, which the program hands to the scene: the
// scene's pop-up service and cards panel on their objects, automatic buying, and the pools of booster tokens,
// lucky rockets and their landing effects under their anchors.
class BingoViewsInstaller final : public Di::IInstaller {
public:
    static constexpr int BoosterFlyingTokenPoolSize = 12;
    static constexpr int LuckyDaubFlyingTokenPoolSize = 8;
    static constexpr int LuckyDaubLandingFxPoolSize = 8;

    explicit BingoViewsInstaller(BingoViewsObjects objects) : objects_(std::move(objects)) {}

    void InstallBindings(Di::Container& container) override;

private:
    BingoViewsObjects objects_;
};

}  // namespace Tovak::BingoClient
