#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// The feature pop-ups of a composition that shows none (the hosts' application, the mock game scene): every
// request answers as if its pop-up had been shown and closed at once, with one value to each subscriber
// and then the end. Nothing is kept, no callback it is given is ever called, nothing is ever open and the
// lock is not kept, so a request never waits for an earlier one.
class MockOverlayPopUpService final : public Framework::IOverlayPopUpViewModel {
public:
    using Interfaces = Di::Interfaces<Framework::IOverlayPopUpViewModel>;

    bool IsAnyPopupOpened() const override { return false; }
    bool ArePopUpsLocked() const override { return false; }
    void SetPopUpsLocked(bool) override {}

    Stream ShowRoundRewardPopUp(const Api::RoundReward&, CollectAction) override { return Done(); }
    Stream ShowLevelUpPopUp(const Api::BonusReward&, CollectAction) override { return Done(); }
    Stream ShowLogInRewardPopUp(const Api::BonusReward&, CollectAction) override { return Done(); }
    Stream ShowCalendarBonusPopUp(const Api::BonusReward&, CollectAction) override { return Done(); }
    Stream ShowCalendarBonusRewardPopUp(const Api::BonusReward&, CollectAction) override { return Done(); }
    Stream ShowAutoDaubUnlockedPopUp(CollectAction) override { return Done(); }
    Stream ShowDailyBonusRewardPopUp(const RewardItems&, CollectAction) override { return Done(); }
    Stream ShowGenericRewardPopUp(const Api::BonusReward&, CollectAction) override { return Done(); }
    Stream ShowDeepLinkRewardPopUp(const Api::BonusReward&, CollectAction) override { return Done(); }
    Stream ShowDeepLinkExpiredPopUp() override { return Done(); }
    Stream ShowFriendInviterRewardPopUp(const Api::BonusReward&, CollectAction) override { return Done(); }
    Stream ShowFriendInviteeRewardPopUp(const Api::BonusReward&, CollectAction) override { return Done(); }
    Stream ShowFriendInviteePopUp(bool, const std::string&, const std::string&) override { return Done(); }
    Stream ShowFriendsPopUp(bool, bool) override { return Done(); }
    Stream ShowReferralBigRewardPopUp(const RewardItems&, Action) override { return Done(); }
    Stream ShowFriendInvitePopUp(const std::string&, const std::vector<Framework::InventoryItem>&,
                                 Action) override {
        return Done();
    }
    Stream ShowEmailSharePopUp() override { return Done(); }
    Stream ShowEmailVerificationRewardPopUp(const Api::BonusReward&, CollectAction) override {
        return Done();
    }
    Stream WaitForAllPopUps() override { return Done(); }
    Stream ShowCrmPopUp(const Api::CRMPopup&, Action, Action, Action) override { return Done(); }
    Stream ShowStoreCongratsPopUp(
        Framework::StoreType, std::shared_ptr<const Application::IStoreItem<Application::IStoreCustomData>>,
        std::shared_ptr<const Application::IPurchaseResult>) override {
        return Done();
    }
    Stream ShowWebStoreCongratsPopUp(const Api::BonusReward&, CollectAction) override { return Done(); }
    Stream ShowSlotRoomBonusRoundRewardPopUp(const Api::BonusReward&, CollectAction) override {
        return Done();
    }
    Stream ShowSpecialOfferPopUp(const std::string&) override { return Done(); }
    Stream ShowConnectedToFacebookPopUp() override { return Done(); }
    Stream ShowDisconnectedFromFacebookPopUp() override { return Done(); }
    Stream ShowConnectedToApplePopUp() override { return Done(); }
    Stream ShowDisconnectedFromApplePopUp() override { return Done(); }
    Stream ShowConnectedToGooglePopUp() override { return Done(); }
    Stream ShowDisconnectedFromGooglePopUp() override { return Done(); }
    Stream ShowAppleLogOutConfirmationPopUp(Action) override { return Done(); }
    Stream ShowFacebookLogOutConfirmationPopUp(Action) override { return Done(); }
    Stream ShowGoogleLogOutConfirmationPopUp(Action) override { return Done(); }
    Stream ShowEventPopup(const std::string&) override { return Done(); }
    Stream ShowItemCollectionEventPopup(const std::string&) override { return Done(); }
    Stream ShowAnimalCollectionEventPopup(const std::string&) override { return Done(); }
    Stream ShowBingoQuestEventPopup(const std::string&) override { return Done(); }
    Stream ShowEventRewardPopup(const Api::BonusReward&, CollectAction) override { return Done(); }
    Stream ShowPlayerMessagePopup(const Api::PlayerMessageData&, Action) override { return Done(); }
    Stream ShowHostCameoPopUp(const Api::PlayerMessageData&, Action) override { return Done(); }
    Stream ShowLeaderboardsPopup(const Api::Leaderboard&) override { return Done(); }
    Stream ShowLeaderboardRewardPopUp(const Api::BonusReward&, CollectAction) override { return Done(); }
    Stream ShowReferralCodePopUp() override { return Done(); }
    Stream ShowLobbyTokenPopup(std::function<void(const std::string&)>) override { return Done(); }
    Stream ShowChangeRoomPopup(bool, std::shared_ptr<Application::IHostViewModel>, const std::string&,
                               Action) override {
        return Done();
    }
    Stream ShowHostSchedulePopup() override { return Done(); }
    Stream ShowInboxPopupView() override { return Done(); }
    Stream ShowCollectionsPopup() override { return Done(); }
    Stream ShowCollectionsRewardPopUp(const Api::BonusReward&, CollectAction) override { return Done(); }
    Stream ShowSoftUpdateRewardPopUp(const Api::BonusReward&, CollectAction) override { return Done(); }
    Stream ShowMomentsIntroPopUp(const Api::BonusReward&, CollectAction) override { return Done(); }
    Stream ShowMomentsNoActiveAlbumPopUp(Action) override { return Done(); }
    Stream ShowMomentsPackRewardPopUp(const Api::PackReward&, const Api::MomentsPackPurchaseRewardData*, bool,
                                      bool, CollectAction) override {
        return Done();
    }
    Stream ShowMomentsAlbumCompletedRewardPopUp(const Api::BonusReward&, CollectAction) override {
        return Done();
    }
    Stream ShowMomentsSetCompletedRewardPopUp(const Api::BonusReward&, CollectAction) override {
        return Done();
    }
    Stream ShowWelcomeBonusPopUp() override { return Done(); }
    Stream ShowMomentsAlbumPopup(std::function<void(Application::MomentsAlbumPopUpView&)>) override {
        return Done();
    }
    Stream ShowStudioGameRewardPopUp(const Api::BonusReward&, CollectAction) override { return Done(); }
    Stream ShowWheelGameRewardPopUp(const Api::BonusReward&, CollectAction) override { return Done(); }
    Stream ShowEggIncubatorIntroPopup(bool) override { return Done(); }
    Stream ShowFullIncubatorPopup(const Api::Egg&) override { return Done(); }
    Stream ShowForceOpenEggPopup(const Api::Egg&, bool) override { return Done(); }
    Stream ShowEggOpenPopup(const Api::BonusReward&, CollectAction) override { return Done(); }
    Stream ShowEggReceivedPopup(const Api::BonusReward&, CollectAction) override { return Done(); }
    Stream ShowWildEggReceivingPopup(const Api::BonusReward&) override { return Done(); }
    Stream ShowWildEggSelectionPopup(
        Api::CollectionItemRarity,
        std::function<Rx::Observable<Rx::Unit>(const std::string&, const Api::CollectionItem&)>) override {
        return Done();
    }
    Stream ShowWildEggConfirmationPopup(std::shared_ptr<const Application::SpriteItemData>,
                                        const Api::CollectionItem&, Api::CollectionItemRarity,
                                        std::shared_ptr<const Application::CollectionData>, Action) override {
        return Done();
    }
    Stream ShowBingoHallPopUp(const Api::BingoHallProgressResponse&, Action) override { return Done(); }
    Stream ShowBingoHallAgentPopUp() override { return Done(); }
    Stream ShowBingoHallRewardPopUp(const Api::BonusReward&, CollectAction) override { return Done(); }
    Stream ShowBingoHallRewardClaimPopUp(const Api::BingoHallCodeResponse&, Action) override {
        return Done();
    }
    Stream ShowBingoHallRewardClaimedPopUp(const Api::BonusReward&, CollectAction) override { return Done(); }
    Stream ShowNotEnoughFundsPopUp(Api::ItemId, std::int64_t) override { return Done(); }
    Stream ShowChainOfferPopup(const Api::PopupChainOffer&, Action, Action) override { return Done(); }
    Stream ShowPartners() override { return Done(); }
    Stream ShowPartnersTutorial() override { return Done(); }
    Stream ShowMutePopup(const Api::ChatMessage&, Action, Action) override { return Done(); }
    Stream ShowPersonalMutePopup(const Api::ChatMessage&, Action) override { return Done(); }
    Stream ShowPartnersEventFinishedPopUp(const Api::BonusReward&, CollectAction) override { return Done(); }
    Stream ShowLookupImagePopup(std::shared_ptr<Engine::Sprite>) override { return Done(); }
    Stream ShowGoldenBallDropPopUp(Action) override { return Done(); }
    Stream ShowGoldenBallEventFinishedPopUp(const Api::BonusReward&, CollectAction) override {
        return Done();
    }
    Stream ShowPullTabPartyPopUp(Action) override { return Done(); }
    Stream ShowPremiumDailyBonusMegaRewardPopup(const Api::BonusReward&, CollectAction) override {
        return Done();
    }

private:
    static Stream Done() { return Rx::Observable<>::ReturnUnit(); }
};

}  // namespace Tovak::Mock
