/*
 * Stands in for the pop-up layer in tests: nothing is drawn, and a request leaves just its name
 * behind. The Show members all pass a fixed name to the private Shown, which appends it to `shown`
 * and hands back a finished stream, so code that chains on a pop-up carries on at once. Arguments
 * are dropped, and the callbacks among them are not run. Lock state, open state and waiting live
 * in separate fields that the Show members neither read nor change.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/contracts/IOverlayPopUpViewModel.h"

namespace Tovak::Framework {

// Records each pop-up asked for by name (the member without "Show" and its "PopUp" ending); each stream
// yields at once. Open while `anyOpened` is set; WaitForAllPopUps gives `waitResult` (at once by default)
// and counts.
class FakeOverlayPopUpViewModel final : public IOverlayPopUpViewModel {
public:
    // Follows the test's flag alone: after ShowFriendsPopUp this is still false unless the test
    // has set `anyOpened`.
    bool IsAnyPopupOpened() const override { return anyOpened; }
    bool ArePopUpsLocked() const override { return locks > 0; }
    void SetPopUpsLocked(bool isLocked) override {
        // Locks nest. Lock, lock, unlock takes `locks` through 1, 2, 1 and leaves the pop-ups
        // locked; a second unlock gives 0. An unlock at 0 stays at 0, so a surplus unlock cannot
        // swallow the next lock.
        locks = isLocked ? locks + 1 : (locks > 0 ? locks - 1 : 0);
    }
    // Counts the call itself, not a subscription, and adds nothing to `shown`. A test that wants
    // the code to stay waiting puts an unfinished stream in `waitResult` beforehand.
    Stream WaitForAllPopUps() override {
        ++waits;
        return waitResult;
    }
    // The collect action is not called here or in the other reward members, so a reward counts as
    // shown, not collected; effects that hang on the callback do not happen.
    Stream ShowRoundRewardPopUp(const Api::RoundReward&, CollectAction) override {
        return Shown("RoundReward");
    }
    Stream ShowLevelUpPopUp(const Api::BonusReward&, CollectAction) override { return Shown("LevelUp"); }
    Stream ShowLogInRewardPopUp(const Api::BonusReward&, CollectAction) override {
        return Shown("LogInReward");
    }
    // This name is the beginning of the next member's "CalendarBonusReward", so tests should
    // compare whole entries rather than prefixes.
    Stream ShowCalendarBonusPopUp(const Api::BonusReward&, CollectAction) override {
        return Shown("CalendarBonus");
    }
    Stream ShowCalendarBonusRewardPopUp(const Api::BonusReward&, CollectAction) override {
        return Shown("CalendarBonusReward");
    }
    Stream ShowAutoDaubUnlockedPopUp(CollectAction) override { return Shown("AutoDaubUnlocked"); }
    Stream ShowDailyBonusRewardPopUp(const RewardItems&, CollectAction) override {
        return Shown("DailyBonusReward");
    }
    Stream ShowGenericRewardPopUp(const Api::BonusReward&, CollectAction) override {
        return Shown("GenericReward");
    }
    Stream ShowDeepLinkRewardPopUp(const Api::BonusReward&, CollectAction) override {
        return Shown("DeepLinkReward");
    }
    Stream ShowDeepLinkExpiredPopUp() override { return Shown("DeepLinkExpired"); }
    Stream ShowFriendInviterRewardPopUp(const Api::BonusReward&, CollectAction) override {
        return Shown("FriendInviterReward");
    }
    Stream ShowFriendInviteeRewardPopUp(const Api::BonusReward&, CollectAction) override {
        return Shown("FriendInviteeReward");
    }
    // The flag and both strings are dropped, so calls with different values leave equal
    // "FriendInvitee" entries.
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
    Stream ShowEmailVerificationRewardPopUp(const Api::BonusReward&, CollectAction) override {
        return Shown("EmailVerificationReward");
    }
    // None of the three actions runs, so the test sees the request but no choice made in it.
    Stream ShowCrmPopUp(const Api::CRMPopup&, Action, Action, Action) override { return Shown("Crm"); }
    // Neither pointer is dereferenced, so a null item or result is accepted by this fake.
    Stream ShowStoreCongratsPopUp(StoreType, std::shared_ptr<const Application::IStoreItem>,
                                  std::shared_ptr<const Application::IPurchaseResult>) override {
        return Shown("StoreCongrats");
    }
    Stream ShowWebStoreCongratsPopUp(const Api::BonusReward&, CollectAction) override {
        return Shown("WebStoreCongrats");
    }
    Stream ShowSlotRoomBonusRoundRewardPopUp(const Api::BonusReward&, CollectAction) override {
        return Shown("SlotRoomBonusRoundReward");
    }
    Stream ShowSpecialOfferPopUp(const std::string&) override { return Shown("SpecialOffer"); }
    Stream ShowConnectedToFacebookPopUp() override { return Shown("ConnectedToFacebook"); }
    Stream ShowDisconnectedFromFacebookPopUp() override { return Shown("DisconnectedFromFacebook"); }
    Stream ShowConnectedToApplePopUp() override { return Shown("ConnectedToApple"); }
    Stream ShowDisconnectedFromApplePopUp() override { return Shown("DisconnectedFromApple"); }
    Stream ShowConnectedToGooglePopUp() override { return Shown("ConnectedToGoogle"); }
    Stream ShowDisconnectedFromGooglePopUp() override { return Shown("DisconnectedFromGoogle"); }
    // Asking for the confirmation does not confirm it: the action stays uncalled, so whatever it
    // would do does not happen. The Facebook and Google members behave alike.
    Stream ShowAppleLogOutConfirmationPopUp(Action) override { return Shown("AppleLogOutConfirmation"); }
    Stream ShowFacebookLogOutConfirmationPopUp(Action) override {
        return Shown("FacebookLogOutConfirmation");
    }
    Stream ShowGoogleLogOutConfirmationPopUp(Action) override { return Shown("GoogleLogOutConfirmation"); }
    // The string is not kept, here or in the next three members: two calls with different values
    // record "Event", "Event".
    Stream ShowEventPopup(const std::string&) override { return Shown("Event"); }
    Stream ShowItemCollectionEventPopup(const std::string&) override { return Shown("ItemCollectionEvent"); }
    Stream ShowAnimalCollectionEventPopup(const std::string&) override {
        return Shown("AnimalCollectionEvent");
    }
    Stream ShowBingoQuestEventPopup(const std::string&) override { return Shown("BingoQuestEvent"); }
    Stream ShowEventRewardPopup(const Api::BonusReward&, CollectAction) override {
        return Shown("EventReward");
    }
    Stream ShowPlayerMessagePopup(const Api::PlayerMessageData&, Action) override {
        return Shown("PlayerMessage");
    }
    Stream ShowHostCameoPopUp(const Api::PlayerMessageData&, Action) override { return Shown("HostCameo"); }
    Stream ShowLeaderboardsPopup(const Api::Leaderboard&) override { return Shown("Leaderboards"); }
    Stream ShowLeaderboardRewardPopUp(const Api::BonusReward&, CollectAction) override {
        return Shown("LeaderboardReward");
    }
    Stream ShowReferralCodePopUp() override { return Shown("ReferralCode"); }
    // The callback takes a string, but none is supplied, so code that waits for one sees only the
    // finished stream.
    Stream ShowLobbyTokenPopup(std::function<void(const std::string&)>) override {
        return Shown("LobbyToken");
    }
    // The view model pointer is unused and may be null; the action is dropped, so nothing follows
    // from it.
    Stream ShowChangeRoomPopup(bool, std::shared_ptr<Application::IHostViewModel>, const std::string&,
                               Action) override {
        return Shown("ChangeRoom");
    }
    Stream ShowHostSchedulePopup() override { return Shown("HostSchedule"); }
    // Loses "PopupView" as a whole, giving "Inbox".
    Stream ShowInboxPopupView() override { return Shown("Inbox"); }
    Stream ShowCollectionsPopup() override { return Shown("Collections"); }
    Stream ShowCollectionsRewardPopUp(const Api::BonusReward&, CollectAction) override {
        return Shown("CollectionsReward");
    }
    Stream ShowSoftUpdateRewardPopUp(const Api::BonusReward&, CollectAction) override {
        return Shown("SoftUpdateReward");
    }
    Stream ShowMomentsIntroPopUp(const Api::BonusReward&, CollectAction) override {
        return Shown("MomentsIntro");
    }
    Stream ShowMomentsNoActiveAlbumPopUp(Action) override { return Shown("MomentsNoActiveAlbum"); }
    // The purchase data is a raw pointer that is neither read nor stored, so null is accepted and
    // its lifetime does not matter after the call.
    Stream ShowMomentsPackRewardPopUp(const Api::PackReward&, const Api::MomentsPackPurchaseRewardData*, bool,
                                      bool, CollectAction) override {
        return Shown("MomentsPackReward");
    }
    Stream ShowMomentsAlbumCompletedRewardPopUp(const Api::BonusReward&, CollectAction) override {
        return Shown("MomentsAlbumCompletedReward");
    }
    Stream ShowMomentsSetCompletedRewardPopUp(const Api::BonusReward&, CollectAction) override {
        return Shown("MomentsSetCompletedReward");
    }
    Stream ShowWelcomeBonusPopUp() override { return Shown("WelcomeBonus"); }
    // There is no view to pass on, so the callback is not run and set-up done inside it goes
    // untested.
    Stream ShowMomentsAlbumPopup(std::function<void(Application::MomentsAlbumPopUpView&)>) override {
        return Shown("MomentsAlbum");
    }
    Stream ShowStudioGameRewardPopUp(const Api::BonusReward&, CollectAction) override {
        return Shown("StudioGameReward");
    }
    Stream ShowWheelGameRewardPopUp(const Api::BonusReward&, CollectAction) override {
        return Shown("WheelGameReward");
    }
    Stream ShowEggIncubatorIntroPopup(bool) override { return Shown("EggIncubatorIntro"); }
    Stream ShowFullIncubatorPopup(const Api::Egg&) override { return Shown("FullIncubator"); }
    Stream ShowForceOpenEggPopup(const Api::Egg&, bool) override { return Shown("ForceOpenEgg"); }
    Stream ShowEggOpenPopup(const Api::BonusReward&, CollectAction) override { return Shown("EggOpen"); }
    Stream ShowEggReceivedPopup(const Api::BonusReward&, CollectAction) override {
        return Shown("EggReceived");
    }
    Stream ShowWildEggReceivingPopup(const Api::BonusReward&) override { return Shown("WildEggReceiving"); }
    // The function parameter returns a stream of its own; as it is not called, no item is chosen
    // and the stream returned here ends regardless.
    Stream ShowWildEggSelectionPopup(
        Api::CollectionItemRarity,
        std::function<Rx::Observable<Rx::Unit>(const Api::CollectionItem&)>) override {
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
    Stream ShowBingoHallRewardPopUp(const Api::BonusReward&, CollectAction) override {
        return Shown("BingoHallReward");
    }
    // "BingoHallRewardClaim" also begins the next member's "BingoHallRewardClaimed", and both
    // begin with "BingoHallReward"; exact comparison keeps the three apart.
    Stream ShowBingoHallRewardClaimPopUp(const Api::BingoHallCodeResponse&, Action) override {
        return Shown("BingoHallRewardClaim");
    }
    Stream ShowBingoHallRewardClaimedPopUp(const Api::BonusReward&, CollectAction) override {
        return Shown("BingoHallRewardClaimed");
    }
    Stream ShowNotEnoughFundsPopUp(Api::ItemId, std::int64_t) override { return Shown("NotEnoughFunds"); }
    Stream ShowChainOfferPopup(const Api::PopupChainOffer&, Action, Action) override {
        return Shown("ChainOffer");
    }
    // This member and the next have no ending to strip, so the entry is the member name without
    // "Show".
    Stream ShowPartners() override { return Shown("Partners"); }
    Stream ShowPartnersTutorial() override { return Shown("PartnersTutorial"); }
    Stream ShowMutePopup(const Api::ChatMessage&, Action, Action) override { return Shown("Mute"); }
    Stream ShowPersonalMutePopup(const Api::ChatMessage&, Action) override { return Shown("PersonalMute"); }
    Stream ShowPartnersEventFinishedPopUp(const Api::BonusReward&, CollectAction) override {
        return Shown("PartnersEventFinished");
    }
    Stream ShowLookupImagePopup(std::shared_ptr<Engine::Sprite>) override { return Shown("LookupImage"); }
    Stream ShowGoldenBallDropPopUp(Action) override { return Shown("GoldenBallDrop"); }
    Stream ShowGoldenBallEventFinishedPopUp(const Api::BonusReward&, CollectAction) override {
        return Shown("GoldenBallEventFinished");
    }
    Stream ShowPullTabPartyPopUp(Action) override { return Shown("PullTabParty"); }
    Stream ShowPremiumDailyBonusMegaRewardPopup(const Api::BonusReward&, CollectAction) override {
        return Shown("PremiumDailyBonusMegaReward");
    }

    // The pop-ups asked for, by name, in order.
    std::vector<std::string> shown;
    // Set by hand; showing, locking and waiting leave it as it is.
    bool anyOpened = false;
    // Depth of nested locks; SetPopUpsLocked does not take it below zero.
    int locks = 0;
    int waits = 0;
    // Replace with a stream the test controls to hold the code under test at the wait.
    Stream waitResult = Rx::Observable<>::ReturnUnit();

private:
    // Records at call time, before anyone subscribes, so a request counts even when its stream is
    // discarded. Repeats are kept: two level-up requests give "LevelUp", "LevelUp".
    Stream Shown(std::string name) {
        shown.push_back(std::move(name));
        return Rx::Observable<>::ReturnUnit();
    }
};

}  // namespace Tovak::Framework
