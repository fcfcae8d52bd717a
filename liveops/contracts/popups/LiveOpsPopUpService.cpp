/*
 * Turns each live-ops pop-up request into one Show call, inherited from APopUpOpener, that names a
 * view type, an address and a filling for the view. The filling carries its own copies of the
 * caller's data and actions. Pop-ups with a reward to collect wrap their filling in
 * PopUpFilling::Collecting, which takes the collect action; the others set their confirm or close
 * action on the view themselves.
 */
#include "liveops/contracts/popups/LiveOpsPopUpService.h"

#include "framework/popups/PopUpFilling.h"
#include "liveops/contracts/popups/LiveOpsPopUpAddresses.h"
#include "liveops/contracts/popups/LiveOpsPopUpViews.h"
#include "protocol/api/BingoHallCodeResponse.pb.h"
#include "protocol/api/BingoHallProgressResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Application {
namespace {

namespace Addresses = LiveOpsPopUpAddresses;

}  // namespace

Rx::Observable<Rx::Unit> LiveOpsPopUpService::ShowEventPopup(const std::string& eventId) {
    // The id is captured by value, so the filling does not depend on the caller's string outliving
    // this call.
    return Show<EventPopUpView>(Addresses::EventPopUp, [eventId](auto& view) { view.SetData(eventId); });
}

Rx::Observable<Rx::Unit> LiveOpsPopUpService::ShowItemCollectionEventPopup(const std::string& eventId) {
    // The view type is the same as for a plain event, so the compiler does not notice a wrong
    // address here; it would ask for another event's pop-up.
    return Show<EventPopUpView>(Addresses::ItemCollectionEventPopUp,
                                [eventId](auto& view) { view.SetData(eventId); });
}

Rx::Observable<Rx::Unit> LiveOpsPopUpService::ShowAnimalCollectionEventPopup(const std::string& eventId) {
    return Show<EventPopUpView>(Addresses::AnimalCollectionEventPopUp,
                                [eventId](auto& view) { view.SetData(eventId); });
}

Rx::Observable<Rx::Unit> LiveOpsPopUpService::ShowBingoQuestEventPopup(const std::string& eventId) {
    return Show<EventPopUpView>(Addresses::BingoQuestEventPopUp,
                                [eventId](auto& view) { view.SetData(eventId); });
}

Rx::Observable<Rx::Unit> LiveOpsPopUpService::ShowEventRewardPopup(const Api::BonusReward& bonusReward,
                                                                   CollectAction doOnCollect) {
    // The action is moved into Collecting, and the lambda only sets the data. The view type is
    // named twice, for Show and for Collecting, and both must change together.
    return Show<EventRewardPopUpView>(
        Addresses::EventBonusRewardPopUp,
        Framework::PopUpFilling::Collecting<EventRewardPopUpView>(
            std::move(doOnCollect), [bonusReward](auto& view) { view.SetData(bonusReward); }));
}

Rx::Observable<Rx::Unit> LiveOpsPopUpService::ShowBingoHallPopUp(
    const Api::BingoHallProgressResponse& progress, Action doOnConfirm) {
    // Both captures are copies and the lambda is not mutable, so the view receives them as const
    // and the filling keeps its own.
    return Show<BingoHallPopUpView>(Addresses::BingoHallPopUp, [progress, doOnConfirm](auto& view) {
        view.SetData(progress);
        view.SetDoOnConfirm(doOnConfirm);
    });
}

// Nothing to pass on, yet SetData is still called: it is the view's only hook for preparing itself
// before it opens.
Rx::Observable<Rx::Unit> LiveOpsPopUpService::ShowBingoHallAgentPopUp() {
    return Show<BingoHallAgentPopUpView>(Addresses::BingoHallAgentPopUp, [](auto& view) { view.SetData(); });
}

Rx::Observable<Rx::Unit> LiveOpsPopUpService::ShowBingoHallRewardPopUp(const Api::BonusReward& bonusReward,
                                                                       CollectAction doOnCollect) {
    // The whole reward is copied into the filling, although the view is given just one part of it.
    return Show<BingoHallRewardPopUpView>(
        Addresses::BingoHallRewardPopUp, Framework::PopUpFilling::Collecting<BingoHallRewardPopUpView>(
                                             std::move(doOnCollect), [bonusReward](auto& view) {
                                                 // When the reward carries no such part, protobuf
                                                 // returns the default instance, so the view gets
                                                 // empty data and not a null.
                                                 view.SetData(bonusReward.bingo_hall_unclaimed_reward_data());
                                             }));
}

Rx::Observable<Rx::Unit> LiveOpsPopUpService::ShowBingoHallRewardClaimPopUp(
    const Api::BingoHallCodeResponse& code, Action doOnClose) {
    // The response is copied whole, so the view shows the code as it was at the time of the
    // request, whatever the caller does with its own afterwards.
    return Show<BingoHallRewardClaimPopUpView>(Addresses::BingoHallRewardClaimPopUp,
                                               [code, doOnClose](auto& view) {
                                                   view.SetData(code);
                                                   view.SetDoOnClose(doOnClose);
                                               });
}

// The reward is left unnamed because it is not used: this view's SetData takes no argument, and
// only the collect action reaches the pop-up.
Rx::Observable<Rx::Unit> LiveOpsPopUpService::ShowBingoHallRewardClaimedPopUp(const Api::BonusReward&,
                                                                              CollectAction doOnCollect) {
    return Show<BingoHallRewardClaimedPopUpView>(
        Addresses::BingoHallRewardClaimedPopUp,
        Framework::PopUpFilling::Collecting<BingoHallRewardClaimedPopUpView>(
            std::move(doOnCollect), [](auto& view) { view.SetData(); }));
}

Rx::Observable<Rx::Unit> LiveOpsPopUpService::ShowGoldenBallDropPopUp(Action doOnClose) {
    // The view declares no SetData of its own; the close action is set through its APopUpView
    // base.
    return Show<GoldenBallDropPopupView>(Addresses::GoldenBallDropPopUp,
                                         [doOnClose](auto& view) { view.SetDoOnClose(doOnClose); });
}

Rx::Observable<Rx::Unit> LiveOpsPopUpService::ShowGoldenBallEventFinishedPopUp(
    const Api::BonusReward& rewardData, CollectAction doOnCollect) {
    // The view takes the full reward, unlike the bingo hall's milestone pop-up, which gets a part.
    return Show<GoldenBallEventFinishedPopupView>(
        Addresses::GoldenBallEventFinishedPopUp,
        Framework::PopUpFilling::Collecting<GoldenBallEventFinishedPopupView>(
            std::move(doOnCollect), [rewardData](auto& view) { view.SetData(rewardData); }));
}

Rx::Observable<Rx::Unit> LiveOpsPopUpService::ShowPullTabPartyPopUp(Action doOnClose) {
    // Filled like the golden ball drop, but with its own view type, so the two cannot be swapped
    // unnoticed in the template argument alone.
    return Show<PullTabPartyPopupView>(Addresses::PullTabPartyPopUp,
                                       [doOnClose](auto& view) { view.SetDoOnClose(doOnClose); });
}

}  // namespace Tovak::Application
