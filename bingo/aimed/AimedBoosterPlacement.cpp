/*
 * Picks a target cell from the prizes on a card and leaves the actual placing to AimedPlacement.
 * Boosters look for a collection prize alone, while rockets work down a ranking of prize kinds.
 * The target is a wish: if that cell is not free, the placement falls back to a random free one.
 */
#include "bingo/aimed/AimedBoosterPlacement.h"

#include <functional>

#include "bingo/aimed/AimedPlacement.h"
#include "protocol/CellPrizeExtensions.h"
#include "protocol/common/Card.pb.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::BingoClient {
namespace {

// An index outside the daub list counts as undaubed, so a short list does not cause a bad read.
bool IsDaubed(const Api::Card& card, int cell) {
    return cell >= 0 && cell < card.card_daubs_size() && card.card_daubs(cell);
}

}  // namespace

std::optional<Api::CardFeatures> AimedBoosterPlacement::PlaceBooster(
    Api::ItemId type, const BallCallsMap& ballCallsMap, const Api::Card& card,
    const Api::RoundRules& roundRules) const {
    // The first collection prize decides, even if its cell is taken; whether the cell is free is
    // settled during placement.
    for (const Api::CellPrize& prize : card.card_features().cell_prizes()) {
        if (Api::CellPrizeExtensions::HasCollection(&prize)) {
            return AimedPlacement::CreateCheatedBoosterForCard(type, ballCallsMap, card, roundRules,
                                                               prize.cell_index());
        }
    }
    return Bingo75Utils::CreateBoosterForCard(type, ballCallsMap, card, roundRules);
}

std::optional<Api::CardFeatures> AimedBoosterPlacement::PlaceLuckyRocket(
    const Api::Card& card, const Api::RoundRules& roundRules) const {
    return AimedPlacement::CreateCheatedBoosterForCard(Api::LuckyRocketBooster, {}, card, roundRules,
                                                       GetLuckyRocketTarget(card));
}

int AimedBoosterPlacement::GetLuckyRocketTarget(const Api::Card& card) {
    const auto ofItem = [](Api::ItemId item) {
        return [item](const Api::CellPrize& prize) { return prize.item_id() == item; };
    };
    // The order is the ranking. Collections come before plain event items because a collection
    // prize can carry the EventItem id too.
    const std::function<bool(const Api::CellPrize&)> kinds[] = {
        [](const Api::CellPrize& prize) { return Api::CellPrizeExtensions::HasCollection(&prize); },
        ofItem(Api::EventItem),
        ofItem(Api::GoldenBall),
        ofItem(Api::InstantWinBooster),
        ofItem(Api::CoinBooster),
    };
    // Kinds form the outer loop so that rank beats the prizes' order on the card: coins on cell 6
    // listed before an instant win on cell 8 still give 8.
    for (const auto& kind : kinds) {
        for (const Api::CellPrize& prize : card.card_features().cell_prizes()) {
            if (kind(prize) && !IsDaubed(card, prize.cell_index())) {
                return prize.cell_index();
            }
        }
    }
    return -1;
}

}  // namespace Tovak::BingoClient
