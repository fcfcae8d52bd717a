#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/contracts/IPlayerViewModel.h"
#include "app/contracts/ISupportService.h"
#include "app/overlaypopups/OverlayPopUpTemplates.h"
#include "collections/contracts/IMomentsShadowService.h"
#include "economy/contracts/IStoreViewModel.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/images/IImageService.h"
#include "framework/popups/APopUpService.h"
#include "framework/popups/GenericPopUpView.h"
#include "net/IApplicationApiService.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"

namespace Tovak::Engine {
struct Color;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
enum class SystemIcon;
}  // namespace Tovak::Framework

namespace Tovak::Application {

struct Color32;

// The session-wide catalogue of feature pop-ups over the lobby and the game, on the framework's gatekeeper.
// Each pop-up's view comes from the template registered under its reference's address; a view that a later
// subsystem builds fails its showing until it is registered (logged, the stream fails, the next pop-up
// passes). Main thread only.
class OverlayPopUpService final : public Framework::APopUpService, public Framework::IOverlayPopUpViewModel {
public:
    using Reference = Engine::AssetReference<Engine::SceneTemplate>;
    static constexpr std::string_view StarterPackOfferId = "com.tovak.starterpack.1";

    // The references, by address ("Overlay/<field without its underscore>").
    Reference _roundRewardPopUp{"Overlay/roundRewardPopUp"};
    Reference _levelUpPopUp{"Overlay/levelUpPopUp"};
    Reference _logInRewardPopUp{"Overlay/logInRewardPopUp"};
    Reference _logInBonusPopUp{"Overlay/logInBonusPopUp"};
    Reference _logInBonusRewardPopUp{"Overlay/logInBonusRewardPopUp"};
    Reference _autoDaubUnlockedPopUpView{"Overlay/autoDaubUnlockedPopUpView"};
    Reference _dailyBonusRewardPopUp{"Overlay/dailyBonusRewardPopUp"};
    Reference _deepLinkRewardPopUp{"Overlay/deepLinkRewardPopUp"};
    // The web shop's rewards, with the package picture of what was bought.
    Reference _webStoreCongratsPopUp{"Overlay/webStoreCongratsPopUp"};
    Reference _deepLinkExpiredPopUp{std::string(OverlayPopUpTemplates::DeepLinkExpiredPopUp)};
    Reference _friendInviterRewardPopUp{"Overlay/friendInviterRewardPopUp"};
    Reference _friendInviteeRewardPopUp{"Overlay/friendInviteeRewardPopUp"};
    Reference _friendInviteePopUp{"Overlay/friendInviteePopUp"};
    Reference _friendsPopUp{"Overlay/friendsPopUp"};
    Reference _referralBigRewardPopUp{"Overlay/referralBigRewardPopUp"};
    Reference _friendInvitePopUp{std::string(OverlayPopUpTemplates::FriendInvitePopUp)};
    Reference _emailSharePopup{"Overlay/emailSharePopup"};
    Reference _genericRewardPopUpView{"Overlay/genericRewardPopUpView"};
    Reference _crmPopup{"Overlay/crmPopup"};
    Reference _crmDualOfferPopup{"Overlay/crmDualOfferPopup"};
    Reference _crmRateShowPopUp{"Overlay/crmRateShowPopUp"};
    Reference _crmChain3OfferPopup{"Overlay/crmChain3OfferPopup"};
    Reference _crmChain6OfferPopup{"Overlay/crmChain6OfferPopup"};
    Reference _starterPackOfferCongratsPopUp{"Overlay/starterPackOfferCongratsPopUp"};
    Reference _premiumDailyBonusBoostCongratsPopup{"Overlay/premiumDailyBonusBoostCongratsPopup"};
    Reference _storeBundleOfferCongratsPopUp{"Overlay/storeBundleOfferCongratsPopUp"};
    Reference _bingoCreditsCongratsPopUp{"Overlay/bingoCreditsCongratsPopUp"};
    Reference _powerUpsCongratsPopUp{"Overlay/powerUpsCongratsPopUp"};
    Reference _packsCongratsPopUp{"Overlay/packsCongratsPopUp"};
    Reference _autoDaubCongratsPopUp{"Overlay/autoDaubCongratsPopUp"};
    Reference _coinsCongratsPopUp{"Overlay/coinsCongratsPopUp"};
    Reference _diveVodedCongratsPopUp{"Overlay/diveVodedCongratsPopUp"};
    Reference _luckyCoinsCongratsPopUp{"Overlay/luckyCoinsCongratsPopUp"};
    Reference _starterPackOfferPopUp{"Overlay/starterPackOfferPopUp"};
    Reference _logInOutSuccessPopUp{std::string(OverlayPopUpTemplates::LogInOutSuccessPopUp)};
    Reference _logOutConfirmationPopUp{std::string(OverlayPopUpTemplates::LogOutConfirmationPopUp)};
    Reference _eventPopUpView{"Overlay/eventPopUpView"};
    Reference _itemCollectionEventPopUpView{"Overlay/itemCollectionEventPopUpView"};
    Reference _animalCollectionEventPopUpView{"Overlay/animalCollectionEventPopUpView"};
    Reference _bingoQuestEventPopupView{"Overlay/bingoQuestEventPopupView"};
    Reference _eventBonusRewardPopUpView{"Overlay/eventBonusRewardPopUpView"};
    Reference _playerMessagePopUpView{"Overlay/playerMessagePopUpView"};
    Reference _hostCameoPopUpView{"Overlay/hostCameoPopUpView"};
    Reference _leaderboardPopUp{"Overlay/leaderboardPopUp"};
    Reference _leaderboardRewardPopUp{"Overlay/leaderboardRewardPopUp"};
    Reference _referralPopUpView{"Overlay/referralPopUpView"};
    Reference _lobbyTokenPopup{"Overlay/lobbyTokenPopup"};
    Reference _multipleRoomChangePopUpView{"Overlay/multipleRoomChangePopUpView"};
    Reference _hostSchedulePopUpView{"Overlay/hostSchedulePopUpView"};
    Reference _inboxPopupView{"Overlay/inboxPopupView"};
    Reference _collectionsPopUpView{"Overlay/collectionsPopUpView"};
    Reference _collectionsRewardPopUpView{"Overlay/collectionsRewardPopUpView"};
    Reference _softUpdateRewardPopUp{"Overlay/softUpdateRewardPopUp"};
    Reference _momentsIntroPopUp{"Overlay/momentsIntroPopUp"};
    Reference _momentsNoActiveAlbumPopUp{"Overlay/momentsNoActiveAlbumPopUp"};
    Reference _momentsPackRewardPopUp{"Overlay/momentsPackRewardPopUp"};
    Reference _momentsAlbumCompletedRewardPopUp{"Overlay/momentsAlbumCompletedRewardPopUp"};
    Reference _momentsSetCompletedRewardPopUp{"Overlay/momentsSetCompletedRewardPopUp"};
    Reference _welcomeBonusPopUp{"Overlay/welcomeBonusPopUp"};
    Reference _momentsAlbumView{"Overlay/momentsAlbumView"};
    Reference _studioGameRewardPopUp{"Overlay/studioGameRewardPopUp"};
    Reference _showGameRewardPopUp{"Overlay/showGameRewardPopUp"};
    Reference _eggIncubatorIntroPopUp{"Overlay/eggIncubatorIntroPopUp"};
    Reference _eggsFullIncubatorPopUp{"Overlay/eggsFullIncubatorPopUp"};
    Reference _eggsForceOpenEggPopUp{"Overlay/eggsForceOpenEggPopUp"};
    Reference _eggOpeningPopUp{"Overlay/eggOpeningPopUp"};
    Reference _wildEggReceivingPopup{"Overlay/wildEggReceivingPopup"};
    Reference _wildEggConfirmationPopup{"Overlay/wildEggConfirmationPopup"};
    Reference _bingoHallPopUp{"Overlay/bingoHallPopUp"};
    Reference _bingoHallAgentPopUp{"Overlay/bingoHallAgentPopUp"};
    Reference _bingoHallRewardPopUp{"Overlay/bingoHallRewardPopUp"};
    Reference _bingoHallRewardClaimPopUp{"Overlay/bingoHallRewardClaimPopUp"};
    Reference _bingoHallRewardClaimedPopUp{"Overlay/bingoHallRewardClaimedPopUp"};
    Reference _notEnoughFundsPopUp{"Overlay/notEnoughFundsPopUp"};
    Reference _partnersMainPopup{"Overlay/partnersMainPopup"};
    Reference _partnersTutorialPopup{"Overlay/partnersTutorialPopup"};
    Reference _zuvChatMutePopupView{"Overlay/zuvChatMutePopupView"};
    Reference _personalChatMutePopupView{"Overlay/personalChatMutePopupView"};
    Reference _partnersEventEndedPopup{"Overlay/partnersEventEndedPopup"};
    Reference _collectionImageLookupPopupView{"Overlay/collectionImageLookupPopupView"};
    Reference _goldenBallDropPopupView{"Overlay/goldenBallDropPopupView"};
    Reference _goldenBallEventFinishedPopup{"Overlay/goldenBallEventFinishedPopup"};
    Reference _pullTabPartyPopup{"Overlay/pullTabPartyPopup"};
    Reference _premiumDailyBonusMegaRewardPopup{"Overlay/premiumDailyBonusMegaRewardPopup"};

    using Interfaces = Di::Interfaces<Framework::IOverlayPopUpViewModel>;

    void Init(std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
              std::shared_ptr<Framework::IPlayerService> playerService,
              std::shared_ptr<IPlayerViewModel> playerViewModel,
              std::shared_ptr<Framework::IImageService> imageService,
              std::shared_ptr<IStoreViewModel> storeViewModel,
              std::shared_ptr<Framework::IApplicationService> applicationService,
              std::shared_ptr<Net::IApplicationApiService> applicationApiService,
              std::shared_ptr<ISupportService> supportService,
              std::shared_ptr<IMomentsShadowService> momentsShadowService);
    using Level = Di::Level<OverlayPopUpService, APopUpService>;
    using Injection = Di::Method<&OverlayPopUpService::Init>;

    void Initialize() override;
    void Dispose() override;

    bool IsAnyPopupOpened() const override { return APopUpService::IsAnyPopupOpened(); }
    bool ArePopUpsLocked() const override { return APopUpService::ArePopUpsLocked(); }
    void SetPopUpsLocked(bool isLocked) override { APopUpService::SetPopUpsLocked(isLocked); }
    Stream WaitForAllPopUps() override { return APopUpService::WaitForAllPopUps(); }

    Stream ShowRoundRewardPopUp(const Api::RoundReward& roundReward, CollectAction doOnCollect) override;
    Stream ShowLevelUpPopUp(const Api::BonusReward& bonusReward, CollectAction doOnCollect) override;
    Stream ShowLogInRewardPopUp(const Api::BonusReward& bonusReward, CollectAction doOnCollect) override;
    Stream ShowCalendarBonusPopUp(const Api::BonusReward& dayReward, CollectAction doOnCollect) override;
    Stream ShowCalendarBonusRewardPopUp(const Api::BonusReward& bonusReward,
                                        CollectAction doOnCollect) override;
    Stream ShowAutoDaubUnlockedPopUp(CollectAction doOnCollect) override;
    Stream ShowDailyBonusRewardPopUp(const RewardItems& items, CollectAction doOnCollect) override;
    Stream ShowGenericRewardPopUp(const Api::BonusReward& bonusReward, CollectAction doOnCollect) override;
    Stream ShowDeepLinkRewardPopUp(const Api::BonusReward& bonusReward, CollectAction doOnCollect) override;
    Stream ShowDeepLinkExpiredPopUp() override;
    Stream ShowFriendInviterRewardPopUp(const Api::BonusReward& bonusReward,
                                        CollectAction doOnCollect) override;
    Stream ShowFriendInviteeRewardPopUp(const Api::BonusReward& bonusReward,
                                        CollectAction doOnCollect) override;
    Stream ShowFriendInviteePopUp(bool isPlayerLoggedIn, const std::string& playerName,
                                  const std::string& avatarUrl) override;
    Stream ShowFriendsPopUp(bool openOnLeaderboard, bool showImmediately) override;
    Stream ShowReferralBigRewardPopUp(const RewardItems& majorGoalPayout, Action doOnClose) override;
    Stream ShowFriendInvitePopUp(const std::string& refCode,
                                 const std::vector<Framework::InventoryItem>& payout,
                                 Action doOnShareCode) override;
    Stream ShowEmailSharePopUp() override;
    Stream ShowEmailVerificationRewardPopUp(const Api::BonusReward& bonusReward,
                                            CollectAction doOnCollect) override;
    Stream ShowCrmPopUp(const Api::CRMPopup& crmPopup, Action onConfirmed, Action onDualOfferConfirmed,
                        Action onClosed) override;
    Stream ShowStoreCongratsPopUp(Framework::StoreType storeType, std::shared_ptr<const IStoreItem<IStoreCustomData>> storeItem,
                                  std::shared_ptr<const IPurchaseResult> purchaseResult) override;
    Stream ShowWebStoreCongratsPopUp(const Api::BonusReward& bonusReward, CollectAction doOnCollect) override;
    Stream ShowSlotRoomBonusRoundRewardPopUp(const Api::BonusReward& bonusReward,
                                             CollectAction doOnCollect) override;
    Stream ShowSpecialOfferPopUp(const std::string& offerId) override;
    Stream ShowConnectedToFacebookPopUp() override;
    Stream ShowDisconnectedFromFacebookPopUp() override;
    Stream ShowConnectedToApplePopUp() override;
    Stream ShowDisconnectedFromApplePopUp() override;
    Stream ShowConnectedToGooglePopUp() override;
    Stream ShowDisconnectedFromGooglePopUp() override;
    Stream ShowAppleLogOutConfirmationPopUp(Action doOnConfirm) override;
    Stream ShowFacebookLogOutConfirmationPopUp(Action doOnConfirm) override;
    Stream ShowGoogleLogOutConfirmationPopUp(Action doOnConfirm) override;
    Stream ShowEventPopup(const std::string& eventId) override;
    Stream ShowItemCollectionEventPopup(const std::string& eventId) override;
    Stream ShowAnimalCollectionEventPopup(const std::string& eventId) override;
    Stream ShowBingoQuestEventPopup(const std::string& eventId) override;
    Stream ShowEventRewardPopup(const Api::BonusReward& bonusReward, CollectAction doOnCollect) override;
    Stream ShowPlayerMessagePopup(const Api::PlayerMessageData& message, Action doOnClose) override;
    Stream ShowHostCameoPopUp(const Api::PlayerMessageData& message, Action doOnClose) override;
    Stream ShowLeaderboardsPopup(const Api::Leaderboard& leaderboard) override;
    Stream ShowLeaderboardRewardPopUp(const Api::BonusReward& bonusReward,
                                      CollectAction doOnCollect) override;
    Stream ShowReferralCodePopUp() override;
    Stream ShowLobbyTokenPopup(std::function<void(const std::string&)> validateToken) override;
    Stream ShowChangeRoomPopup(bool canReturn, std::shared_ptr<IHostViewModel> host,
                               const std::string& currentGameRoom, Action doOnConfirm) override;
    Stream ShowHostSchedulePopup() override;
    Stream ShowInboxPopupView() override;
    Stream ShowCollectionsPopup() override;
    Stream ShowCollectionsRewardPopUp(const Api::BonusReward& bonusReward,
                                      CollectAction doOnCollect) override;
    Stream ShowSoftUpdateRewardPopUp(const Api::BonusReward& bonusReward, CollectAction doOnCollect) override;
    Stream ShowMomentsIntroPopUp(const Api::BonusReward& bonusReward, CollectAction doOnCollect) override;
    Stream ShowMomentsNoActiveAlbumPopUp(Action doOnClose) override;
    Stream ShowMomentsPackRewardPopUp(const Api::PackReward& packReward,
                                      const Api::MomentsPackPurchaseRewardData* purchaseRewardData,
                                      bool isWelcomePack, bool isLast, CollectAction doOnCollect) override;
    Stream ShowMomentsAlbumCompletedRewardPopUp(const Api::BonusReward& bonusReward,
                                                CollectAction doOnCollect) override;
    Stream ShowMomentsSetCompletedRewardPopUp(const Api::BonusReward& bonusReward,
                                              CollectAction doOnCollect) override;
    Stream ShowWelcomeBonusPopUp() override;
    Stream ShowMomentsAlbumPopup(std::function<void(MomentsAlbumPopUpView&)> doBeforeOpen) override;
    Stream ShowStudioGameRewardPopUp(const Api::BonusReward& bonusReward, CollectAction doOnCollect) override;
    Stream ShowWheelGameRewardPopUp(const Api::BonusReward& bonusReward, CollectAction func) override;
    Stream ShowEggIncubatorIntroPopup(bool firstTime) override;
    Stream ShowFullIncubatorPopup(const Api::Egg& egg) override;
    Stream ShowForceOpenEggPopup(const Api::Egg& egg, bool showImmediately) override;
    Stream ShowEggOpenPopup(const Api::BonusReward& bonusReward, CollectAction doOnCollect) override;
    Stream ShowEggReceivedPopup(const Api::BonusReward& bonusReward, CollectAction doOnCollect) override;
    Stream ShowWildEggReceivingPopup(const Api::BonusReward& rewardData) override;
    Stream ShowWildEggSelectionPopup(
        Api::CollectionItemRarity rarity,
        std::function<Rx::Observable<Rx::Unit>(const std::string&, const Api::CollectionItem&)> onItemSelectedAsync) override;
    Stream ShowWildEggConfirmationPopup(std::shared_ptr<const SpriteItemData> spriteItemData,
                                        const Api::CollectionItem& item, Api::CollectionItemRarity rarity,
                                        std::shared_ptr<const CollectionData> collectionData,
                                        Action doOnConfirm) override;
    Stream ShowBingoHallPopUp(const Api::BingoHallProgressResponse& progress, Action doOnConfirm) override;
    Stream ShowBingoHallAgentPopUp() override;
    Stream ShowBingoHallRewardPopUp(const Api::BonusReward& bonusReward, CollectAction doOnCollect) override;
    Stream ShowBingoHallRewardClaimPopUp(const Api::BingoHallCodeResponse& code, Action doOnClose) override;
    Stream ShowBingoHallRewardClaimedPopUp(const Api::BonusReward& bonusReward,
                                           CollectAction doOnCollect) override;
    Stream ShowNotEnoughFundsPopUp(Api::ItemId itemId, std::int64_t insufficientAmount) override;
    Stream ShowChainOfferPopup(const Api::PopupChainOffer& offer, Action onConfirmed,
                               Action onClosed) override;
    Stream ShowPartners() override;
    Stream ShowPartnersTutorial() override;
    Stream ShowMutePopup(const Api::ChatMessage& message, Action doOnConfirm, Action silentMute) override;
    Stream ShowPersonalMutePopup(const Api::ChatMessage& message, Action doOnConfirm) override;
    Stream ShowPartnersEventFinishedPopUp(const Api::BonusReward& bonusReward,
                                          CollectAction doOnCollect) override;
    Stream ShowLookupImagePopup(std::shared_ptr<Engine::Sprite> collectionLookupImage) override;
    Stream ShowGoldenBallDropPopUp(Action doOnClose) override;
    Stream ShowGoldenBallEventFinishedPopUp(const Api::BonusReward& rewardData,
                                            CollectAction doOnCollect) override;
    Stream ShowPullTabPartyPopUp(Action doOnClose) override;
    Stream ShowPremiumDailyBonusMegaRewardPopup(const Api::BonusReward& bonusReward,
                                                CollectAction doOnCollect) override;

    // The description of both mute pop-ups, the player's name shown as typed.
    static std::string MuteDescription(const std::string& playerName);
    // The friend invitation's description for the rounds an invited friend must play.
    static std::string FriendInviteDescription(int roundsThreshold);
    // The inviter reward's title from the invitees' names.
    static std::string InviterTitle(const Api::BonusReward& bonusReward);
    // The CRM button's colour from its HTML text; opaque green when it does not read.
    static Color32 ButtonColor(const std::string& htmlColor);
    // Each channel to 8 bits: below 0 gives 0, above 1 gives 255, else the nearest, halves to even.
    static Color32 ToColor32(Engine::Color color);

private:
    using Generic = Framework::GenericPopUpView;

    // Shows a copy of the template at the reference's address whose view is a T (its own class may derive
    // from T): loaded on demand, released after the close animation.
    template <class T>
    Stream Show(const Reference& reference, DoBeforeOpen<T> doBeforeOpen = {}, bool onTop = false) {
        return ShowPopUpFromAssetReference<T>(reference, std::move(doBeforeOpen), onTop);
    }
    Stream ShowAccountPopUp(const Reference& reference, std::string title, std::string description,
                            Framework::SystemIcon icon, std::optional<Framework::SystemIcon> smallIcon,
                            Action doOnConfirm);
    // A reward-list pop-up; with texts, the title and description (the template's own stay without them).
    Stream ShowRewardList(const Reference& reference, const Api::BonusReward& bonusReward,
                          CollectAction doOnCollect, std::optional<std::string> title = std::nullopt,
                          std::optional<std::string> description = std::nullopt,
                          std::function<void(Framework::GenericPopUpView&)> more = {});
    // The texts given; an absent one keeps the template's.
    static void SetTexts(Framework::APopUpView& view, const std::optional<std::string>& title,
                         const std::optional<std::string>& description);
    Stream ShowMomentsShadow(CollectAction doOnCollect) const;
    void MarkRead(const std::string& messageId) const;
    std::shared_ptr<Engine::Sprite> SystemIconOrNone(Framework::SystemIcon icon) const;
    void OnNotEnoughFunds(Api::ItemId itemId, std::int64_t insufficientAmount);

    std::shared_ptr<Framework::IInventoryViewModel> _inventoryViewModel;
    std::shared_ptr<Framework::IPlayerService> _playerService;
    std::shared_ptr<IPlayerViewModel> _playerViewModel;
    std::shared_ptr<Framework::IImageService> _imageService;
    std::shared_ptr<IStoreViewModel> _storeViewModel;
    std::shared_ptr<Framework::IApplicationService> _applicationService;
    std::shared_ptr<Net::IApplicationApiService> _applicationApiService;
    std::shared_ptr<ISupportService> _supportService;
    std::shared_ptr<IMomentsShadowService> _momentsShadowService;
    std::optional<Core::EventHandlerId> notEnoughFundsHandler_;
};

}  // namespace Tovak::Application
