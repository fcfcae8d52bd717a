/*
 * Steers a booster's random picks so that a wanted cell comes first, while the usual rules still
 * decide which cells are free. The booster's landing rule supplies the cell count and the
 * permissions, the picks follow from them, and the chosen cells become the effect. Random numbers
 * come from the generator shared through Bingo75Utils, so seeding it makes the picks repeatable.
 */
#include "bingo/aimed/AimedPlacement.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/core/Random.h"
#include "protocol/common/Card.pb.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::BingoClient {

std::vector<int> AimedPlacement::GetAlmostRandomFreeCells(int count, const Api::Card& card,
                                                          const BallCallsMap& ballCallsMap, int neededIndex,
                                                          bool onCalledNumbers, bool canLandOnCollections,
                                                          bool canLandOnBoosters) {
    std::vector<int> cells = Bingo75Utils::GetFreeCells(card, ballCallsMap, onCalledNumbers,
                                                        canLandOnCollections, canLandOnBoosters);
    // With no wish this is a plain random pick. Leaving here on an empty list also keeps the code
    // below from drawing a position out of zero cells.
    if (neededIndex == -1 || count <= 0 || cells.empty()) {
        return Bingo75Utils::PickRandomCells(std::move(cells), count);
    }
    const auto wanted = std::find(cells.begin(), cells.end(), neededIndex);
    const int first = wanted != cells.end() ? static_cast<int>(wanted - cells.begin())
                                            : Bingo75Utils::GetRandom().Next(static_cast<int>(cells.size()));
    // Swapping loses and repeats no cell: free cells 0, 1, 2, 3 with 2 wanted become 2, 1, 0, 3.
    std::swap(cells[0], cells[static_cast<std::size_t>(first)]);
    // The final 1 keeps the first slot fixed, so the other count - 1 cells are drawn from those
    // after it.
    return Bingo75Utils::PickRandomCells(std::move(cells), count, 1);
}

std::optional<Api::CardFeatures> AimedPlacement::CreateCheatedBoosterForCard(
    Api::ItemId type, const BallCallsMap& ballCallsMap, const Api::Card& card,
    const Api::RoundRules& roundRules, int neededIndex) {
    if (card.card_state() != Api::playable) {
        return std::nullopt;
    }
    std::vector<int> cells;
    // A type without a landing rule leaves the list empty, and its effect is then created with no
    // cells.
    if (const auto landing = Bingo75Utils::GetBoosterLanding(type, roundRules)) {
        cells = GetAlmostRandomFreeCells(landing->cellsCount, card, ballCallsMap, neededIndex,
                                         landing->onCalledNumbers, landing->canLandOnCollections,
                                         landing->canLandOnBoosters);
    }
    return Bingo75Utils::CreateBoosterEffect(type, cells, roundRules);
}

}  // namespace Tovak::BingoClient
