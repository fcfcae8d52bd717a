/*
 * Builds winning patterns for square bingo cards, checks daubs against them, draws card numbers
 * and places boosters. A set-up stores the column count in one process-wide geometry and derives
 * the cell count, ball range and pattern masks from it, so it has to run before cards are made or
 * boosters placed. Booster placement goes from landing rules through free cells and a partial
 * shuffle to a features delta, which MergeEffectOnce folds into a card. Random choices share one
 * generator, so adding or reordering draws changes what a seeded run produces.
 */
#include "bingo/Bingo75Utils.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "bingo/BitArrayExtensions.h"
#include "framework/logging/Log.h"
#include "platform/core/Random.h"
#include "protocol/CardFeaturesExtensions.h"
#include "protocol/CellOrder.h"
#include "protocol/CellPrizeExtensions.h"
#include "protocol/RepeatedFieldsExtensions.h"
#include "protocol/common/Card.pb.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::BingoClient {

namespace {

using Api::BitArray;

// The process-wide geometry; all zero until the first set-up.
struct Geometry {
    int columnsCount = 0;
    int cellsCount = 0;
    int cellsPerColumn = 0;
    int ballVariantsPerColumn = 0;
    bool supportPreDaubs = false;
    std::vector<int> binaryWinningPatterns;
};

Geometry& CurrentGeometry() {
    static Geometry geometry;
    return geometry;
}

// An index outside the field reads as false, so flags that are empty or shorter than the card's
// cells count as not set.
bool IsSet(const google::protobuf::RepeatedField<bool>& flags, int index) {
    return index >= 0 && index < flags.size() && flags.Get(index);
}

BitArray EmptyCells(int count) {
    return BitArray(static_cast<std::size_t>(std::max(count, 0)));
}

bool IsBoosterPrize(Api::ItemId item) {
    return item == Api::CoinBooster || item == Api::InstantWinBooster;
}

// Whether a prize on the cell carries a collection item.
bool HasCollectionPrize(const Api::CardFeatures& features, int cell) {
    return std::any_of(
        features.cell_prizes().begin(), features.cell_prizes().end(), [cell](const Api::CellPrize& prize) {
            return prize.cell_index() == cell && Api::CellPrizeExtensions::HasCollection(&prize);
        });
}

// Whether a coin or instant-win prize lies on the cell.
bool HasBoosterPrize(const Api::CardFeatures& features, int cell) {
    return std::any_of(features.cell_prizes().begin(), features.cell_prizes().end(),
                       [cell](const Api::CellPrize& prize) {
                           return prize.cell_index() == cell && IsBoosterPrize(prize.item_id());
                       });
}

// The items whose effect is extra daubs.
bool DaubsCells(Api::ItemId item) {
    return item == Api::SingleDaubBooster || item == Api::DoubleDaubBooster ||
           item == Api::TripleDaubBooster || item == Api::LuckyRocketBooster;
}

}  // namespace

void Bingo75Utils::SetupDefaultBingo() {
    CurrentGeometry().columnsCount = Api::CellOrder::LargeCardSize;
    CurrentGeometry().supportPreDaubs = true;
    CalculateBingoParams();
}

// With 9 cells there is no index 12, so the default centre daub has no place here;
// GenerateRandomCard skips it because of the flag set below.
void Bingo75Utils::SetupSpeedBingo() {
    CurrentGeometry().columnsCount = Api::CellOrder::SmallCardSize;
    CurrentGeometry().supportPreDaubs = false;
    CalculateBingoParams();
}

// The pattern generator reads the column and cell counts back from the geometry, so it runs last.
// For 5 columns this gives 25 cells and 75 / 5 = 15 numbers per column; for 3 columns, 9 cells and
// 25 numbers. The check on n avoids a division by zero.
void Bingo75Utils::CalculateBingoParams() {
    Geometry& geometry = CurrentGeometry();
    const int n = geometry.columnsCount;
    geometry.cellsCount = n * n;
    geometry.cellsPerColumn = n;
    geometry.ballVariantsPerColumn = n > 0 ? TotalBallsInPlay / n : 0;
    geometry.binaryWinningPatterns = GenerateStandardBinaryWinningPatterns();
}

std::vector<int> Bingo75Utils::GenerateStandardBinaryWinningPatterns() {
    std::vector<BitArray> patterns;
    GenerateStandardWinningPatterns(patterns);
    return GenerateBinaryWinningPatterns(patterns);
}

// Each pass of the outer loop completes one row and one column but adds just one cell to each
// diagonal, which is why the diagonals are pushed after the loop. A 5 x 5 card gets 5 + 5 + 2 = 12
// patterns, a 3 x 3 card gets 8.
void Bingo75Utils::GenerateStandardWinningPatterns(std::vector<BitArray>& winningPatterns) {
    const int n = ColumnsCount();
    const int cells = CellsCount();
    BitArray diagonal = EmptyCells(cells);
    BitArray antiDiagonal = EmptyCells(cells);
    const auto set = [n](BitArray& bits, int row, int column) {
        bits[static_cast<std::size_t>(*Api::CellOrder::CellIndex(row, column, n))] = true;
    };
    for (int i = 0; i < n; ++i) {
        set(diagonal, i, i);
        set(antiDiagonal, i, n - 1 - i);
        BitArray row = EmptyCells(cells);
        BitArray column = EmptyCells(cells);
        for (int j = 0; j < n; ++j) {
            set(row, i, j);
            set(column, j, i);
        }
        winningPatterns.push_back(std::move(row));
        winningPatterns.push_back(std::move(column));
    }
    if (n > 0) {
        winningPatterns.push_back(std::move(diagonal));
        winningPatterns.push_back(std::move(antiDiagonal));
    }
}

std::vector<int> Bingo75Utils::GenerateBinaryWinningPatterns(const std::vector<BitArray>& winningPatterns) {
    std::vector<int> masks;
    masks.reserve(winningPatterns.size());
    for (const BitArray& pattern : winningPatterns) {
        masks.push_back(BitArrayExtensions::ToInt32(pattern));
    }
    return masks;
}

int Bingo75Utils::ColumnsCount() {
    return CurrentGeometry().columnsCount;
}

int Bingo75Utils::CellsCount() {
    return CurrentGeometry().cellsCount;
}

int Bingo75Utils::CellsPerColumn() {
    return CurrentGeometry().cellsPerColumn;
}

int Bingo75Utils::BallVariantsPerColumn() {
    return CurrentGeometry().ballVariantsPerColumn;
}

bool Bingo75Utils::SupportPreDaubs() {
    return CurrentGeometry().supportPreDaubs;
}

// Returns the geometry's own vector, not a copy. The next set-up assigns new contents to it, so do
// not keep iterators or element pointers across a set-up.
const std::vector<int>& Bingo75Utils::BinaryWinningPatterns() {
    return CurrentGeometry().binaryWinningPatterns;
}

int Bingo75Utils::GetBlackoutPattern() {
    return BitArrayExtensions::ToInt32(BitArray(static_cast<std::size_t>(CellsCount()), true));
}

int Bingo75Utils::GetColumnByCell(int cellIndex) {
    return Api::CellOrder::Column(cellIndex, ColumnsCount()).value_or(0);
}

int Bingo75Utils::GetColumnStep(int numberOfBingoBalls) {
    const int n = ColumnsCount();
    return n > 0 ? numberOfBingoBalls / n : 0;
}

int Bingo75Utils::GetRandomCardCell() {
    return GetRandom().Next(CellsCount());
}

int Bingo75Utils::FindCellIndexInCard(std::span<const int> cells, int number) {
    const auto found = std::find(cells.begin(), cells.end(), number);
    return found == cells.end() ? -1 : static_cast<int>(found - cells.begin());
}

// Keeps the pattern cells that are not daubed; nothing left means complete. Pattern 7 with daubs 5
// leaves 2 (no match), with daubs 15 leaves 0 (match), so daubs outside the pattern do not matter.
// A pattern of 0 asks for no cell and matches any daubs.
bool Bingo75Utils::MatchBingoAgainstPattern(int daubs, int winningPattern) {
    return (winningPattern & ~daubs) == 0;
}

bool Bingo75Utils::MatchBingoAgainstPatterns(int daubs, const std::vector<int>& winningPatterns) {
    return std::any_of(winningPatterns.begin(), winningPatterns.end(),
                       [daubs](int pattern) { return MatchBingoAgainstPattern(daubs, pattern); });
}

void Bingo75Utils::FindNumbersMissingForPatterns(int daubs, const std::vector<int>& winningPatterns,
                                                 BitArray& missingNumbers) {
    for (int pattern : winningPatterns) {
        const int rest = pattern & ~daubs;
        // Complete patterns leave 0 and patterns lacking two or more cells leave several bits;
        // both are skipped. Pattern 7 with daubs 5 leaves 2, a single bit, so flag 1 is set below.
        if (rest <= 0 || CountSetBits(rest) > 1) {
            continue;
        }
        // Exactly one bit is left, so the search stops at the first hit; the limit of 32 keeps the
        // shift within the mask's width.
        for (std::size_t k = 0; k < missingNumbers.size() && k < 32; ++k) {
            if ((static_cast<std::uint32_t>(rest) >> k & 1U) != 0) {
                missingNumbers[k] = true;
                break;
            }
        }
    }
}

// An extra daub counts without a call or a daub flag; an ordinary daub counts only if its cell's
// number has been called. Flags beyond the end of cells have no number, so they can count only as
// extra daubs.
BitArray Bingo75Utils::CalculateValidDaubs(std::span<const int> cells, const BitArray& daubs,
                                           const Api::CardFeatures& cardFeatures,
                                           const BallCallsMap& ballCallsMap) {
    BitArray valid(daubs.size());
    for (std::size_t i = 0; i < daubs.size(); ++i) {
        const bool calledDaub = daubs[i] && i < cells.size() && ballCallsMap.contains(cells[i]);
        valid[i] = IsSet(cardFeatures.extra_daubs(), static_cast<int>(i)) || calledDaub;
    }
    return valid;
}

int Bingo75Utils::GetDaubsCount(const BitArray& daubs) {
    return static_cast<int>(std::count(daubs.begin(), daubs.end(), true));
}

int Bingo75Utils::GetMissedDaubsCount(const BitArray& extraDaubs, const BitArray& daubs,
                                      const BitArray& missingDaubs) {
    if (extraDaubs.size() != daubs.size() || daubs.size() != missingDaubs.size()) {
        return -1;
    }
    int missed = 0;
    for (std::size_t i = 0; i < missingDaubs.size(); ++i) {
        if (missingDaubs[i] && !extraDaubs[i] && !daubs[i]) {
            ++missed;
        }
    }
    return missed;
}

// n & (n - 1) clears the lowest set bit, so the loop runs once per set bit: 12 becomes 8, then 0,
// giving 2.
int Bingo75Utils::CountSetBits(int n) {
    int count = 0;
    for (; n > 0; n &= n - 1) {
        ++count;
    }
    return count;
}

void Bingo75Utils::SetDaubsFromInt32(BitArray& daubs, int binaryDaubs) {
    const auto mask = static_cast<std::uint32_t>(binaryDaubs);
    for (std::size_t i = 0; i < daubs.size(); ++i) {
        // Shifting a 32-bit value by 32 or more is undefined, hence the remainder: mask 5 sets
        // flags 0 and 2, and in a longer array flags 32 and 34 as well.
        daubs[i] = (mask >> (i % 32) & 1U) != 0;
    }
}

// The extra daubs are stored before the numbers because GenerateRandomCells reads them to decide
// which cells get StarCellNumber. Given cells are copied as they are, even where a cell is
// extra-daubed.
Api::Card Bingo75Utils::GenerateRandomCard(const std::optional<std::vector<int>>& cells,
                                           const std::optional<BitArray>& daubs) {
    Api::Card card;
    card.mutable_card_features();
    if (daubs) {
        PreDaubCard(card, *daubs);
    } else {
        BitArray preDaubs = EmptyCells(CellsCount());
        if (SupportPreDaubs()) {
            PreDaubCardWithDefaultPattern(preDaubs);
        }
        Api::RepeatedFieldsExtensions::AddBitArray(*card.mutable_card_features()->mutable_extra_daubs(),
                                                   preDaubs);
    }
    if (cells) {
        card.mutable_cells()->Add(cells->begin(), cells->end());
    } else {
        GenerateRandomCells(card);
    }
    return card;
}

void Bingo75Utils::PreDaubCard(Api::Card& card, const BitArray& preDaubs) {
    auto& extraDaubs = *card.mutable_card_features()->mutable_extra_daubs();
    extraDaubs.Clear();
    Api::RepeatedFieldsExtensions::AddBitArray(extraDaubs, preDaubs);
}

void Bingo75Utils::PreDaubCardWithDefaultPattern(BitArray& daubs) {
    std::fill(daubs.begin(), daubs.end(), false);
    if (static_cast<std::size_t>(StarCellIndex) < daubs.size()) {
        daubs[StarCellIndex] = true;
    }
}

// Cells are visited column by column but stored by the index from CellOrder, so the numbers are
// collected in a full-size vector and appended at the end. On a 5 x 5 card the column with index 2
// starts at 2 * 15 + 1 = 31 and draws from 31 to 45.
void Bingo75Utils::GenerateRandomCells(Api::Card& card) {
    const int n = ColumnsCount();
    std::vector<int> numbers(static_cast<std::size_t>(CellsCount()));
    for (int column = 0; column < n; ++column) {
        std::vector<int> variants = GenerateColumnVariant(column * BallVariantsPerColumn() + 1);
        for (int row = 0; row < n; ++row) {
            const int cell = *Api::CellOrder::CellIndex(row, column, n);
            if (IsSet(card.card_features().extra_daubs(), cell)) {
                numbers[static_cast<std::size_t>(cell)] = StarCellNumber;
                continue;
            }
            const int position = GetRandom().Next(static_cast<int>(variants.size()));
            numbers[static_cast<std::size_t>(cell)] = variants[static_cast<std::size_t>(position)];
            // Removing the drawn number is what prevents repeats in the column. The list cannot
            // run out: 15 numbers serve 5 rows, or 25 serve 3.
            variants.erase(variants.begin() + position);
        }
    }
    card.mutable_cells()->Add(numbers.begin(), numbers.end());
}

// Uses one draw per number of the column. The stable sort keeps numbers with equal keys in
// ascending order, so the same keys always give the same column.
std::vector<int> Bingo75Utils::GenerateColumnVariant(int minBallNumber) {
    // Each number gets a random key and the column is ordered by the keys.
    std::vector<std::pair<std::uint32_t, int>> keyed;
    for (int i = 0; i < BallVariantsPerColumn(); ++i) {
        keyed.emplace_back(GetRandom().NextUInt32(), minBallNumber + i);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> numbers;
    numbers.reserve(keyed.size());
    for (const auto& entry : keyed) {
        numbers.push_back(entry.second);
    }
    return numbers;
}

std::vector<int> Bingo75Utils::GetFreeCells(const Api::Card& card, const BallCallsMap& ballCallsMap,
                                            bool onCalledNumbers, bool canLandOnCollections,
                                            bool canLandOnBoosters) {
    const Api::CardFeatures& features = card.card_features();
    std::vector<int> free;
    for (int i = 0; i < card.cells_size(); ++i) {
        const int number = card.cells(i);
        // Star, extra-daubed and daubed cells are refused whatever the parameters say; the three
        // flags each lift one further ban: called numbers, collection prizes, booster prizes.
        const bool isFree = number != StarCellNumber && !IsSet(features.extra_daubs(), i) &&
                            (onCalledNumbers || !ballCallsMap.contains(number)) &&
                            !IsSet(card.card_daubs(), i) &&
                            (canLandOnCollections || !HasCollectionPrize(features, i)) &&
                            (canLandOnBoosters || !HasBoosterPrize(features, i));
        if (isFree) {
            free.push_back(i);
        }
    }
    return free;
}

std::vector<int> Bingo75Utils::GetRandomFreeCells(int count, const Api::Card& card,
                                                  const BallCallsMap& ballCallsMap, bool onCalledNumbers,
                                                  bool canLandOnCollections, bool canLandOnBoosters) {
    return PickRandomCells(
        GetFreeCells(card, ballCallsMap, onCalledNumbers, canLandOnCollections, canLandOnBoosters), count);
}

// Cells {4, 7, 9} with count 2 and draws 2, then 1: the first swap gives {9, 7, 4}, the second
// leaves 7 in place, and the cut returns {9, 7}. Positions before start are left as they are.
std::vector<int> Bingo75Utils::PickRandomCells(std::vector<int> cells, int count, int start) {
    const int size = static_cast<int>(cells.size());
    // The inner clamp brings count into 0..size, which gives the outer one a valid upper bound. A
    // start of 5 with count 2 and 3 cells becomes 2, so nothing is swapped and two cells are kept.
    int k = std::clamp(start, 0, std::clamp(count, 0, size));
    for (; k < count && k < size; ++k) {
        const int drawn = GetRandom().Next(k, size);
        std::swap(cells[static_cast<std::size_t>(k)], cells[static_cast<std::size_t>(drawn)]);
    }
    cells.resize(static_cast<std::size_t>(std::min(k, size)));
    return cells;
}

// The result is empty only for a card already in the bingo state. An item without a landing, or a
// card with no free cell, still yields a delta, with no prizes and only false extra daubs.
std::optional<Api::CardFeatures> Bingo75Utils::CreateBoosterForCard(Api::ItemId type,
                                                                    const BallCallsMap& ballCallsMap,
                                                                    const Api::Card& card,
                                                                    const Api::RoundRules& roundRules) {
    if (card.card_state() == Api::bingo) {
        return std::nullopt;
    }
    std::vector<int> cells;
    if (const auto landing = GetBoosterLanding(type, roundRules)) {
        cells = GetRandomFreeCells(landing->cellsCount, card, ballCallsMap, landing->onCalledNumbers,
                                   landing->canLandOnCollections, landing->canLandOnBoosters);
    }
    return CreateBoosterEffect(type, cells, roundRules);
}

std::optional<BoosterLanding> Bingo75Utils::GetBoosterLanding(Api::ItemId type,
                                                              const Api::RoundRules& roundRules) {
    const bool onCalled = roundRules.daub_powerups_land_on_called_numbers();
    // Coin and instant-win prizes avoid cells that already hold a collection or booster prize,
    // whereas daub boosters may share a cell with a collection. The lucky rocket may land on
    // called numbers whatever the round rules say.
    switch (type) {
        case Api::CoinBooster:
            if (roundRules.coin_booster_values().empty()) {
                return std::nullopt;
            }
            return BoosterLanding{1, onCalled, false, false};
        case Api::InstantWinBooster:
            return BoosterLanding{1, onCalled, false, false};
        case Api::SingleDaubBooster:
        case Api::DoubleDaubBooster:
        case Api::TripleDaubBooster:
            return BoosterLanding{GetCellsCountForBooster(type), onCalled, true, false};
        case Api::LuckyRocketBooster:
            return BoosterLanding{1, true, true, true};
        default:
            return std::nullopt;
    }
}

Api::CardFeatures Bingo75Utils::CreateBoosterEffect(Api::ItemId type, const std::vector<int>& cells,
                                                    const Api::RoundRules& roundRules) {
    Api::CardFeatures effect;
    Api::RepeatedFieldsExtensions::AddBitArray(*effect.mutable_extra_daubs(), EmptyCells(CellsCount()));
    if (type == Api::CoinBooster && roundRules.coin_booster_values().empty()) {
        Framework::Log::Warn("The round has no coin booster values: the coin booster places nothing");
        return effect;
    }
    for (int cell : cells) {
        if (cell < 0 || cell >= effect.extra_daubs_size()) {
            continue;
        }
        if (type == Api::CoinBooster) {
            Api::CellPrize& prize = *effect.add_cell_prizes();
            prize.set_cell_index(cell);
            prize.set_item_id(Api::CoinBooster);
            Api::RewardItem& coins = *prize.add_reward_items();
            coins.set_item_id(Api::Coins);
            const auto& values = roundRules.coin_booster_values();
            coins.set_amount(values.Get(GetRandom().Next(values.size())));
        } else if (type == Api::InstantWinBooster) {
            Api::CellPrize& prize = *effect.add_cell_prizes();
            prize.set_cell_index(cell);
            prize.set_item_id(Api::InstantWinBooster);
            prize.set_instant_win(true);
        } else if (DaubsCells(type)) {
            effect.mutable_extra_daubs()->Set(cell, true);
        }
    }
    return effect;
}

int Bingo75Utils::GetCellsCountForBooster(Api::ItemId type) {
    switch (type) {
        case Api::DoubleDaubBooster:
            return 2;
        case Api::TripleDaubBooster:
            return 3;
        default:
            return 1;
    }
}

// Prizes are taken out of the copy so that Append merges only the other fields; they are then
// added one by one. Each is compared with the features as grown so far, so duplicates within the
// effect collapse too.
void Bingo75Utils::MergeEffectOnce(Api::CardFeatures& features, const Api::CardFeatures& effect) {
    // Copied first: the effect may be the features themselves.
    Api::CardFeatures merged = effect;
    const auto prizes = std::move(*merged.mutable_cell_prizes());
    // Moving from the field leaves its content unspecified, so it is cleared before Append reads
    // the copy.
    merged.clear_cell_prizes();
    Api::CardFeaturesExtensions::Append(features, merged);
    for (const Api::CellPrize& prize : prizes) {
        const bool held = std::any_of(
            features.cell_prizes().begin(), features.cell_prizes().end(), [&](const Api::CellPrize& other) {
                return other.cell_index() == prize.cell_index() && other.item_id() == prize.item_id() &&
                       other.collection_item_id() == prize.collection_item_id();
            });
        if (!held) {
            *features.add_cell_prizes() = prize;
        }
    }
}

Core::Random& Bingo75Utils::GetRandom() {
    static Core::Random random;
    return random;
}

// Assigns into the existing generator, so references obtained earlier from GetRandom continue with
// the new state.
void Bingo75Utils::SetRandom(const Core::Random& random) {
    GetRandom() = random;
}

}  // namespace Tovak::BingoClient
