#pragma once

#include <optional>
#include <vector>

#include "bingo/Bingo75Utils.h"

namespace Tovak::BingoClient {

// Booster placement aimed at a wanted cell, for tests and mock builds: the release program has none.
class AimedPlacement {
public:
    // As Bingo75Utils::GetRandomFreeCells, but the first pick is neededIndex when it is free (a random
    // free cell when it is not); -1 wants no cell.
    static std::vector<int> GetAlmostRandomFreeCells(int count, const Api::Card& card,
                                                     const BallCallsMap& ballCallsMap, int neededIndex,
                                                     bool onCalledNumbers, bool canLandOnCollections,
                                                     bool canLandOnBoosters);
    // As Bingo75Utils::CreateBoosterForCard with the aimed picks; none for any card that is not playable.
    static std::optional<Api::CardFeatures> CreateCheatedBoosterForCard(Api::ItemId type,
                                                                        const BallCallsMap& ballCallsMap,
                                                                        const Api::Card& card,
                                                                        const Api::RoundRules& roundRules,
                                                                        int neededIndex);
};

}  // namespace Tovak::BingoClient
