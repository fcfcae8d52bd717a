/*
 * Turns strips of symbol codes into parsed symbols and reads them as rings, so that a stop plus an
 * offset may run past the end. Position lookups go through NormalizeReelPosition, and an empty
 * strip gives a neutral answer instead of a failure. Nothing is kept between calls.
 */
#include "slots/engine/SlotGameUtils.h"

#include "framework/logging/Log.h"
#include "slots/contracts/ISlotReelService.h"
#include "slots/contracts/ISymbolSettings.h"

namespace Tovak::SlotClient {

using Framework::Log;

bool SlotGameUtils::IsBlankSymbol(const ISymbolSettings* symbolSettings) {
    return symbolSettings == nullptr || symbolSettings->IsBlankSymbol();
}

int SlotGameUtils::NormalizeReelPosition(const Strip& reel, int position) {
    return NormalizeReelPosition(static_cast<int>(reel.size()), position);
}

int SlotGameUtils::NormalizeReelPosition(int reelLength, int position) {
    if (reelLength <= 0) {
        return position;
    }
    // The remainder takes the sign of the position in C++, so negative results are moved up by one
    // length. On a strip of 20, 43 gives 3, −1 gives 19 and −20 gives 0.
    const int wrapped = position % reelLength;
    return wrapped < 0 ? wrapped + reelLength : wrapped;
}

ParsedSymbol SlotGameUtils::SymbolAtPosition(const Strip& reel, int position) {
    if (reel.empty()) {
        return ParsedSymbol::BlankSymbol();
    }
    return reel[static_cast<std::size_t>(NormalizeReelPosition(reel, position))];
}

int SlotGameUtils::GetSymbolsCountAtReelStop(const Strip& reel, int position, int symbolCount, int index) {
    if (reel.empty()) {
        return 0;
    }
    int count = 0;
    for (int k = 0; k < symbolCount; ++k) {
        // On a strip of 10, position 9 with a count of 3 looks at entries 9, 0 and 1. A count
        // above the strip's length meets entries again and counts them again.
        count += SymbolAtPosition(reel, position + k).Index == index ? 1 : 0;
    }
    return count;
}

void SlotGameUtils::FixStepperReelTransition(ISlotReelService& slotGameService, Strip& fromBuffer,
                                             const ParsedSymbol& toSymbol) {
    if (fromBuffer.empty()) {
        return;
    }
    const auto isBlank = [&slotGameService](const ParsedSymbol& symbol) {
        // The sign is tested first, so the service is not asked for the settings of a blank
        // marker. A symbol without settings or template counts as blank too.
        return symbol.Index < 0 || IsBlankSymbol(slotGameService.GetSettingsForSymbol(symbol.Index));
    };
    const bool fromBlank = isBlank(fromBuffer.back());
    const bool toBlank = isBlank(toSymbol);
    // A blank next to a symbol already alternates, so nothing is put between them.
    if (fromBlank != toBlank) {
        return;
    }
    ParsedSymbol between;
    between.Index = fromBlank ? slotGameService.GetRandomSymbolCache() : ParsedSymbol::BlankSymbolIndex;
    fromBuffer.push_back(between);
}

SlotGameUtils::Strip SlotGameUtils::ParseReel(int reelIndex, const std::vector<std::string>& codes,
                                              const std::unordered_map<std::string, int>& codeToIndex,
                                              const std::vector<const ISymbolSettings*>& settings) {
    const auto heightOf = [&settings](int index) {
        const bool known = index >= 0 && static_cast<std::size_t>(index) < settings.size() &&
                           settings[static_cast<std::size_t>(index)] != nullptr;
        // An index without settings counts as one cell high, which keeps it out of the stack
        // handling below.
        return known ? settings[static_cast<std::size_t>(index)]->Size() : 1;
    };
    Strip parsed;
    parsed.reserve(codes.size());
    for (std::size_t k = 0; k < codes.size(); ++k) {
        const auto found = codeToIndex.find(codes[k]);
        if (found == codeToIndex.end()) {
            Log::Error("Unknown symbol code " + codes[k] + " on reel " + std::to_string(reelIndex));
            // The blank holds the place of the unknown code, so later entries keep their positions
            // and the model's stops still point at the right ones.
            parsed.push_back(ParsedSymbol::BlankSymbol());
            continue;
        }
        const int index = found->second;
        const int height = heightOf(index);
        ParsedSymbol symbol;
        symbol.Index = index;
        if (k > 0 && height >= 2) {
            const ParsedSymbol& previous = parsed.back();
            if (!previous.IsBlank()) {
                const int previousHeight = heightOf(previous.Index);
                // Looked at only when the present symbol is itself two or more cells high. A
                // three-high symbol that stops at Pivot 1 is logged, since 1 is below 2; the strip
                // is left as it is.
                if (previousHeight >= 1 && previous.Index != index && previous.Pivot < previousHeight - 1) {
                    Log::Error("Reel" + std::to_string(reelIndex) + " on position=" + std::to_string(k) +
                               " contains " + codes[k - 1] + " incorrect stack less then " +
                               std::to_string(previousHeight));
                }
                // Pivot is the cell's place within its stack. If a new entry's Pivot is 0, a
                // three-high symbol repeated five times gets 0, 1, 2, 0, 1: the fourth would reach
                // 3 and so opens a new stack.
                if (previous.Index == index && previous.Pivot + 1 < height) {
                    symbol.Pivot = previous.Pivot + 1;
                }
            }
        }
        parsed.push_back(symbol);
    }
    return parsed;
}

}  // namespace Tovak::SlotClient
