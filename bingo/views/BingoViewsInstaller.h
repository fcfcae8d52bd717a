#pragma once

#include "platform/di/IInstaller.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::BingoClient {

// The bingo scene's objects that hold the round screen's scene services.
struct BingoViewsObjects {
    // Holds the BingoPopUpService; without it the scene's pop-ups are a null object.
    Engine::Ref<Engine::SceneObject> bingoPopUpService;
    // Holds the CardsView; without it nothing answers for the cards panel.
    Engine::Ref<Engine::SceneObject> cardsView;
    // The anchor of the booster tokens' pool, where every first flight starts; without it no pool is bound.
    Engine::Ref<Engine::SceneObject> boosterTokensAnchor{};
};

// The round screen's part of the bingo scene's composition, which the program hands to the scene: the
// scene's pop-up service and cards panel on their objects, automatic buying, and the pool of booster tokens
// under its anchor. The lucky daub's pools take the two other sizes.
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
