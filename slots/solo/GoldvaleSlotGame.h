#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/AText.h"
#include "slots/solo/SoloSpinFlow.h"
#include "slots/solo/SoloSpinsLeftLabel.h"

namespace Tovak::Engine {
class AudioClip;
}  // namespace Tovak::Engine

namespace Tovak::Slots {

// Goldvale, the three-reel, one-line solo slot: wild multipliers (x20, x10) and blockers, strips of symbols
// alternating with blanks (the stepper fix keeps that where a reel joins two strips), anticipation on the
// third reel when the first two show a wild in their third visible row and no blocker, landing sounds by
// reel, and a fanfare by the spin's total multiplier. Its game service is this flow over its reel views
// (ASlotGameService<reel view, GoldvaleSlotGame>).
class GoldvaleSlotGame : public SoloSpinFlow {
public:
    // Set in the scene.
    std::string _wildX20SymbolCode = "WildX20";
    std::string _wildX10SymbolCode = "WildX10";
    std::string _blockerSymbolCode = "Blocker";
    std::shared_ptr<Engine::AudioClip> _reel2LandingSound;
    std::shared_ptr<Engine::AudioClip> _reel3LandingSound;
    // Optional.
    std::shared_ptr<Engine::AudioClip> _anticipationSound;
    Engine::Ref<Engine::AText> _spinLeftText;
    using Level = Di::Level<GoldvaleSlotGame, ABaseSlotGameService>;
    using References = Engine::References<&GoldvaleSlotGame::_spinLeftText>;

    std::string SlotGameId() const override { return "goldvale"; }
    int LinesCount() const override { return 1; }

    void Initialize() override;
    void Dispose() override;
    void FixReelTransition(std::vector<ParsedSymbol>& fromBuffer, ParsedSymbol toSymbol) override;
    // A random cell, moved on by one where the line's row would show a blank: the reels open with a symbol
    // on the line, as a landed reel shows them.
    int GetInitialReelPosition(int reelIndex) override;

protected:
    GoldvaleSlotGame() = default;
    GoldvaleSlotGame(const GoldvaleSlotGame& other);

    bool IsAnticipationOnReel(int reelIndex) const override;
    void OnReelAnticipation(int reelIndex) override;
    std::shared_ptr<Engine::AudioClip> GetReelLandingSound(int reelIndex) const override;
    // By the total multiplier m: below 10 fanfare 0; 10 to 24 fanfare 1, 25 to 49 fanfare 2, 50 and above
    // fanfare 3, each of these stopping auto-spin first.
    int SelectFanfare() override;

private:
    int HashOf(const std::string& code) const;
    // The symbol in the third visible row (the line) of a base strip's reel after its landing; -1 for none.
    int ThirdRowHash(int reelIndex) const;

    int _blockerSymbolHash = -1;
    int _wildX20SymbolHash = -1;
    int _wildX10SymbolHash = -1;
    Engine::NotCopied<SoloSpinsLeftLabel> _spinsLeft;
};

}  // namespace Tovak::Slots
