#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/contracts/StoreType.h"

namespace Tovak::Api {
class BonusReward;
class CRMPopup;
class PopupChainOffer;
class RewardItem;
class RoundReward;
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Application {

class IPurchaseResult;
class IStoreCustomData;
template <class T>
class IStoreItem;

// The economy's pop-ups over the lobby and the game, through the one gatekeeper
// (Framework::IOverlayPopUpViewModel): the rewards and their calendars, the CRM and chain offers, the store's
// congratulations, the starter pack and not enough funds. Each stream is as the gatekeeper's. Main thread
// only.
class IEconomyPopUps {
public:
    using Action = Framework::IOverlayPopUpViewModel::Action;
    using CollectAction = Framework::IOverlayPopUpViewModel::CollectAction;
    using Stream = Framework::IOverlayPopUpViewModel::Stream;
    using RewardItems = std::vector<Api::RewardItem>;

    virtual ~IEconomyPopUps() = default;

    virtual Stream ShowRoundRewardPopUp(const Api::RoundReward& roundReward, CollectAction doOnCollect) = 0;
    virtual Stream ShowLevelUpPopUp(const Api::BonusReward& bonusReward, CollectAction doOnCollect) = 0;
    // The three sign-in rewards (Facebook, Google, Apple); any other type shows nothing.
    virtual Stream ShowLogInRewardPopUp(const Api::BonusReward& bonusReward, CollectAction doOnCollect) = 0;
    virtual Stream ShowCalendarBonusPopUp(const Api::BonusReward& dayReward, CollectAction doOnCollect) = 0;
    virtual Stream ShowCalendarBonusRewardPopUp(const Api::BonusReward& bonusReward,
                                                CollectAction doOnCollect) = 0;
    virtual Stream ShowAutoDaubUnlockedPopUp(CollectAction doOnCollect) = 0;
    virtual Stream ShowDailyBonusRewardPopUp(const RewardItems& items, CollectAction doOnCollect) = 0;
    virtual Stream ShowGenericRewardPopUp(const Api::BonusReward& bonusReward, CollectAction doOnCollect) = 0;
    virtual Stream ShowDeepLinkRewardPopUp(const Api::BonusReward& bonusReward,
                                           CollectAction doOnCollect) = 0;
    virtual Stream ShowFriendInviterRewardPopUp(const Api::BonusReward& bonusReward,
                                                CollectAction doOnCollect) = 0;
    virtual Stream ShowFriendInviteeRewardPopUp(const Api::BonusReward& bonusReward,
                                                CollectAction doOnCollect) = 0;
    virtual Stream ShowEmailVerificationRewardPopUp(const Api::BonusReward& bonusReward,
                                                    CollectAction doOnCollect) = 0;
    virtual Stream ShowCrmPopUp(const Api::CRMPopup& crmPopup, Action onConfirmed,
                                Action onDualOfferConfirmed, Action onClosed) = 0;
    // On top of other pop-ups; yields once the inventory has been refreshed after it closed.
    virtual Stream ShowStoreCongratsPopUp(Framework::StoreType storeType,
                                          std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem,
                                          std::shared_ptr<const IPurchaseResult> purchaseResult) = 0;
    virtual Stream ShowWebStoreCongratsPopUp(const Api::BonusReward& bonusReward,
                                             CollectAction doOnCollect) = 0;
    virtual Stream ShowSlotRoomBonusRoundRewardPopUp(const Api::BonusReward& bonusReward,
                                                     CollectAction doOnCollect) = 0;
    // The starter pack's offer; any other offer shows nothing.
    virtual Stream ShowSpecialOfferPopUp(const std::string& offerId) = 0;
    virtual Stream ShowSoftUpdateRewardPopUp(const Api::BonusReward& bonusReward,
                                             CollectAction doOnCollect) = 0;
    virtual Stream ShowWelcomeBonusPopUp() = 0;
    virtual Stream ShowStudioGameRewardPopUp(const Api::BonusReward& bonusReward,
                                             CollectAction doOnCollect) = 0;
    virtual Stream ShowWheelGameRewardPopUp(const Api::BonusReward& bonusReward, CollectAction func) = 0;
    virtual Stream ShowEggReceivedPopup(const Api::BonusReward& bonusReward, CollectAction doOnCollect) = 0;
    // Coins, bingo credits and slot bucks; any other item shows nothing.
    virtual Stream ShowNotEnoughFundsPopUp(Api::ItemId itemId, std::int64_t insufficientAmount) = 0;
    virtual Stream ShowChainOfferPopup(const Api::PopupChainOffer& offer, Action onConfirmed,
                                       Action onClosed) = 0;
    virtual Stream ShowPremiumDailyBonusMegaRewardPopup(const Api::BonusReward& bonusReward,
                                                        CollectAction doOnCollect) = 0;
};

}  // namespace Tovak::Application
