/*
 * Defines fake CRM and reward members outside the header, so the protobuf, fmt and time includes
 * that their call lines need stay here. The CRM members that return a stream append a line to
 * calls and complete with one value, while CollectBonusReward goes through Record, where a
 * scripted reply can replace that answer.
 */
#include "economy/contracts/testing/FakeEconomyServices.h"

#include <fmt/format.h>

#include "framework/time/DateTimeUtils.h"
#include "protocol/api/CollectRewardsRequest.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/CRMPopup.pb.h"

namespace Tovak::Application {

void FakeCrmViewModel::TriggerCrmPopup(Api::CRMPopupTrigger trigger) {
    calls->push_back(fmt::format("TriggerCrmPopup({})", static_cast<int>(trigger)));
}

// The location is ignored and triggering a popup leaves the flag alone, so the test alone sets
// this answer.
bool FakeCrmViewModel::AnyPopupTriggeredInLocation(Api::GameLocation) const {
    return anyPopupTriggered;
}

Rx::Observable<Rx::Unit> FakeCrmViewModel::ShowCrmPopup(Api::GameLocation location) {
    calls->push_back(fmt::format("ShowCrmPopup({})", static_cast<int>(location)));
    return Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Rx::Unit> FakeCrmViewModel::ShowCrmPopup(const Api::CRMPopup& popup,
                                                        const std::string& placement) {
    calls->push_back("ShowCrmPopup(" + popup.popup_id() + ", " + placement + ")");
    return Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Rx::Unit> FakeCrmViewModel::ShowCrmPopupWithoutNotifying(const Api::CRMPopup& popup) {
    calls->push_back("ShowCrmPopupWithoutNotifying(" + popup.popup_id() + ")");
    return Rx::Observable<>::ReturnUnit();
}

void FakeCrmViewModel::SetRoundStartTime(Core::DateTime start) {
    roundStartTime = start;
    calls->push_back("SetRoundStartTime(" + Framework::DateTimeUtils::GetIsoFromDateTime(start) + ")");
}

Rx::Observable<Rx::Unit> FakeRewardViewModel::CollectBonusReward(const Reward& reward,
                                                                 const Api::CollectRewardsRequest*) {
    // The reward id is part of the line, and Record looks up replies by the whole line: a reply
    // for reward r1 is keyed "CollectBonusReward r1". A null reward leaves the name with its
    // trailing space.
    const std::string line = "CollectBonusReward " + (reward != nullptr ? reward->reward_id() : std::string());
    return Record(line.c_str());
}

}  // namespace Tovak::Application
