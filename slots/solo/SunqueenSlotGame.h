#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/AText.h"
#include "slots/solo/ISoloFreeSpinFanfareView.h"
#include "slots/solo/SoloSpinFlow.h"
#include "slots/solo/SoloSpinsLeftLabel.h"

namespace Tovak::Engine {
class AudioClip;
}  // namespace Tovak::Engine

namespace Tovak::Slots {

// Sunqueen, the five-reel, thirty-line solo slot: scatters trigger free spins played on the free-spin strips
// (strip r + 5 for reel r). Reels after two landed scatters spin on in anticipation, a reel landing with a
// scatter in view plays its own sound, the fanfare goes by the payout against the total bet, and the
// free-spin pop-up shows after a trigger and after a series' last spin. While the pop-up waits for its
// button the game is Idle and refuses to spin: the pop-up takes the input. Opened with free spins pending,
// the game takes the series' bet and resumes it once the pop-up is closed. Its game service is this flow over
// its reel views (ASlotGameService<reel view, SunqueenSlotGame>).
class SunqueenSlotGame : public SoloSpinFlow {
public:
    static constexpr int ReelCount = 5;

    // Set in the scene.
    std::string _scatterSymbolCode = "Scatter";
    ISoloFreeSpinFanfareView* _freeSpinFanfare = nullptr;
    std::shared_ptr<Engine::AudioClip> _reelScatterLandingSound;
    Engine::Ref<Engine::AText> _spinLeftText;
    // The strip positions the reels show before the first spin; -1 is a strip's last cell.
    std::array<int, ReelCount> _initialReelPositions{12, 5, 12, -1, 0};
    // The rows a reel shows after its landing (its cells but the two off screen).
    int _visibleRows = 3;
    using Level = Di::Level<SunqueenSlotGame, ABaseSlotGameService>;
    using References = Engine::References<&SunqueenSlotGame::_spinLeftText>;

    std::string SlotGameId() const override { return "sunqueen"; }
    int LinesCount() const override { return 30; }

    void Initialize() override;
    void Dispose() override;
    // Refused while the free-spin pop-up waits for its button.
    void Spin(bool isAutoSpin) override;
    // During free spins the engine's random position, else the scene's.
    int GetInitialReelPosition(int reelIndex) override;
    bool IsFreeSpinPopUpWaiting() const { return _isFreeSpinPopUpWaiting; }

protected:
    SunqueenSlotGame() = default;
    SunqueenSlotGame(const SunqueenSlotGame& other);

    // The pop-up goes once the next spin has been paid for.
    void OnSpinPaid() override;
    bool IsAnticipationOnReel(int reelIndex) const override;
    std::shared_ptr<Engine::AudioClip> GetReelLandingSound(int reelIndex) const override;
    // By the payout p against the total bet TB: none for 0; below 5 TB fanfare 0; below 15 TB fanfare 1,
    // below 25 TB fanfare 2, else fanfare 3, each of these stopping auto-spin first.
    int SelectFanfare() override;
    // The engine's, then the free-spin pop-up after a trigger (or retrigger) and after a series' last spin.
    Tasks::Task<> DisplayOutcomes(Tasks::CancellationToken token) override;
    // With free spins pending: the series' bet kept, the pop-up's restore form, a free spin when it closes.
    void RestoreState() override;

private:
    // The scatters reel r shows after its landing.
    int ScattersOnReel(int reelIndex) const;
    // Shows the pop-up, makes the game Idle and ends when the player pressed one of its buttons.
    Tasks::Task<> PlayFreeSpins(bool isRestoreState, Tasks::CancellationToken token);
    Tasks::Task<> ResumeFreeSpins(Tasks::CancellationToken token);

    int _scatterSymbolHash = -1;
    bool _isFreeSpinPopUpWaiting = false;
    Engine::NotCopied<SoloSpinsLeftLabel> _spinsLeft;
    Engine::NotCopied<Tasks::Task<>> _resume;
};

}  // namespace Tovak::Slots
