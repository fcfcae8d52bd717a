/*
 * Builds the game's tables at start, announces the bonus round's state a frame later, and hands
 * each spin request to the canned spins, which keep their own place in the sequence.
 */
#include "simulators/room/MockOrchardmaniaContainerService.h"

#include "protocol/api/SlotRoomGameSpinResponse.pb.h"
#include "protocol/common/SlotRoomGameConfig.pb.h"

namespace Tovak::SlotClient {

void MockOrchardmaniaContainerService::Initialize() {
    AMockSlotGameContainerService::Initialize();
    Api::SlotRoomGameConfig config;
    OrchardmaniaGame::FillConfig(config);
    // Cleared first, so a second start doesn't double the lists. Each entry is a copy, since
    // config ends with this method.
    payLines_.clear();
    for (const Api::SlotRoomPayline& payline : config.paylines()) {
        payLines_.push_back(std::make_shared<const Api::SlotRoomPayline>(payline));
    }
    payRules_.clear();
    for (const Api::SlotRoomPayRule& rule : config.pay_rules()) {
        payRules_.push_back(std::make_shared<const Api::SlotRoomPayRule>(rule));
    }
    SetupBonusRound();
}

void MockOrchardmaniaContainerService::SetupBonusRound() {
    auto state = std::make_shared<Api::SlotRoomBonusRoundState>();
    for (const int position : {0, 1, 2, 3}) {
        state->add_current_positions(position);
    }
    // The subscription belongs to DisposeWithService, so a host disposed before the next frame
    // raises nothing.
    DisposeWithService->Add(Rx::Observable<>::NextFrame().Subscribe(
        [this, state](const Rx::Unit&) { TriggerBonusRoundStateUpdated(*state); }));
}

int MockOrchardmaniaContainerService::GetJackpotEligibleBetPerLine(Api::SlotRoomJackpotType type) const {
    return OrchardmaniaGame::JackpotEligibleBetPerLine(type);
}

// Looks at the first balance only; with no balances the answer is false.
bool MockOrchardmaniaContainerService::HasJackpotCounter() const {
    return !JackpotBalances().empty() && JackpotBalances().front()->collected_target() > 0;
}

void MockOrchardmaniaContainerService::GenerateSpin(Api::SlotRoomGameSpinResponse& response) {
    spins_.GenerateSpin(response);
}

}  // namespace Tovak::SlotClient
