/*
 * Adds Goldvale's rules to the solo spin flow. Initialize turns the scene's symbol codes into
 * hashes, and the anticipation check later compares these with what the first two reels show on
 * the line. Opening positions and landed stops are both read through LineRow, so they agree on
 * which cell the line shows.
 */
#include "slots/solo/GoldvaleSlotGame.h"

#include "framework/contracts/IAudioService.h"
#include "slots/contracts/solo/ISlotGameContainerService.h"
#include "slots/solo/SlotGameUtils.h"

namespace Tovak::Slots {

namespace {

// The line's row: a reel shows its stop in visible row 0 and the cells after it below, so the line (the
// third visible row, the middle of the five) shows the cell two after the stop, as the outcomes' line cells
// (reel, 2) read it. A reel opens at its starting cell the same way.
constexpr int LineRow = 2;

}  // namespace

// The hashes and the spins-left label aren't copied; a copy's hashes stay -1 until its own
// Initialize.
GoldvaleSlotGame::GoldvaleSlotGame(const GoldvaleSlotGame& other)
    : SoloSpinFlow(other),
      _wildX20SymbolCode(other._wildX20SymbolCode),
      _wildX10SymbolCode(other._wildX10SymbolCode),
      _blockerSymbolCode(other._blockerSymbolCode),
      _reel2LandingSound(other._reel2LandingSound),
      _reel3LandingSound(other._reel3LandingSound),
      _anticipationSound(other._anticipationSound),
      _spinLeftText(other._spinLeftText) {}

void GoldvaleSlotGame::Initialize() {
    // Has to come first, because HashOf reads the symbol table that the base initialisation
    // builds.
    SoloSpinFlow::Initialize();
    _blockerSymbolHash = HashOf(_blockerSymbolCode);
    _wildX20SymbolHash = HashOf(_wildX20SymbolCode);
    _wildX10SymbolHash = HashOf(_wildX10SymbolCode);
    _spinsLeft->Start(*this, _spinLeftText, SlotLimitService);
}

void GoldvaleSlotGame::Dispose() {
    _spinsLeft->Stop();
    SoloSpinFlow::Dispose();
}

void GoldvaleSlotGame::FixReelTransition(std::vector<ParsedSymbol>& fromBuffer, ParsedSymbol toSymbol) {
    SlotGameUtils::FixStepperReelTransition(*this, fromBuffer, toSymbol);
}

int GoldvaleSlotGame::GetInitialReelPosition(int reelIndex) {
    const int position = SoloSpinFlow::GetInitialReelPosition(reelIndex);
    if (reelIndex < 0 || reelIndex >= static_cast<int>(ParsedReels().size())) {
        return position;
    }
    const SlotGameUtils::Strip& strip = ParsedReels()[static_cast<std::size_t>(reelIndex)];
    if (!SlotGameUtils::IsBlankCell(*this, SlotGameUtils::SymbolAtPosition(strip, position + LineRow))) {
        return position;
    }
    // A single step is enough because symbols alternate with blanks. If position 7 puts blank cell
    // 9 on the line, position 8 puts cell 10 there, which is a symbol.
    return SlotGameUtils::NormalizeReelPosition(strip, position + 1);
}

// An unknown code gives -1, the same value ThirdRowHash returns for a missing reel, so callers
// must rule out -1 before comparing the two.
int GoldvaleSlotGame::HashOf(const std::string& code) const {
    const auto found = Symbols().CodeToHash().find(code);
    return found != Symbols().CodeToHash().end() ? found->second : -1;
}

int GoldvaleSlotGame::ThirdRowHash(int reelIndex) const {
    const std::vector<int>& stops = SlotGameContainerService->ReelStops();
    if (reelIndex >= static_cast<int>(ParsedReels().size()) || reelIndex >= static_cast<int>(stops.size())) {
        return -1;
    }
    // A stop of 5 reads cell 7 of the strip.
    return SlotGameUtils::SymbolAtPosition(ParsedReels()[static_cast<std::size_t>(reelIndex)],
                                           stops[static_cast<std::size_t>(reelIndex)] + LineRow)
        .Hash;
}

bool GoldvaleSlotGame::IsAnticipationOnReel(int reelIndex) const {
    if (reelIndex < 2) {
        return false;
    }
    // Both reels must show a real symbol, and one blocker cancels the effect even beside a wild.
    // Rejecting values up to 0 also keeps a missing reel's -1 from matching a wild whose code
    // wasn't found.
    const int a = ThirdRowHash(0);
    const int b = ThirdRowHash(1);
    // Blank cells and the symbol at hash 0 never count.
    if (a <= 0 || b <= 0 || a == _blockerSymbolHash || b == _blockerSymbolHash) {
        return false;
    }
    const auto isWild = [this](int hash) { return hash == _wildX20SymbolHash || hash == _wildX10SymbolHash; };
    // One wild is enough: with a wild hash of 4, cells 4 and 3 give anticipation, while 3 and 5
    // don't unless 5 is the other wild.
    return isWild(a) || isWild(b);
}

void GoldvaleSlotGame::OnReelAnticipation(int /*reelIndex*/) {
    if (_anticipationSound) {
        AudioService->PlaySound(_anticipationSound, 0, 1);
    }
}

std::shared_ptr<Engine::AudioClip> GoldvaleSlotGame::GetReelLandingSound(int reelIndex) const {
    if (reelIndex == 0) {
        return _reelLandingSound;
    }
    // Reels past the second share the third reel's sound.
    return reelIndex == 1 ? _reel2LandingSound : _reel3LandingSound;
}

int GoldvaleSlotGame::SelectFanfare() {
    const int m = TotalOutcomeMultiplier();
    if (m < 10) {
        return 0;
    }
    Stop();
    // The early return leaves m at 10 or more here, so the first test covers 10 to 24.
    return m < 25 ? 1 : (m < 50 ? 2 : 3);
}

}  // namespace Tovak::Slots
