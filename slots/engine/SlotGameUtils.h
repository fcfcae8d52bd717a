#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "slots/contracts/ParsedSymbol.h"

namespace Tovak::SlotClient {

class ISlotReelService;
class ISymbolSettings;

// Stateless helpers over parsed reel strips.
class SlotGameUtils {
public:
    using Strip = std::vector<ParsedSymbol>;

    // No settings, or settings without a template.
    static bool IsBlankSymbol(const ISymbolSettings* symbolSettings);
    // The position wrapped into 0 … length − 1 (−1 becomes length − 1); an empty strip keeps it.
    static int NormalizeReelPosition(const Strip& reel, int position);
    static int NormalizeReelPosition(int reelLength, int position);
    // The entry at the wrapped position; a blank on an empty strip.
    static ParsedSymbol SymbolAtPosition(const Strip& reel, int position);
    // How many of the symbolCount positions from position on (wrapped) hold the symbol.
    static int GetSymbolsCountAtReelStop(const Strip& reel, int position, int symbolCount, int index);
    // Keeps a stepper reel's buffer alternating at the junction with toSymbol: two blanks get a random symbol
    // between them, two symbols a blank.
    static void FixStepperReelTransition(ISlotReelService& slotGameService, Strip& fromBuffer,
                                         const ParsedSymbol& toSymbol);

    // One strip of codes parsed against the game's symbols (settings by index, null where rejected): an
    // unknown code is logged and becomes a blank, a run of a stacked symbol is cut into stacks of its height,
    // and a stack cut short before another stacked symbol is logged.
    static Strip ParseReel(int reelIndex, const std::vector<std::string>& codes,
                           const std::unordered_map<std::string, int>& codeToIndex,
                           const std::vector<const ISymbolSettings*>& settings);
};

}  // namespace Tovak::SlotClient
