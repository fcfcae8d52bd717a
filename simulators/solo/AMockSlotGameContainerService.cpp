/*
 * Plays the server side of a slot game locally. A spin takes its result from the preset fields or,
 * if no reel stops are preset, from GenerateSpin, then applies the cheat stops and publishes
 * everything as the current state. Names with a leading underscore hold the presets, those with a
 * trailing one the running state that Initialize resets in part.
 */
#include "simulators/solo/AMockSlotGameContainerService.h"

#include <string>

#include "framework/logging/Log.h"
#include "protocol/api/SlotGameSpinResponse.pb.h"
#include "simulators/games/CheatReelStops.h"

namespace Tovak::Slots {

using Framework::Log;

// Copies the presets only; the running state of the other instance is left behind. A new preset
// field must be added to this list by hand, or copies silently lose it.
AMockSlotGameContainerService::AMockSlotGameContainerService(const AMockSlotGameContainerService& other)
    : Framework::AMonoService(other),
      ISlotGameContainerService(other),
      SlotClient::ISlotLimitService(other),
      _reelStops(other._reelStops),
      _slotOutcomes(other._slotOutcomes),
      _xp(other._xp),
      _freeSpinsLeft(other._freeSpinsLeft),
      _freeSpinsDone(other._freeSpinsDone),
      _freeSpinsWinnings(other._freeSpinsWinnings),
      _cheatReelStops(other._cheatReelStops) {}

void AMockSlotGameContainerService::Initialize() {
    AMonoService::Initialize();
    xpReward_.SetValue(0);
    freeSpinsLeft_ = 0;
    freeSpinsDone_ = 0;
    limitAutoSpin_ = 25;
    freeSpinsWinnings_ = 0;
}

void AMockSlotGameContainerService::OnGameLoaded() {
    Log::Debug("ISlotGameContainerService.OnGameLoaded");
}

void AMockSlotGameContainerService::OnGameClosed() {
    Log::Debug("ISlotGameContainerService.OnGameClosed");
}

void AMockSlotGameContainerService::OnGameCloseAnimationFinished() {
    Log::Debug("ISlotGameContainerService.OnGameCloseAnimationFinished");
}

bool AMockSlotGameContainerService::PayForSpin(int /*coinAmount*/, bool /*isFreeSpin*/) {
    return true;
}

Rx::Observable<Rx::Unit> AMockSlotGameContainerService::Spin(int betPerLineIndex) {
    const Core::LivenessToken alive = Token();
    return Rx::Observable<>::Defer([this, alive, betPerLineIndex]() -> Rx::Observable<Rx::Unit> {
        // The work starts at subscription, which may come after the service has ended, so the
        // token is tested before any member is touched.
        if (!alive) {
            return Rx::Observable<>::Never<Rx::Unit>();
        }
        Log::Debug("ISlotGameContainerService.Spin: betPerLineIndex=" + std::to_string(betPerLineIndex));
        GeneratedSpin result = BuildResult();
        // The state is replaced before the one-second delay, so readers already see the new result
        // while the caller still waits.
        reelStops_ = std::move(result.reelStops);
        outcomes_.clear();
        for (MockSlotOutcome& outcome : result.outcomes) {
            outcomes_.push_back(std::make_shared<const MockSlotOutcome>(std::move(outcome)));
        }
        // _xp is often the same from spin to spin; forcing the notification lets observers hear of
        // each one.
        xpReward_.SetValueAndForceNotify(_xp);
        freeSpinsLeft_ = result.freeSpinsLeft;
        freeSpinsDone_ = result.freeSpinsDone;
        freeSpinsWinnings_ = result.freeSpinsWinnings;
        return Rx::Observable<>::ReturnUnit().Delay(Core::TimeSpan::FromSeconds(1));
    });
}

Rx::Observable<Rx::Unit> AMockSlotGameContainerService::FinalizeSpin() {
    return Rx::Observable<>::ReturnUnit();
}

AMockSlotGameContainerService::GeneratedSpin AMockSlotGameContainerService::BuildResult() {
    GeneratedSpin result{_reelStops, _slotOutcomes, _freeSpinsLeft, _freeSpinsDone, _freeSpinsWinnings};
    // Empty reel stops discard the other presets too, outcomes and free spins included.
    if (result.reelStops.empty()) {
        result = GenerateSpin();
    }
    Simulators::ApplyCheatReelStops(result.reelStops, _cheatReelStops);
    return result;
}

AMockSlotGameContainerService::GeneratedSpin AMockSlotGameContainerService::FromResponse(
    const Api::SlotGameSpinResponse& response) {
    GeneratedSpin spin;
    spin.reelStops.assign(response.reel_stops().begin(), response.reel_stops().end());
    for (const Api::SlotOutcome& outcome : response.outcomes()) {
        spin.outcomes.push_back(MockSlotOutcome::FromWire(outcome));
    }
    // If the response carries no free spins state, protobuf returns a default message and all
    // three values become 0.
    spin.freeSpinsLeft = response.free_spins_state().free_spins_left();
    spin.freeSpinsDone = response.free_spins_state().free_spins_done();
    spin.freeSpinsWinnings = response.free_spins_state().free_spins_winnings();
    return spin;
}

}  // namespace Tovak::Slots
