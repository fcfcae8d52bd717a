#pragma once

#include <vector>

#include "slots/contracts/solo/ISymbolSettings.h"

namespace Tovak::Slots {

class ISlotGameService;

// Stateless helpers over a solo game's parsed strips.
class SlotGameUtils {
public:
    using Strip = std::vector<ParsedSymbol>;

    // The position wrapped into the strip (−1 is the last cell); an empty strip leaves it unchanged.
    static int NormalizeReelPosition(const Strip& reel, int position);
    static int NormalizeReelPosition(int reelLength, int position);
    // The cell at the wrapped position; a blank on an empty strip.
    static ParsedSymbol SymbolAtPosition(const Strip& reel, int position);
    // How many of the symbolCount cells from position on (wrapping) hold the hash.
    static int GetSymbolsCountAtReelStop(const Strip& reel, int position, int symbolCount, int symbolHash);
    // No setting, or one without a Prefab: random fill and the stepper fix both read it as blank.
    static bool IsBlankSymbol(const ISymbolSettings* settings);
    // A cell with no symbol or a blank symbol's setting.
    static bool IsBlankCell(const ISlotGameService& service, ParsedSymbol cell);
    // For strips that alternate a symbol with a blank: keeps the alternation where a reel joins two strips,
    // by appending a blank between two symbols or a random symbol between two blanks.
    static void FixStepperReelTransition(ISlotGameService& service, Strip& fromBuffer, ParsedSymbol toSymbol);
};

}  // namespace Tovak::Slots
