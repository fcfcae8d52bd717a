#pragma once

#include "bingo/IBoosterPlacement.h"

namespace Tovak::BingoClient {

// Boosters on random free cells of any card without a bingo; a lucky rocket on a random cell that is
// neither daubed nor extra-daubed, called numbers and prize cells included.
class RandomBoosterPlacement final : public IBoosterPlacement {
public:
    std::optional<Api::CardFeatures> PlaceBooster(Api::ItemId type, const BallCallsMap& ballCallsMap,
                                                  const Api::Card& card,
                                                  const Api::RoundRules& roundRules) const override;
    std::optional<Api::CardFeatures> PlaceLuckyRocket(const Api::Card& card,
                                                      const Api::RoundRules& roundRules) const override;
};

}  // namespace Tovak::BingoClient
