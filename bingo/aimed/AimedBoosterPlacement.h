#pragma once

#include "bingo/IBoosterPlacement.h"

namespace Tovak::BingoClient {

// Placement aimed at the prizes of a card, so that tests and mock rounds reach them at once: a booster
// lands first on the card's collection-prize cell when it is free for it; a lucky rocket on the first
// undaubed prize cell of a collection item, then an event item, a golden ball, an instant win, coins.
// Only playable cards take anything.
class AimedBoosterPlacement final : public IBoosterPlacement {
public:
    std::optional<Api::CardFeatures> PlaceBooster(Api::ItemId type, const BallCallsMap& ballCallsMap,
                                                  const Api::Card& card,
                                                  const Api::RoundRules& roundRules) const override;
    std::optional<Api::CardFeatures> PlaceLuckyRocket(const Api::Card& card,
                                                      const Api::RoundRules& roundRules) const override;

    // The cell a lucky rocket aims at, -1 for none.
    static int GetLuckyRocketTarget(const Api::Card& card);
};

}  // namespace Tovak::BingoClient
