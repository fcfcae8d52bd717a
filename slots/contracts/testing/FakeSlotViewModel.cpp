/*
 * Stands in for the slot room's model with plain fields that a test fills in. The room's actions
 * write a line to calls and answer at once, except a spin under holdSpins, which stays pending in
 * heldSpin_ until AnswerSpin or FailSpin takes it. Nothing here computes outcomes or balances, so
 * a test sets them before the spin is answered.
 */
#include "slots/contracts/testing/FakeSlotViewModel.h"

#include <algorithm>

#include "protocol/common/SlotRoomBonusRoundCardDetails.pb.h"
#include "protocol/common/SlotRoomBonusRoundState.pb.h"
#include "protocol/common/SlotRoomBonusRoundTopPlayer.pb.h"
#include "protocol/common/SlotRoomCollectionItem.pb.h"
#include "protocol/common/SlotRoomJackpotBalance.pb.h"
#include "protocol/common/SlotRoomPayRule.pb.h"
#include "protocol/common/SlotRoomPayline.pb.h"

namespace Tovak::SlotClient {

Rx::Observable<Rx::Unit> FakeSlotViewModel::JoinMainRoom() {
    calls->emplace_back("JoinMainRoom");
    return Rx::Observable<>::ReturnUnit();
}

int FakeSlotViewModel::GetJackpotEligibleBetPerLine(Api::SlotRoomJackpotType type) const {
    // With {10, 20}, type value 1 gives 20 and value 2 gives 0; a negative value would become a
    // huge index and give 0 too.
    const auto index = static_cast<std::size_t>(type);
    return index < jackpotEligibleBetPerLine.size() ? jackpotEligibleBetPerLine[index] : 0;
}

bool FakeSlotViewModel::HasJackpotCounter() const {
    return !jackpotBalances.empty() && jackpotBalances.front()->collected_target() > 0;
}

bool FakeSlotViewModel::PayForSpin(int diveVodedAmount, bool isFreeSpin) {
    calls->emplace_back("PayForSpin(" + std::to_string(diveVodedAmount) + ", " +
                        (isFreeSpin ? "true" : "false") + ")");
    // A free spin goes through even with canPay false, and no balance changes either way.
    return canPay || isFreeSpin;
}

Rx::Observable<Rx::Unit> FakeSlotViewModel::Spin(int betPerLineIndex) {
    calls->emplace_back("Spin(" + std::to_string(betPerLineIndex) + ")");
    if (!holdSpins) {
        jackpotBalancesUpdated.Raise();
        // Forced, so that subscribers are notified although the value is the same.
        xpReward.SetValueAndForceNotify(xpReward.Value());
        return Rx::Observable<>::ReturnUnit();
    }
    // No event is raised while the spin waits. One spin is held at a time: another held Spin
    // replaces this subject.
    heldSpin_ = std::make_shared<Rx::Subject<Rx::Unit>>();
    return *heldSpin_;
}

void FakeSlotViewModel::AnswerSpin() {
    // Taking the subject out first leaves heldSpin_ null, so IsSpinHeld is already false when the
    // handlers run, and a held spin started by a handler is not completed by this answer.
    std::shared_ptr<Rx::Subject<Rx::Unit>> held = std::move(heldSpin_);
    jackpotBalancesUpdated.Raise();
    xpReward.SetValueAndForceNotify(xpReward.Value());
    if (held) {
        held->EmitAndComplete(Rx::Unit{});
    }
}

void FakeSlotViewModel::FailSpin(std::exception_ptr error) {
    std::shared_ptr<Rx::Subject<Rx::Unit>> held = std::move(heldSpin_);
    if (held) {
        held->OnError(std::move(error));
    }
}

Rx::Observable<Rx::Unit> FakeSlotViewModel::Daub(int daubedIndex) {
    calls->emplace_back("Daub(" + std::to_string(daubedIndex) + ")");
    // The call is already recorded here, so a failing daub still shows in calls.
    if (std::find(failingDaubs.begin(), failingDaubs.end(), daubedIndex) != failingDaubs.end()) {
        return Rx::Observable<>::Empty<Rx::Unit>();
    }
    return Rx::Observable<>::ReturnUnit();
}

void FakeSlotViewModel::ResetBonusRoundDetails() {
    calls->emplace_back("ResetBonusRoundDetails");
    bonusRoundDetails = nullptr;
    bonusRoundCardDetails = nullptr;
    bonusRoundQualificationProgress = 0;
    bonusRoundCurrentScore = 0;
    bonusRoundCurrentFriendsScore.clear();
}

void FakeSlotViewModel::StartPayoutRoll() {
    calls->emplace_back("StartPayoutRoll");
}

void FakeSlotViewModel::RollPayout(std::int64_t coinAmount) {
    calls->emplace_back("RollPayout(" + std::to_string(coinAmount) + ")");
    rolled.push_back(coinAmount);
}

void FakeSlotViewModel::FinalizePayoutRoll(std::int64_t coinAmount) {
    calls->emplace_back("FinalizePayoutRoll(" + std::to_string(coinAmount) + ")");
}

Rx::Observable<Rx::Unit> FakeSlotViewModel::FinalizeSpin() {
    calls->emplace_back("FinalizeSpin");
    return Rx::Observable<>::ReturnUnit();
}

}  // namespace Tovak::SlotClient
