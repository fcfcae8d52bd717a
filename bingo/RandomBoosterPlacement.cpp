/*
 * Answers both placement requests by passing them straight to Bingo75Utils::CreateBoosterForCard
 * and keeps no state, so an empty result from it reaches the caller unchanged.
 */
#include "bingo/RandomBoosterPlacement.h"

#include "protocol/common/Card.pb.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::BingoClient {

std::optional<Api::CardFeatures> RandomBoosterPlacement::PlaceBooster(
    Api::ItemId type, const BallCallsMap& ballCallsMap, const Api::Card& card,
    const Api::RoundRules& roundRules) const {
    return Bingo75Utils::CreateBoosterForCard(type, ballCallsMap, card, roundRules);
}

std::optional<Api::CardFeatures> RandomBoosterPlacement::PlaceLuckyRocket(
    const Api::Card& card, const Api::RoundRules& roundRules) const {
    // The map is empty, so called numbers cannot influence where the rocket lands.
    return Bingo75Utils::CreateBoosterForCard(Api::LuckyRocketBooster, {}, card, roundRules);
}

}  // namespace Tovak::BingoClient
