/*
 * Wraps positions on a circular strip, reads and counts cells through that wrapping, and decides
 * what counts as blank. The stepper fix builds on the blank test to keep two joined strips
 * alternating.
 */
#include "slots/solo/SlotGameUtils.h"

#include "slots/contracts/solo/ISlotGameService.h"

namespace Tovak::Slots {

int SlotGameUtils::NormalizeReelPosition(const Strip& reel, int position) {
    return NormalizeReelPosition(static_cast<int>(reel.size()), position);
}

int SlotGameUtils::NormalizeReelPosition(int reelLength, int position) {
    if (reelLength <= 0) {
        return position;
    }
    // In C++ the remainder takes the sign of the position: on a strip of 10, -1 gives -1 and is
    // lifted to 9, while 23 gives 3.
    const int remainder = position % reelLength;
    return remainder < 0 ? remainder + reelLength : remainder;
}

ParsedSymbol SlotGameUtils::SymbolAtPosition(const Strip& reel, int position) {
    return reel.empty() ? ParsedSymbol::BlankSymbol()
                        : reel[static_cast<std::size_t>(NormalizeReelPosition(reel, position))];
}

int SlotGameUtils::GetSymbolsCountAtReelStop(const Strip& reel, int position, int symbolCount,
                                             int symbolHash) {
    int count = 0;
    // On a strip of 10, three cells from position 9 are 9, 0 and 1. A count longer than the strip
    // visits cells again.
    for (int offset = 0; !reel.empty() && offset < symbolCount; ++offset) {
        if (SymbolAtPosition(reel, position + offset).Hash == symbolHash) {
            ++count;
        }
    }
    return count;
}

bool SlotGameUtils::IsBlankSymbol(const ISymbolSettings* settings) {
    return settings == nullptr || settings->IsBlankSymbol();
}

bool SlotGameUtils::IsBlankCell(const ISlotGameService& service, ParsedSymbol cell) {
    return cell.Hash < 0 || IsBlankSymbol(service.GetSettingsForSymbol(cell.Hash));
}

void SlotGameUtils::FixStepperReelTransition(ISlotGameService& service, Strip& fromBuffer,
                                             ParsedSymbol toSymbol) {
    if (fromBuffer.empty()) {
        return;
    }
    const bool fromBlank = IsBlankCell(service, fromBuffer.back());
    // A blank beside a symbol already alternates, so a cell is added only when both ends are of
    // the same kind.
    if (fromBlank != IsBlankCell(service, toSymbol)) {
        return;
    }
    fromBuffer.push_back({fromBlank ? service.GetRandomSymbolHash() : ParsedSymbol::BlankSymbolHash, 0});
}

}  // namespace Tovak::Slots
