#pragma once

#include <optional>

#include "bingo/Bingo75Utils.h"

namespace Tovak::BingoClient {

// How the client places a booster or a lucky rocket on a card: the effect as a features delta, none when
// the card may not take it. The boosters decorator holds one: random placement in the game, aimed
// placement in tests, mock and development builds.
class IBoosterPlacement {
public:
    virtual ~IBoosterPlacement() = default;
    virtual std::optional<Api::CardFeatures> PlaceBooster(Api::ItemId type, const BallCallsMap& ballCallsMap,
                                                          const Api::Card& card,
                                                          const Api::RoundRules& roundRules) const = 0;
    virtual std::optional<Api::CardFeatures> PlaceLuckyRocket(const Api::Card& card,
                                                              const Api::RoundRules& roundRules) const = 0;
};

}  // namespace Tovak::BingoClient
