#pragma once

#include <optional>
#include <set>
#include <span>
#include <vector>

#include "protocol/BitArray.h"

namespace Tovak::Core {
class Random;
}  // namespace Tovak::Core

namespace Tovak::Api {
class Card;
class CardFeatures;
class RoundRules;
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::BingoClient {

// The numbers of the balls called in a round.
using BallCallsMap = std::set<int>;

// Where a booster may land on a card and how many cells it takes.
struct BoosterLanding {
    int cellsCount = 0;
    bool onCalledNumbers = false;
    bool canLandOnCollections = false;
    bool canLandOnBoosters = false;
};

// The rule book of a 75-ball bingo card: the geometry of the current room (5 x 5 with a free centre
// cell, or 3 x 3 speed bingo), cells, columns and ball numbers, the standard winning patterns as masks
// (bit k = cell k), daub checks, client-made cards and booster placement.
//
// One geometry for the whole process, chosen by a set-up before any card is handled. Before the first
// set-up there are no columns and no cells: column answers are 0 and no pattern exists. Every random
// choice here goes through one generator, which tests replace with a seeded one. Main thread only.
class Bingo75Utils {
public:
    // The number of a free (star) cell; such a cell never takes a booster.
    static constexpr int StarCellNumber = 0;
    // The free centre cell of a 5 x 5 card.
    static constexpr int StarCellIndex = 12;
    static constexpr int TotalBallsInPlay = 75;

    // --- Set-up -----------------------------------------------------------------------------------
    // 5 x 5, client-made cards get the centre pre-daubed.
    static void SetupDefaultBingo();
    // 3 x 3, no pre-daubs.
    static void SetupSpeedBingo();
    // Derives the cell count, the column step and the standard patterns from the card size.
    static void CalculateBingoParams();
    static std::vector<int> GenerateStandardBinaryWinningPatterns();
    // Appends the standard patterns of the current size: row i then column i for every i, then the
    // diagonal from the top-left corner, then the one from the top-right corner.
    static void GenerateStandardWinningPatterns(std::vector<Api::BitArray>& winningPatterns);
    static std::vector<int> GenerateBinaryWinningPatterns(const std::vector<Api::BitArray>& winningPatterns);

    static int ColumnsCount();
    static int CellsCount();
    static int CellsPerColumn();
    static int BallVariantsPerColumn();
    static bool SupportPreDaubs();
    // The standard patterns of the current geometry; rebuilt by every set-up.
    static const std::vector<int>& BinaryWinningPatterns();
    // Every cell of the current card: 511 on 3 x 3, 33554431 on 5 x 5, 0 before any set-up.
    static int GetBlackoutPattern();

    // --- Geometry ---------------------------------------------------------------------------------
    // The column of the cell; 0 before any set-up and for an index outside the card.
    static int GetColumnByCell(int cellIndex);
    // numberOfBingoBalls / columns: the span of numbers of one column; 0 before any set-up.
    static int GetColumnStep(int numberOfBingoBalls);
    static int GetRandomCardCell();
    // The first cell holding the number, -1 when none does.
    static int FindCellIndexInCard(std::span<const int> cells, int number);

    // --- Daubs and patterns -----------------------------------------------------------------------
    static bool MatchBingoAgainstPattern(int daubs, int winningPattern);
    // Whether any pattern of the list is complete; false for an empty list.
    static bool MatchBingoAgainstPatterns(int daubs, const std::vector<int>& winningPatterns);
    // Sets, in missingNumbers, every cell that is the only undaubed cell of one of the patterns; never
    // clears a bit.
    static void FindNumbersMissingForPatterns(int daubs, const std::vector<int>& winningPatterns,
                                              Api::BitArray& missingNumbers);
    // The daubs that count for a bingo, one per daub flag: extra daubs, and daubs on called numbers.
    static Api::BitArray CalculateValidDaubs(std::span<const int> cells, const Api::BitArray& daubs,
                                             const Api::CardFeatures& cardFeatures,
                                             const BallCallsMap& ballCallsMap);
    static int GetDaubsCount(const Api::BitArray& daubs);
    // The cells flagged in missingDaubs that are neither extra-daubed nor daubed; -1 when the three
    // lengths differ.
    static int GetMissedDaubsCount(const Api::BitArray& extraDaubs, const Api::BitArray& daubs,
                                   const Api::BitArray& missingDaubs);
    // The set bits of a positive number; 0 for zero and below.
    static int CountSetBits(int n);
    // Flag i := bit (i mod 32) of the mask, for every flag.
    static void SetDaubsFromInt32(Api::BitArray& daubs, int binaryDaubs);

    // --- Client-made cards ------------------------------------------------------------------------
    // A card with empty features: extra daubs from the given flags, else the default pre-daub of the
    // geometry; numbers from the given cells, else drawn by GenerateRandomCells.
    static Api::Card GenerateRandomCard(const std::optional<std::vector<int>>& cells = std::nullopt,
                                        const std::optional<Api::BitArray>& daubs = std::nullopt);
    // Replaces the card's extra daubs by the flags.
    static void PreDaubCard(Api::Card& card, const Api::BitArray& preDaubs);
    // Clears every flag and sets the centre cell (when the array has one).
    static void PreDaubCardWithDefaultPattern(Api::BitArray& daubs);
    // Appends one number per cell, drawn from the cell's column without repeats; an extra-daubed cell
    // gets StarCellNumber.
    static void GenerateRandomCells(Api::Card& card);
    // The column's numbers from minBallNumber on, shuffled.
    static std::vector<int> GenerateColumnVariant(int minBallNumber);

    // --- Booster placement ------------------------------------------------------------------------
    // The cells, in ascending order, that a booster may land on.
    static std::vector<int> GetFreeCells(const Api::Card& card, const BallCallsMap& ballCallsMap,
                                         bool onCalledNumbers, bool canLandOnCollections,
                                         bool canLandOnBoosters);
    // Up to count distinct free cells in random order.
    static std::vector<int> GetRandomFreeCells(int count, const Api::Card& card,
                                               const BallCallsMap& ballCallsMap, bool onCalledNumbers,
                                               bool canLandOnCollections, bool canLandOnBoosters);
    // The partial shuffle behind the random picks: for k from `start` while k < count and k < size,
    // swaps position k with a uniformly drawn position in [k, size); then keeps the first k positions
    // (never more than count).
    static std::vector<int> PickRandomCells(std::vector<int> cells, int count, int start = 0);
    // The booster's effect on the card as a features delta; none for a card that already has a bingo.
    static std::optional<Api::CardFeatures> CreateBoosterForCard(Api::ItemId type,
                                                                 const BallCallsMap& ballCallsMap,
                                                                 const Api::Card& card,
                                                                 const Api::RoundRules& roundRules);
    // Where the booster lands; none for an item that places nothing.
    static std::optional<BoosterLanding> GetBoosterLanding(Api::ItemId type,
                                                           const Api::RoundRules& roundRules);
    // The delta that the booster makes on the chosen cells: one false extra daub per cell of the
    // geometry, plus a daub or a prize on each chosen cell. A coin booster of a round without coin
    // values places nothing (logged).
    static Api::CardFeatures CreateBoosterEffect(Api::ItemId type, const std::vector<int>& cells,
                                                 const Api::RoundRules& roundRules);
    // 2 for a double daub, 3 for a triple daub, 1 for anything else.
    static int GetCellsCountForBooster(Api::ItemId type);
    // Merges an effect into a card's features: extra daubs ORed as Append does, and each prize added
    // only when no prize with the same cell, item and collection item is there yet, so an effect merged
    // twice leaves each prize once.
    static void MergeEffectOnce(Api::CardFeatures& features, const Api::CardFeatures& effect);

    // --- The generator ----------------------------------------------------------------------------
    // The one generator of the card rules, also used for weighted booster draws; seeded from the
    // system when first used.
    static Core::Random& GetRandom();
    // Replaces the generator's state, so that a run can be repeated.
    static void SetRandom(const Core::Random& random);
};

}  // namespace Tovak::BingoClient
