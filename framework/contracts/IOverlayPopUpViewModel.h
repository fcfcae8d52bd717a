#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/InventoryItem.h"
#include "framework/contracts/StoreType.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class BingoHallCodeResponse;
class BingoHallProgressResponse;
class BonusReward;
class ChatMessage;
class CollectionItem;
class CRMPopup;
class Egg;
class Leaderboard;
class MomentsPackPurchaseRewardData;
class PackReward;
class PlayerMessageData;
class PopupChainOffer;
class RewardItem;
class RoundReward;
enum CollectionItemRarity : int;
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application {
class IHostViewModel;
class IPurchaseResult;
class IStoreCustomData;
template <class T>
class IStoreItem;
class MomentsAlbumPopUpView;
struct CollectionData;
struct SpriteItemData;
}  // namespace Tovak::Application

namespace Tovak::Framework {

// The session-wide catalogue of feature pop-ups over the lobby and the game. Every Show stream is cold: each
// subscription queues one showing, and the stream yields once when its pop-up is closed (or confirmed, when
// it closes on confirm); it fails when the pop-up's view cannot be made. Actions are put on the view and run
// by it. Main thread only.
class IOverlayPopUpViewModel {
public:
    using Action = std::function<void()>;
    // Run when the player collects; the pop-up closes a frame after its stream completes.
    using CollectAction = std::function<Rx::Observable<Rx::Unit>()>;
    using Stream = Rx::Observable<Rx::Unit>;
    using RewardItems = std::vector<Api::RewardItem>;

    virtual ~IOverlayPopUpViewModel() = default;

    virtual bool IsAnyPopupOpened() const = 0;
    virtual bool ArePopUpsLocked() const = 0;
    // Adds or removes one lock; a lock holds back pop-ups not shown yet.
    virtual void SetPopUpsLocked(bool isLocked) = 0;

    virtual Stream ShowRoundRewardPopUp(const Api::RoundReward& roundReward, CollectAction doOnCollect) = 0;
    virtual Stream ShowLevelUpPopUp(const Api::BonusReward& bonusReward, CollectAction doOnCollect) = 0;
    virtual Stream ShowLogInRewardPopUp(const Api::BonusReward& bonusReward, CollectAction doOnCollect) = 0;
    virtual Stream ShowCalendarBonusPopUp(const Api::BonusReward& dayReward, CollectAction doOnCollect) = 0;
    virtual Stream ShowCalendarBonusRewardPopUp(const Api::BonusReward& bonusReward,
                                                CollectAction doOnCollect) = 0;
    virtual Stream ShowAutoDaubUnlockedPopUp(CollectAction doOnCollect) = 0;
    virtual Stream ShowDailyBonusRewardPopUp(const RewardItems& items, CollectAction doOnCollect) = 0;
    virtual Stream ShowGenericRewardPopUp(const Api::BonusReward& bonusReward, CollectAction doOnCollect) = 0;
    virtual Stream ShowDeepLinkRewardPopUp(const Api::BonusReward& bonusReward,
                                           CollectAction doOnCollect) = 0;
    virtual Stream ShowDeepLinkExpiredPopUp() = 0;
    virtual Stream ShowFriendInviterRewardPopUp(const Api::BonusReward& bonusReward,
                                                CollectAction doOnCollect) = 0;
    virtual Stream ShowFriendInviteeRewardPopUp(const Api::BonusReward& bonusReward,
                                                CollectAction doOnCollect) = 0;
    virtual Stream ShowFriendInviteePopUp(bool isPlayerLoggedIn, const std::string& playerName,
                                          const std::string& avatarUrl) = 0;
    virtual Stream ShowFriendsPopUp(bool openOnLeaderboard, bool showImmediately) = 0;
    virtual Stream ShowReferralBigRewardPopUp(const RewardItems& majorGoalPayout, Action doOnClose) = 0;
    // Stays open on share; the stream yields when the player closes it.
    virtual Stream ShowFriendInvitePopUp(const std::string& refCode, const std::vector<InventoryItem>& payout,
                                         Action doOnShareCode) = 0;
    virtual Stream ShowEmailSharePopUp() = 0;
    virtual Stream ShowEmailVerificationRewardPopUp(const Api::BonusReward& bonusReward,
                                                    CollectAction doOnCollect) = 0;
    // Yields at once when no pop-up is open, else a frame after a close animation leaves none open.
    virtual Stream WaitForAllPopUps() = 0;
    virtual Stream ShowCrmPopUp(const Api::CRMPopup& crmPopup, Action onConfirmed,
                                Action onDualOfferConfirmed, Action onClosed) = 0;
    // On top of other pop-ups; yields once the inventory has been refreshed after it closed.
    virtual Stream ShowStoreCongratsPopUp(
        StoreType storeType, std::shared_ptr<const Application::IStoreItem<Application::IStoreCustomData>> storeItem,
        std::shared_ptr<const Application::IPurchaseResult> purchaseResult) = 0;
    virtual Stream ShowWebStoreCongratsPopUp(const Api::BonusReward& bonusReward,
                                             CollectAction doOnCollect) = 0;
    virtual Stream ShowSlotRoomBonusRoundRewardPopUp(const Api::BonusReward& bonusReward,
                                                     CollectAction doOnCollect) = 0;
    virtual Stream ShowSpecialOfferPopUp(const std::string& offerId) = 0;
    virtual Stream ShowConnectedToFacebookPopUp() = 0;
    virtual Stream ShowDisconnectedFromFacebookPopUp() = 0;
    virtual Stream ShowConnectedToApplePopUp() = 0;
    virtual Stream ShowDisconnectedFromApplePopUp() = 0;
    virtual Stream ShowConnectedToGooglePopUp() = 0;
    virtual Stream ShowDisconnectedFromGooglePopUp() = 0;
    virtual Stream ShowAppleLogOutConfirmationPopUp(Action doOnConfirm) = 0;
    virtual Stream ShowFacebookLogOutConfirmationPopUp(Action doOnConfirm) = 0;
    virtual Stream ShowGoogleLogOutConfirmationPopUp(Action doOnConfirm) = 0;
    virtual Stream ShowEventPopup(const std::string& eventId) = 0;
    virtual Stream ShowItemCollectionEventPopup(const std::string& eventId) = 0;
    virtual Stream ShowAnimalCollectionEventPopup(const std::string& eventId) = 0;
    virtual Stream ShowBingoQuestEventPopup(const std::string& eventId) = 0;
    virtual Stream ShowEventRewardPopup(const Api::BonusReward& bonusReward, CollectAction doOnCollect) = 0;
    // Confirming opens the support desk; either way the message is marked read.
    virtual Stream ShowPlayerMessagePopup(const Api::PlayerMessageData& message, Action doOnClose) = 0;
    virtual Stream ShowHostCameoPopUp(const Api::PlayerMessageData& message, Action doOnClose) = 0;
    virtual Stream ShowLeaderboardsPopup(const Api::Leaderboard& leaderboard) = 0;
    virtual Stream ShowLeaderboardRewardPopUp(const Api::BonusReward& bonusReward,
                                              CollectAction doOnCollect) = 0;
    virtual Stream ShowReferralCodePopUp() = 0;
    virtual Stream ShowLobbyTokenPopup(std::function<void(const std::string&)> validateToken) = 0;
    virtual Stream ShowChangeRoomPopup(bool canReturn, std::shared_ptr<Application::IHostViewModel> host,
                                       const std::string& currentGameRoom, Action doOnConfirm) = 0;
    virtual Stream ShowHostSchedulePopup() = 0;
    virtual Stream ShowInboxPopupView() = 0;
    virtual Stream ShowCollectionsPopup() = 0;
    virtual Stream ShowCollectionsRewardPopUp(const Api::BonusReward& bonusReward,
                                              CollectAction doOnCollect) = 0;
    virtual Stream ShowSoftUpdateRewardPopUp(const Api::BonusReward& bonusReward,
                                             CollectAction doOnCollect) = 0;
    virtual Stream ShowMomentsIntroPopUp(const Api::BonusReward& bonusReward, CollectAction doOnCollect) = 0;
    virtual Stream ShowMomentsNoActiveAlbumPopUp(Action doOnClose) = 0;
    virtual Stream ShowMomentsPackRewardPopUp(const Api::PackReward& packReward,
                                              const Api::MomentsPackPurchaseRewardData* purchaseRewardData,
                                              bool isWelcomePack, bool isLast, CollectAction doOnCollect) = 0;
    virtual Stream ShowMomentsAlbumCompletedRewardPopUp(const Api::BonusReward& bonusReward,
                                                        CollectAction doOnCollect) = 0;
    virtual Stream ShowMomentsSetCompletedRewardPopUp(const Api::BonusReward& bonusReward,
                                                      CollectAction doOnCollect) = 0;
    virtual Stream ShowWelcomeBonusPopUp() = 0;
    virtual Stream ShowMomentsAlbumPopup(
        std::function<void(Application::MomentsAlbumPopUpView&)> doBeforeOpen) = 0;
    virtual Stream ShowStudioGameRewardPopUp(const Api::BonusReward& bonusReward,
                                             CollectAction doOnCollect) = 0;
    virtual Stream ShowWheelGameRewardPopUp(const Api::BonusReward& bonusReward, CollectAction func) = 0;
    virtual Stream ShowEggIncubatorIntroPopup(bool firstTime) = 0;
    virtual Stream ShowFullIncubatorPopup(const Api::Egg& egg) = 0;
    virtual Stream ShowForceOpenEggPopup(const Api::Egg& egg, bool showImmediately) = 0;
    virtual Stream ShowEggOpenPopup(const Api::BonusReward& bonusReward, CollectAction doOnCollect) = 0;
    virtual Stream ShowEggReceivedPopup(const Api::BonusReward& bonusReward, CollectAction doOnCollect) = 0;
    virtual Stream ShowWildEggReceivingPopup(const Api::BonusReward& rewardData) = 0;
    // The handler takes the picked item's collection id and the item.
    virtual Stream ShowWildEggSelectionPopup(
        Api::CollectionItemRarity rarity,
        std::function<Rx::Observable<Rx::Unit>(const std::string&, const Api::CollectionItem&)> onItemSelectedAsync) = 0;
    virtual Stream ShowWildEggConfirmationPopup(
        std::shared_ptr<const Application::SpriteItemData> spriteItemData, const Api::CollectionItem& item,
        Api::CollectionItemRarity rarity, std::shared_ptr<const Application::CollectionData> collectionData,
        Action doOnConfirm) = 0;
    virtual Stream ShowBingoHallPopUp(const Api::BingoHallProgressResponse& progress, Action doOnConfirm) = 0;
    virtual Stream ShowBingoHallAgentPopUp() = 0;
    virtual Stream ShowBingoHallRewardPopUp(const Api::BonusReward& bonusReward,
                                            CollectAction doOnCollect) = 0;
    virtual Stream ShowBingoHallRewardClaimPopUp(const Api::BingoHallCodeResponse& code,
                                                 Action doOnClose) = 0;
    virtual Stream ShowBingoHallRewardClaimedPopUp(const Api::BonusReward& bonusReward,
                                                   CollectAction doOnCollect) = 0;
    // Coins, bingo credits and slot bucks; any other item shows nothing.
    virtual Stream ShowNotEnoughFundsPopUp(Api::ItemId itemId, std::int64_t insufficientAmount) = 0;
    virtual Stream ShowChainOfferPopup(const Api::PopupChainOffer& offer, Action onConfirmed,
                                       Action onClosed) = 0;
    virtual Stream ShowPartners() = 0;
    virtual Stream ShowPartnersTutorial() = 0;
    virtual Stream ShowMutePopup(const Api::ChatMessage& message, Action doOnConfirm, Action silentMute) = 0;
    virtual Stream ShowPersonalMutePopup(const Api::ChatMessage& message, Action doOnConfirm) = 0;
    virtual Stream ShowPartnersEventFinishedPopUp(const Api::BonusReward& bonusReward,
                                                  CollectAction doOnCollect) = 0;
    virtual Stream ShowLookupImagePopup(std::shared_ptr<Engine::Sprite> collectionLookupImage) = 0;
    virtual Stream ShowGoldenBallDropPopUp(Action doOnClose) = 0;
    virtual Stream ShowGoldenBallEventFinishedPopUp(const Api::BonusReward& rewardData,
                                                    CollectAction doOnCollect) = 0;
    virtual Stream ShowPullTabPartyPopUp(Action doOnClose) = 0;
    virtual Stream ShowPremiumDailyBonusMegaRewardPopup(const Api::BonusReward& bonusReward,
                                                        CollectAction doOnCollect) = 0;
};

}  // namespace Tovak::Framework
