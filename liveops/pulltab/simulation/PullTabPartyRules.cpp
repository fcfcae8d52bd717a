/*
 * Computes the simulated party's outcomes from constant tables and a random source the caller
 * supplies, keeping nothing between calls. The tables are compact item and amount pairs, turned
 * into fresh protocol messages for each caller. Drawing a card combines the pool, the win chance
 * and the row count of one rarity, so a new rarity has to be added to all of them. The checks only
 * answer with a refusal text or nothing; charging tokens, naming the card and opening rows are
 * left to the caller.
 */
#include "liveops/pulltab/simulation/PullTabPartyRules.h"

#include <fmt/format.h>

#include <algorithm>

#include "liveops/contracts/PullTabRules.h"
#include "platform/core/Random.h"
#include "protocol/common/PullTabCard.pb.h"
#include "protocol/common/PullTabMilestone.pb.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Mock::PullTabPartyRules {
namespace {

// A plain aggregate, so the tables below can be written as constant brace lists without building
// protocol messages.
struct Symbol {
    Api::ItemId item;
    int amount;
};

Api::RewardItem Item(const Symbol& symbol) {
    Api::RewardItem item;
    item.set_item_id(symbol.item);
    item.set_amount(symbol.amount);
    return item;
}

// The array is taken by reference so that its length N is deduced; a pointer would lose it.
template <std::size_t N>
std::vector<Api::RewardItem> Items(const Symbol (&symbols)[N]) {
    std::vector<Api::RewardItem> items;
    for (const Symbol& symbol : symbols) {
        items.push_back(Item(symbol));
    }
    return items;
}

}  // namespace

bool IsKnownRarity(Api::PullTabCardRarity rarity) {
    return rarity == Api::PullTabCardRarityCommon || rarity == Api::PullTabCardRarityRare ||
           rarity == Api::PullTabCardRarityGold;
}

int Price(Api::PullTabCardRarity rarity) {
    switch (rarity) {
        case Api::PullTabCardRarityCommon:
            return 10;
        case Api::PullTabCardRarityRare:
            return 25;
        case Api::PullTabCardRarityGold:
            return 50;
        default:
            return 0;
    }
}

// A symbol is an item together with its amount, so Coins 25 and Coins 50 are two symbols. Keep the
// entries of a pool pairwise different and at least three: DrawCard picks by position, and a
// repeated entry would let a losing row show equal symbols.
std::vector<Api::RewardItem> Pool(Api::PullTabCardRarity rarity) {
    static const Symbol common[] = {{Api::Coins, 10},
                                    {Api::Coins, 25},
                                    {Api::BingoCredits, 5},
                                    {Api::SingleDaubBooster, 1},
                                    {Api::Xp, 10}};
    static const Symbol rare[] = {{Api::Coins, 25},
                                  {Api::Coins, 50},
                                  {Api::BingoCredits, 10},
                                  {Api::BingoCredits, 15},
                                  {Api::DoubleDaubBooster, 1},
                                  {Api::SingleDaubBooster, 2},
                                  {Api::Xp, 20}};
    static const Symbol gold[] = {{Api::Coins, 50},
                                  {Api::Coins, 100},
                                  {Api::BingoCredits, 20},
                                  {Api::BingoCredits, 30},
                                  {Api::TripleDaubBooster, 1},
                                  {Api::DoubleDaubBooster, 2},
                                  {Api::InstantWinBooster, 1},
                                  {Api::CoinBooster, 1},
                                  {Api::Xp, 50}};
    switch (rarity) {
        case Api::PullTabCardRarityCommon:
            return Items(common);
        case Api::PullTabCardRarityRare:
            return Items(rare);
        case Api::PullTabCardRarityGold:
            return Items(gold);
        default:
            return {};
    }
}

// The default branch serves Common and also answers 0.3 for an unknown value; DrawCard rejects
// such a value before it asks.
double WinChance(Api::PullTabCardRarity rarity) {
    switch (rarity) {
        case Api::PullTabCardRarityGold:
            return 0.6;
        case Api::PullTabCardRarityRare:
            return 0.4;
        default:
            return 0.3;
    }
}

std::vector<Api::PullTabMilestone> Milestones() {
    static const Symbol first[] = {{Api::Coins, 100}, {Api::BingoCredits, 25}};
    static const Symbol second[] = {{Api::Coins, 250}, {Api::SingleDaubBooster, 3}, {Api::Xp, 50}};
    static const Symbol third[] = {{Api::Coins, 500}, {Api::DoubleDaubBooster, 2}};
    static const Symbol fourth[] = {{Api::Coins, 750}, {Api::BingoCredits, 100}, {Api::TripleDaubBooster, 1}};
    static const Symbol fifth[] = {
        {Api::Coins, 1000}, {Api::BingoCredits, 200}, {Api::InstantWinBooster, 2}, {Api::CoinBooster, 3}};
    // Payouts and thresholds are matched by position, so both lists and the loop's bound must keep
    // the same length. Index 2, for example, pairs 50 points with 500 coins and two
    // DoubleDaubBooster.
    const std::vector<std::vector<Api::RewardItem>> payouts = {Items(first), Items(second), Items(third),
                                                               Items(fourth), Items(fifth)};
    const int required[] = {10, 25, 50, 75, 100};
    std::vector<Api::PullTabMilestone> milestones;
    for (int index = 0; index < 5; ++index) {
        Api::PullTabMilestone& milestone = milestones.emplace_back();
        milestone.set_milestone_index(index);
        milestone.set_required_points(required[index]);
        for (const Api::RewardItem& item : payouts[static_cast<std::size_t>(index)]) {
            *milestone.add_payout() = item;
        }
    }
    return milestones;
}

std::vector<Api::PullTabMilestone> Reached(int points) {
    std::vector<Api::PullTabMilestone> reached = Milestones();
    // A threshold equal to the points is kept: 50 points leave the milestones at 10, 25 and 50.
    // Erasing preserves the order of the rest.
    std::erase_if(reached, [points](const Api::PullTabMilestone& m) { return m.required_points() > points; });
    return reached;
}

std::optional<Api::PullTabCard> DrawCard(Api::PullTabCardRarity rarity, Core::Random& random) {
    const std::vector<Api::RewardItem> pool = Pool(rarity);
    // A losing row takes three entries without putting any back, so a smaller pool would run empty
    // during the picks.
    if (!IsKnownRarity(rarity) || pool.size() < 3) {
        return std::nullopt;
    }
    const int size = static_cast<int>(pool.size());
    Api::PullTabCard card;
    card.set_card_rarity(rarity);
    for (int index = 1; index <= Application::PullTabRules::TotalRows(rarity); ++index) {
        Api::PullTabRow& row = *card.add_rows();
        // Row indices count from 1 while positions in the message count from 0; CheckReveal
        // searches for the index stored here.
        row.set_row_index(index);
        row.set_is_open(false);
        // The comparison is strict: for Rare, a draw of 0.39 wins and one of 0.4 does not.
        if (random.NextDouble() < WinChance(rarity)) {
            const Api::RewardItem& symbol = pool[static_cast<std::size_t>(random.Next(size))];
            for (int copy = 0; copy < 3; ++copy) {
                *row.add_symbols() = symbol;
            }
            continue;
        }
        // Three different entries: each drawn from those not taken yet, so the draw always ends.
        std::vector<int> left(pool.size());
        for (int entry = 0; entry < size; ++entry) {
            left[static_cast<std::size_t>(entry)] = entry;
        }
        // The list holds pool positions, not symbols. With Common's five entries, drawing place 1
        // takes entry 1 and leaves 0, 2, 3, 4, so drawing place 1 again takes entry 2.
        for (int pick = 0; pick < 3; ++pick) {
            const auto at = left.begin() + random.Next(static_cast<int>(left.size()));
            *row.add_symbols() = pool[static_cast<std::size_t>(*at)];
            // Erasing invalidates the iterator, so the symbol is copied into the row first.
            left.erase(at);
        }
    }
    // The card's id is still empty here; the caller has to assign one.
    return card;
}

std::string CardId(Core::Random& random) {
    // Two separate statements fix the order of the draws, so one seed gives one id; as arguments
    // of a single call their order would be unspecified.
    const std::uint64_t high = random.NextUInt64();
    const std::uint64_t low = random.NextUInt64();
    // Padding to 16 digits each keeps the text at 32 digits, which the fixed cuts below rely on
    // when a draw has leading zeros.
    const std::string hex = fmt::format("{:016x}{:016x}", high, low);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20, 12);
}

std::optional<std::string> CheckPurchase(Api::PullTabCardRarity rarity, int quantity, int balance) {
    if (!IsKnownRarity(rarity)) {
        return fmt::format("Unknown card rarity {0}", static_cast<int>(rarity));
    }
    if (quantity < 0) {
        return fmt::format("Invalid quantity {0}", quantity);
    }
    // The multiplication is done in the wider type: 50,000,000 Gold cards cost 2,500,000,000, more
    // than a 32-bit int holds. A quantity of 0 costs nothing and passes with an empty balance.
    if (static_cast<long long>(balance) < static_cast<long long>(quantity) * Price(rarity)) {
        return std::string("Insufficient tokens");
    }
    return std::nullopt;
}

std::optional<std::string> CheckReveal(const Api::PullTabCard* card, const std::string& cardId,
                                       int rowIndex) {
    if (card == nullptr) {
        return "Card " + cardId + " not found";
    }
    // This needs the card's rarity, so the null check has to come first. An index the rarity never
    // has is told apart from one that is in range but absent from this card.
    if (rowIndex < 1 || rowIndex > Application::PullTabRules::TotalRows(card->card_rarity())) {
        return fmt::format("Invalid row index {0}", rowIndex);
    }
    // The row is found by its stored index, not by its position, so a card with a row removed is
    // still searched correctly.
    const auto row = std::find_if(card->rows().begin(), card->rows().end(),
                                  [rowIndex](const Api::PullTabRow& r) { return r.row_index() == rowIndex; });
    if (row == card->rows().end()) {
        return fmt::format("Row {0} not found", rowIndex);
    }
    if (row->is_open()) {
        return fmt::format("Row {0} already revealed", rowIndex);
    }
    return std::nullopt;
}

int TokensForMultiplier(int multiplier) {
    return multiplier < 1 ? 0 : multiplier * TokensPerMultiplier;
}

}  // namespace Tovak::Mock::PullTabPartyRules
