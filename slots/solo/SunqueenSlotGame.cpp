/*
 * Adds scatters and free spins to the shared solo spin flow by overriding its hooks. The scatter's
 * hash, looked up at initialisation, feeds one per-reel count that decides both anticipation and
 * landing sounds. After the outcomes are shown, a pop-up may hold the game until it reports that
 * it finished; restoring a pending series goes through the same pop-up and then spins.
 */
#include "slots/solo/SunqueenSlotGame.h"

#include <algorithm>

#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/tasks/ToTask.h"
#include "slots/contracts/solo/ISlotGameContainerService.h"
#include "slots/solo/SlotGameUtils.h"

namespace Tovak::Slots {

// Lists the scene's values by hand, so a new scene field must be added here too. The scatter hash
// and the waiting flag start from their defaults in a copy, and Initialize looks the hash up
// again.
SunqueenSlotGame::SunqueenSlotGame(const SunqueenSlotGame& other)
    : SoloSpinFlow(other),
      _scatterSymbolCode(other._scatterSymbolCode),
      _freeSpinFanfare(other._freeSpinFanfare),
      _reelScatterLandingSound(other._reelScatterLandingSound),
      _spinLeftText(other._spinLeftText),
      _initialReelPositions(other._initialReelPositions),
      _visibleRows(other._visibleRows) {}

void SunqueenSlotGame::Initialize() {
    SoloSpinFlow::Initialize();
    const auto found = Symbols().CodeToHash().find(_scatterSymbolCode);
    // With -1 for an unknown code, ScattersOnReel counts 0 everywhere: no reel anticipates and
    // each lands with the ordinary sound.
    _scatterSymbolHash = found != Symbols().CodeToHash().end() ? found->second : -1;
    _spinsLeft->Start(*this, _spinLeftText, SlotLimitService);
}

void SunqueenSlotGame::Dispose() {
    _spinsLeft->Stop();
    *_resume = Tasks::Task<>();
    SoloSpinFlow::Dispose();
}

void SunqueenSlotGame::Spin(bool isAutoSpin) {
    if (_isFreeSpinPopUpWaiting) {
        Framework::Log::Warn("Spin(): the free-spin pop-up is shown");
        return;
    }
    SoloSpinFlow::Spin(isAutoSpin);
}

void SunqueenSlotGame::OnSpinPaid() {
    if (_freeSpinFanfare != nullptr) {
        _freeSpinFanfare->Hide();
    }
}

int SunqueenSlotGame::GetInitialReelPosition(int reelIndex) {
    // Two bounds are needed: ReelCount protects the position array, the parsed size protects the
    // strips. Whatever fails them is left to the base.
    if (IsFreeSpin() || reelIndex < 0 || reelIndex >= ReelCount ||
        reelIndex >= static_cast<int>(ParsedReels().size())) {
        return SoloSpinFlow::GetInitialReelPosition(reelIndex);
    }
    return SlotGameUtils::NormalizeReelPosition(ParsedReels()[static_cast<std::size_t>(reelIndex)],
                                                _initialReelPositions[static_cast<std::size_t>(reelIndex)]);
}

int SunqueenSlotGame::ScattersOnReel(int reelIndex) const {
    // The strip index is routed but the stop index is not: in free spins reel 2 reads strip 7
    // together with stop 2.
    const int strip = RouteReelIndex(reelIndex);
    const std::vector<int>& stops = SlotGameContainerService->ReelStops();
    if (_scatterSymbolHash < 0 || strip >= static_cast<int>(ParsedReels().size()) ||
        reelIndex >= static_cast<int>(stops.size())) {
        return 0;
    }
    return SlotGameUtils::GetSymbolsCountAtReelStop(ParsedReels()[static_cast<std::size_t>(strip)],
                                                    stops[static_cast<std::size_t>(reelIndex)], _visibleRows,
                                                    _scatterSymbolHash);
}

bool SunqueenSlotGame::IsAnticipationOnReel(int reelIndex) const {
    if (reelIndex < 2) {
        return false;
    }
    int scatters = 0;
    for (int reel = 0; reel < reelIndex; ++reel) {
        scatters += ScattersOnReel(reel);
    }
    // Counts scatters, not reels: one each on reels 0 and 1 makes reels 2, 3 and 4 anticipate, and
    // so do two on reel 0 alone.
    return scatters > 1;
}

std::shared_ptr<Engine::AudioClip> SunqueenSlotGame::GetReelLandingSound(int reelIndex) const {
    return ScattersOnReel(reelIndex) > 0 ? _reelScatterLandingSound : _reelLandingSound;
}

int SunqueenSlotGame::SelectFanfare() {
    // Held as long long so that the multiples of the bet are computed in 64 bits. With a total bet
    // of 60, a payout of 299 gives 0, 300 gives 1, 900 gives 2 and 1500 gives 3.
    const long long payout = Payout();
    const long long totalBet = TotalBet();
    if (payout <= 0) {
        return -1;
    }
    if (payout < 5 * totalBet) {
        return 0;
    }
    Stop();
    return payout < 15 * totalBet ? 1 : (payout < 25 * totalBet ? 2 : 3);
}

Tasks::Task<> SunqueenSlotGame::DisplayOutcomes(Tasks::CancellationToken token) {
    co_await SoloSpinFlow::DisplayOutcomes(token);
    const auto& outcomes = SlotGameContainerService->Outcomes();
    const bool triggered = std::any_of(outcomes.begin(), outcomes.end(), [](const auto& outcome) {
        return outcome && outcome->SlotOutcomeType() == SlotOutcomeType::FreeSpins;
    });
    // None left would also be true without any series, hence the demand for at least one spin
    // done. Both conditions share one call below, so a spin that meets both shows the pop-up once.
    const bool seriesEnded =
        SlotGameContainerService->FreeSpinsDone() >= 1 && SlotGameContainerService->FreeSpinsLeft() == 0;
    if (triggered || seriesEnded) {
        co_await PlayFreeSpins(false, token);
    }
}

Tasks::Task<> SunqueenSlotGame::PlayFreeSpins(bool isRestoreState, Tasks::CancellationToken token) {
    if (_freeSpinFanfare == nullptr) {
        co_return;
    }
    _freeSpinFanfare->Show(isRestoreState);
    SetSlotGameState(SlotGameState::Idle);
    // The base accepts a spin when Idle, so this flag is what holds spins back during the wait. It
    // is cleared before returning because ResumeFreeSpins calls Spin right afterwards.
    _isFreeSpinPopUpWaiting = true;
    co_await Tasks::ToTask(_freeSpinFanfare->AnimationFinished().Take(1), token);
    _isFreeSpinPopUpWaiting = false;
}

void SunqueenSlotGame::RestoreState() {
    if (!IsFreeSpin()) {
        SoloSpinFlow::RestoreState();
        return;
    }
    const std::vector<int> bets = SlotGameContainerService->BetsPerLine();
    const int bet = SlotGameContainerService->FreeSpinsBetPerLine();
    const auto found = std::find(bets.begin(), bets.end(), bet);
    // The selection goes by index, not by value: for bets 1, 2, 5 and a series bet of 5 it selects
    // index 2. A bet no longer in the list leaves the current selection as it is.
    if (found != bets.end()) {
        const int index = static_cast<int>(found - bets.begin());
        Framework::Log::Warn(Core::Format("RestoreState(): {0},{1}", index, bet));
        SelectBetPerLineIndex(index);
    }
    SetCloseButtonInteractable(true);
    *_resume = ResumeFreeSpins(CancelWithService());
}

Tasks::Task<> SunqueenSlotGame::ResumeFreeSpins(Tasks::CancellationToken token) {
    co_await PlayFreeSpins(true, token);
    if (!token.IsCancellationRequested()) {
        Spin(false);
    }
}

}  // namespace Tovak::Slots
