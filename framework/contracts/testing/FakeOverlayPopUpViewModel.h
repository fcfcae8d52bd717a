#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/contracts/IOverlayPopUpViewModel.h"

namespace Tovak::Framework {

// Records each pop-up asked for by name (the member without "Show" and its "PopUp" ending); each stream
// yields at once. Open while `anyOpened` is set; WaitForAllPopUps gives `waitResult` (at once by default)
// and counts.
class FakeOverlayPopUpViewModel final : public IOverlayPopUpViewModel {
public:
    bool IsAnyPopupOpened() const override { return anyOpened; }
    bool ArePopUpsLocked() const override { return locks > 0; }
    void SetPopUpsLocked(bool isLocked) override {
        locks = isLocked ? locks + 1 : (locks > 0 ? locks - 1 : 0);
    }
    Stream WaitForAllPopUps() override {
        ++waits;
        return waitResult;
    }
    Stream ShowRoundRewardPopUp(const Api::RoundReward&, CollectAction collect) override {
        return Collected("RoundReward", std::move(collect));
    }
    Stream ShowLevelUpPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("LevelUp", std::move(collect));
    }
    Stream ShowLogInRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("LogInReward", std::move(collect));
    }
    Stream ShowCalendarBonusPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("CalendarBonus", std::move(collect));
    }
    Stream ShowCalendarBonusRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("CalendarBonusReward", std::move(collect));
    }
    Stream ShowAutoDaubUnlockedPopUp(CollectAction collect) override {
        return Collected("AutoDaubUnlocked", std::move(collect));
    }
    Stream ShowDailyBonusRewardPopUp(const RewardItems&, CollectAction collect) override {
        return Collected("DailyBonusReward", std::move(collect));
    }
    Stream ShowGenericRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("GenericReward", std::move(collect));
    }
    Stream ShowDeepLinkRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("DeepLinkReward", std::move(collect));
    }
    Stream ShowDeepLinkExpiredPopUp() override { return Shown("DeepLinkExpired"); }
    Stream ShowFriendInviterRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("FriendInviterReward", std::move(collect));
    }
    Stream ShowFriendInviteeRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("FriendInviteeReward", std::move(collect));
    }
    Stream ShowFriendInviteePopUp(bool, const std::string&, const std::string&) override {
        return Shown("FriendInvitee");
    }
    Stream ShowFriendsPopUp(bool, bool) override { return Shown("Friends"); }
    Stream ShowReferralBigRewardPopUp(const RewardItems&, Action) override {
        return Shown("ReferralBigReward");
    }
    Stream ShowFriendInvitePopUp(const std::string&, const std::vector<InventoryItem>&, Action) override {
        return Shown("FriendInvite");
    }
    Stream ShowEmailSharePopUp() override { return Shown("EmailShare"); }
    Stream ShowEmailVerificationRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("EmailVerificationReward", std::move(collect));
    }
    Stream ShowCrmPopUp(const Api::CRMPopup& popup, Action confirm, Action dualConfirm,
                        Action close) override {
        Stream shownNow = Shown("Crm");
        return onCrmPopUp ? onCrmPopUp(popup, std::move(confirm), std::move(dualConfirm), std::move(close))
                          : shownNow;
    }
    Stream ShowStoreCongratsPopUp(
        StoreType, std::shared_ptr<const Application::IStoreItem<Application::IStoreCustomData>>,
        std::shared_ptr<const Application::IPurchaseResult>) override {
        return Shown("StoreCongrats");
    }
    Stream ShowWebStoreCongratsPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("WebStoreCongrats", std::move(collect));
    }
    Stream ShowSlotRoomBonusRoundRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("SlotRoomBonusRoundReward", std::move(collect));
    }
    Stream ShowSpecialOfferPopUp(const std::string&) override { return Shown("SpecialOffer"); }
    Stream ShowConnectedToFacebookPopUp() override { return Shown("ConnectedToFacebook"); }
    Stream ShowDisconnectedFromFacebookPopUp() override { return Shown("DisconnectedFromFacebook"); }
    Stream ShowConnectedToApplePopUp() override { return Shown("ConnectedToApple"); }
    Stream ShowDisconnectedFromApplePopUp() override { return Shown("DisconnectedFromApple"); }
    Stream ShowConnectedToGooglePopUp() override { return Shown("ConnectedToGoogle"); }
    Stream ShowDisconnectedFromGooglePopUp() override { return Shown("DisconnectedFromGoogle"); }
    // The three keep their confirmation for the test in logOutConfirm.
    Stream ShowAppleLogOutConfirmationPopUp(Action doOnConfirm) override {
        logOutConfirm = std::move(doOnConfirm);
        return Shown("AppleLogOutConfirmation");
    }
    Stream ShowFacebookLogOutConfirmationPopUp(Action doOnConfirm) override {
        logOutConfirm = std::move(doOnConfirm);
        return Shown("FacebookLogOutConfirmation");
    }
    Stream ShowGoogleLogOutConfirmationPopUp(Action doOnConfirm) override {
        logOutConfirm = std::move(doOnConfirm);
        return Shown("GoogleLogOutConfirmation");
    }
    Stream ShowEventPopup(const std::string&) override { return Shown("Event"); }
    Stream ShowItemCollectionEventPopup(const std::string&) override { return Shown("ItemCollectionEvent"); }
    Stream ShowAnimalCollectionEventPopup(const std::string&) override {
        return Shown("AnimalCollectionEvent");
    }
    Stream ShowBingoQuestEventPopup(const std::string&) override { return Shown("BingoQuestEvent"); }
    Stream ShowEventRewardPopup(const Api::BonusReward&, CollectAction collect) override {
        return Collected("EventReward", std::move(collect));
    }
    Stream ShowPlayerMessagePopup(const Api::PlayerMessageData&, Action) override {
        return Shown("PlayerMessage");
    }
    Stream ShowHostCameoPopUp(const Api::PlayerMessageData&, Action) override { return Shown("HostCameo"); }
    Stream ShowLeaderboardsPopup(const Api::Leaderboard&) override { return Shown("Leaderboards"); }
    Stream ShowLeaderboardRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("LeaderboardReward", std::move(collect));
    }
    Stream ShowReferralCodePopUp() override { return Shown("ReferralCode"); }
    // Keeps the submit callback for the test; answers lobbyTokenReply when the test set one.
    Stream ShowLobbyTokenPopup(std::function<void(const std::string&)> validateToken) override {
        lobbyTokenSubmit = std::move(validateToken);
        Stream shownNow = Shown("LobbyToken");
        return lobbyTokenReply ? *lobbyTokenReply : shownNow;
    }
    // Keeps what it was given; answers changeRoomReply when the test set one.
    Stream ShowChangeRoomPopup(bool canReturn, std::shared_ptr<Application::IHostViewModel> host,
                               const std::string& currentGameRoom, Action doOnConfirm) override {
        changeRoomCanReturn = canReturn;
        changeRoomHost = std::move(host);
        changeRoomCurrentRoom = currentGameRoom;
        changeRoomConfirm = std::move(doOnConfirm);
        Stream shownNow = Shown("ChangeRoom");
        return changeRoomReply ? *changeRoomReply : shownNow;
    }
    Stream ShowHostSchedulePopup() override { return Shown("HostSchedule"); }
    Stream ShowInboxPopupView() override { return Shown("Inbox"); }
    Stream ShowCollectionsPopup() override { return Shown("Collections"); }
    Stream ShowCollectionsRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("CollectionsReward", std::move(collect));
    }
    Stream ShowSoftUpdateRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("SoftUpdateReward", std::move(collect));
    }
    Stream ShowMomentsIntroPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("MomentsIntro", std::move(collect));
    }
    Stream ShowMomentsNoActiveAlbumPopUp(Action) override { return Shown("MomentsNoActiveAlbum"); }
    Stream ShowMomentsPackRewardPopUp(const Api::PackReward&, const Api::MomentsPackPurchaseRewardData*, bool,
                                      bool, CollectAction collect) override {
        return Collected("MomentsPackReward", std::move(collect));
    }
    Stream ShowMomentsAlbumCompletedRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("MomentsAlbumCompletedReward", std::move(collect));
    }
    Stream ShowMomentsSetCompletedRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("MomentsSetCompletedReward", std::move(collect));
    }
    Stream ShowWelcomeBonusPopUp() override {
        Stream shownNow = Shown("WelcomeBonus");
        return welcomeBonusReply ? *welcomeBonusReply : shownNow;
    }
    Stream ShowMomentsAlbumPopup(std::function<void(Application::MomentsAlbumPopUpView&)>) override {
        return Shown("MomentsAlbum");
    }
    Stream ShowStudioGameRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("StudioGameReward", std::move(collect));
    }
    Stream ShowWheelGameRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("WheelGameReward", std::move(collect));
    }
    Stream ShowEggIncubatorIntroPopup(bool) override { return Shown("EggIncubatorIntro"); }
    Stream ShowFullIncubatorPopup(const Api::Egg&) override { return Shown("FullIncubator"); }
    Stream ShowForceOpenEggPopup(const Api::Egg&, bool) override { return Shown("ForceOpenEgg"); }
    Stream ShowEggOpenPopup(const Api::BonusReward&, CollectAction collect) override {
        return Collected("EggOpen", std::move(collect));
    }
    Stream ShowEggReceivedPopup(const Api::BonusReward&, CollectAction collect) override {
        return Collected("EggReceived", std::move(collect));
    }
    Stream ShowWildEggReceivingPopup(const Api::BonusReward&) override { return Shown("WildEggReceiving"); }
    // The handler is kept for the test to pick with.
    Stream ShowWildEggSelectionPopup(
        Api::CollectionItemRarity,
        std::function<Rx::Observable<Rx::Unit>(const std::string&, const Api::CollectionItem&)> onItemSelected) override {
        wildEggItemSelected = std::move(onItemSelected);
        return Shown("WildEggSelection");
    }
    Stream ShowWildEggConfirmationPopup(std::shared_ptr<const Application::SpriteItemData>,
                                        const Api::CollectionItem&, Api::CollectionItemRarity,
                                        std::shared_ptr<const Application::CollectionData>, Action) override {
        return Shown("WildEggConfirmation");
    }
    Stream ShowBingoHallPopUp(const Api::BingoHallProgressResponse&, Action) override {
        return Shown("BingoHall");
    }
    Stream ShowBingoHallAgentPopUp() override { return Shown("BingoHallAgent"); }
    Stream ShowBingoHallRewardPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("BingoHallReward", std::move(collect));
    }
    Stream ShowBingoHallRewardClaimPopUp(const Api::BingoHallCodeResponse&, Action) override {
        return Shown("BingoHallRewardClaim");
    }
    Stream ShowBingoHallRewardClaimedPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("BingoHallRewardClaimed", std::move(collect));
    }
    Stream ShowNotEnoughFundsPopUp(Api::ItemId, std::int64_t) override { return Shown("NotEnoughFunds"); }
    Stream ShowChainOfferPopup(const Api::PopupChainOffer& offer, Action confirm, Action close) override {
        Stream shownNow = Shown("ChainOffer");
        return onChainOfferPopUp ? onChainOfferPopUp(offer, std::move(confirm), std::move(close)) : shownNow;
    }
    Stream ShowPartners() override { return Shown("Partners"); }
    Stream ShowPartnersTutorial() override { return Shown("PartnersTutorial"); }
    Stream ShowMutePopup(const Api::ChatMessage&, Action confirm, Action silentMute) override {
        muteConfirm = std::move(confirm);
        muteSilently = std::move(silentMute);
        return Shown("Mute");
    }
    Stream ShowPersonalMutePopup(const Api::ChatMessage&, Action confirm) override {
        muteConfirm = std::move(confirm);
        return Shown("PersonalMute");
    }
    Stream ShowPartnersEventFinishedPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("PartnersEventFinished", std::move(collect));
    }
    Stream ShowLookupImagePopup(std::shared_ptr<Engine::Sprite>) override { return Shown("LookupImage"); }
    Stream ShowGoldenBallDropPopUp(Action) override { return Shown("GoldenBallDrop"); }
    Stream ShowGoldenBallEventFinishedPopUp(const Api::BonusReward&, CollectAction collect) override {
        return Collected("GoldenBallEventFinished", std::move(collect));
    }
    Stream ShowPullTabPartyPopUp(Action) override { return Shown("PullTabParty"); }
    Stream ShowPremiumDailyBonusMegaRewardPopup(const Api::BonusReward&, CollectAction collect) override {
        return Collected("PremiumDailyBonusMegaReward", std::move(collect));
    }

    // The pop-ups asked for, by name, in order; for those that collect, whether a collect action came.
    std::vector<std::string> shown;
    // The actions of the last mute pop-up asked for, for the test to confirm it.
    Action muteConfirm;
    Action muteSilently;
    std::vector<std::pair<std::string, bool>> collects;
    // When set, each CRM or chain-offer pop-up is handed to it with its actions; its stream is the answer.
    std::function<Stream(const Api::CRMPopup&, Action, Action, Action)> onCrmPopUp;
    std::function<Stream(const Api::PopupChainOffer&, Action, Action)> onChainOfferPopUp;
    std::vector<CollectAction> collectActions;
    // When set, a reward pop-up's stream is its collect action, as a player pressing collect: it yields
    // when the collection has.
    bool pressCollect = false;
    // When set, a reward pop-up stays open until the test ends this stream, as one the player has not
    // closed yet (its collect action is in collectActions).
    std::optional<Stream> holdOpen;
    bool anyOpened = false;
    int locks = 0;
    int waits = 0;
    Stream waitResult = Rx::Observable<>::ReturnUnit();
    // The room-code pop-up: its submit callback, and its reply when set.
    std::function<void(const std::string&)> lobbyTokenSubmit;
    std::optional<Stream> lobbyTokenReply;
    std::optional<Stream> welcomeBonusReply;
    // The change-room pop-up: its reply when set, and what it was given.
    std::optional<Stream> changeRoomReply;
    bool changeRoomCanReturn = true;
    std::shared_ptr<Application::IHostViewModel> changeRoomHost;
    std::string changeRoomCurrentRoom;
    Action changeRoomConfirm;
    // The last log-out confirmation's action.
    Action logOutConfirm;
    // The wild-egg selection's handler, the last shown.
    std::function<Rx::Observable<Rx::Unit>(const std::string&, const Api::CollectionItem&)> wildEggItemSelected;

private:
    Stream Collected(std::string name, CollectAction collect) {
        collects.emplace_back(name, static_cast<bool>(collect));
        collectActions.push_back(collect);
        Stream shownNow = Shown(std::move(name));
        if (holdOpen) {
            return *holdOpen;
        }
        return pressCollect && collect ? collect() : shownNow;
    }
    Stream Shown(std::string name) {
        shown.push_back(std::move(name));
        return Rx::Observable<>::ReturnUnit();
    }
};

}  // namespace Tovak::Framework
