#include "app/overlaypopups/OverlayPopUpService.h"

#include <utility>

#include "app/contracts/ISupportService.h"
#include "collections/contracts/popups/CollectionsPopUpViews.h"
#include "economy/contracts/popups/OfferPopUpViews.h"
#include "economy/contracts/popups/RewardPopUpViews.h"
#include "framework/Config.h"
#include "framework/assets/AssetCollections.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/images/IImageService.h"
#include "framework/logging/Log.h"
#include "framework/popups/PopUpIconView.h"
#include "framework/popups/PopUpTextView.h"
#include "liveops/contracts/popups/LiveOpsPopUpViews.h"
#include "lobby/contracts/popups/LobbyPopUpViews.h"
#include "net/IApplicationApiService.h"
#include "partners/contracts/popups/PartnersPopUpViews.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/api.pb.h"
#include "protocol/common.pb.h"
#include "room/contracts/popups/RoomPopUpViews.h"
#include "social/contracts/popups/SocialPopUpViews.h"

namespace Tovak::Application {
namespace {

using Framework::SystemIcon;

}  // namespace

void OverlayPopUpService::SetTexts(Framework::APopUpView& view, const std::optional<std::string>& title,
                                   const std::optional<std::string>& description) {
    if (Framework::PopUpTextView* texts = view.Text.Get()) {
        if (title) {
            texts->SetTitle(*title);
        }
        if (description) {
            texts->SetDescription(*description);
        }
    }
}

void OverlayPopUpService::Init(std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                               std::shared_ptr<Framework::IPlayerService> playerService,
                               std::shared_ptr<IPlayerViewModel> playerViewModel,
                               std::shared_ptr<Framework::IImageService> imageService,
                               std::shared_ptr<IStoreViewModel> storeViewModel,
                               std::shared_ptr<Framework::IApplicationService> applicationService,
                               std::shared_ptr<Net::IApplicationApiService> applicationApiService,
                               std::shared_ptr<ISupportService> supportService,
                               std::shared_ptr<IMomentsShadowService> momentsShadowService) {
    _inventoryViewModel = std::move(inventoryViewModel);
    _playerService = std::move(playerService);
    _playerViewModel = std::move(playerViewModel);
    _imageService = std::move(imageService);
    _storeViewModel = std::move(storeViewModel);
    _applicationService = std::move(applicationService);
    _applicationApiService = std::move(applicationApiService);
    _supportService = std::move(supportService);
    _momentsShadowService = std::move(momentsShadowService);
}

void OverlayPopUpService::Initialize() {
    APopUpService::Initialize();
    notEnoughFundsHandler_ = _inventoryViewModel->NotEnoughFunds().Add(
        [this](Api::ItemId itemId, std::int64_t amount) { OnNotEnoughFunds(itemId, amount); });
}

void OverlayPopUpService::Dispose() {
    if (notEnoughFundsHandler_) {
        _inventoryViewModel->NotEnoughFunds().Remove(*notEnoughFundsHandler_);
        notEnoughFundsHandler_.reset();
    }
    APopUpService::Dispose();
}

void OverlayPopUpService::OnNotEnoughFunds(Api::ItemId itemId, std::int64_t insufficientAmount) {
    // Nobody keeps the showing: it ends with its pop-up, and a failure is only logged.
    (void)ShowNotEnoughFundsPopUp(itemId, insufficientAmount)
        .Subscribe([](Rx::Unit) {}, [](std::exception_ptr error) { Framework::Log::Error(error); });
}

std::shared_ptr<Engine::Sprite> OverlayPopUpService::SystemIconOrNone(SystemIcon icon) const {
    try {
        return _imageService->GetSystemIcon(icon);
    } catch (const std::exception& error) {
        Framework::Log::Warn(std::string("[OverlayPopUpService] No system icon: ") + error.what());
        return nullptr;
    }
}

// --- Account pop-ups -------------------------------------------------------------------------------------

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowAccountPopUp(const Reference& reference, std::string title,
                                                               std::string description, SystemIcon icon,
                                                               std::optional<SystemIcon> smallIcon,
                                                               Action doOnConfirm) {
    return Show<Generic>(reference, [this, title, description, icon, smallIcon, doOnConfirm](Generic& view) {
        SetTexts(view, title, description);
        if (Framework::PopUpIconView* icons = view.Icon.Get()) {
            icons->SetIcon(SystemIconOrNone(icon));
            icons->SetSmallIcon(smallIcon ? SystemIconOrNone(*smallIcon) : nullptr);
        }
        if (doOnConfirm) {
            view.SetDoOnConfirm(doOnConfirm);
        }
    });
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowConnectedToFacebookPopUp() {
    return ShowAccountPopUp(_logInOutSuccessPopUp, "Success", "Connected to Facebook.",
                            SystemIcon::FacebookRounded, SystemIcon::Yes, {});
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowDisconnectedFromFacebookPopUp() {
    return ShowAccountPopUp(_logInOutSuccessPopUp, "Disconnected", "Disconnected from Facebook.",
                            SystemIcon::FacebookRounded, SystemIcon::No, {});
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowConnectedToApplePopUp() {
    return ShowAccountPopUp(_logInOutSuccessPopUp, "Success", "Connected to Apple Sign In.",
                            SystemIcon::AppleRounded, std::nullopt, {});
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowDisconnectedFromApplePopUp() {
    return ShowAccountPopUp(_logInOutSuccessPopUp, "Disconnected", "Disconnected from Apple Sign In.",
                            SystemIcon::AppleRounded, std::nullopt, {});
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowConnectedToGooglePopUp() {
    return ShowAccountPopUp(_logInOutSuccessPopUp, "Success", "Connected to Google Sign In.",
                            SystemIcon::GoogleRounded, std::nullopt, {});
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowDisconnectedFromGooglePopUp() {
    return ShowAccountPopUp(_logInOutSuccessPopUp, "Disconnected", "Disconnected from Google.",
                            SystemIcon::GoogleRounded, std::nullopt, {});
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowAppleLogOutConfirmationPopUp(Action doOnConfirm) {
    return ShowAccountPopUp(
        _logOutConfirmationPopUp, "Are you sure you want to\nlog out from Apple Sign In?",
        "You will keep your progress, only\nif your device is linked to\nthis Apple Sign In "
        "account.",
        SystemIcon::Apple, std::nullopt, std::move(doOnConfirm));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowFacebookLogOutConfirmationPopUp(Action doOnConfirm) {
    return ShowAccountPopUp(
        _logOutConfirmationPopUp, "Are you sure you want to\nlog out from Facebook?",
        "You will keep your progress, only\nif your device is linked to\nthis Facebook account.",
        SystemIcon::Facebook, SystemIcon::LogOut, std::move(doOnConfirm));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowGoogleLogOutConfirmationPopUp(Action doOnConfirm) {
    return ShowAccountPopUp(
        _logOutConfirmationPopUp, "Are you sure you want to\nlog out from Google?",
        "You will keep your progress, only\nif your device is linked to\nthis Google account.",
        SystemIcon::GoogleRounded, SystemIcon::LogOut, std::move(doOnConfirm));
}

// --- Social and referral ---------------------------------------------------------------------------------

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowDeepLinkExpiredPopUp() {
    return Show<Generic>(_deepLinkExpiredPopUp, [this](Generic& view) {
        if (Framework::PopUpIconView* icons = view.Icon.Get()) {
            icons->SetIcon(SystemIconOrNone(SystemIcon::Warning));
        }
    });
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowFriendInviteePopUp(bool isPlayerLoggedIn,
                                                                     const std::string& playerName,
                                                                     const std::string& avatarUrl) {
    return Show<ReferralFriendInviteePopupView>(_friendInviteePopUp,
                                                [isPlayerLoggedIn, playerName, avatarUrl](auto& view) {
                                                    view.SetData(isPlayerLoggedIn, playerName, avatarUrl);
                                                });
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowFriendsPopUp(bool openOnLeaderboard, bool showImmediately) {
    return Show<ReferralFriendInvitePopupView>(
        _friendsPopUp, [openOnLeaderboard](auto& view) { view.openOnLeaderboard = openOnLeaderboard; },
        showImmediately);
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowReferralBigRewardPopUp(const RewardItems& majorGoalPayout,
                                                                         Action doOnClose) {
    return Show<ReferralBigRewardPopupView>(
        _referralBigRewardPopUp,
        [majorGoalPayout, doOnClose](auto& view) {
            view.SetDoOnClose(doOnClose);
            view.SetPayout(majorGoalPayout);
        },
        true);
}

std::string OverlayPopUpService::FriendInviteDescription(int rounds) {
    const std::string limit = rounds < 1 ? std::string()
                                         : "Action is limited to " + std::to_string(rounds) + " use" +
                                               (rounds == 1 ? "" : "s") + "/day.";
    return "<b>NOTE:</b> You'll receive your reward once\nyour friend completes " + std::to_string(rounds) +
           " BINGO round" + (rounds < 2 ? "" : "s") + "\n" + limit;
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowFriendInvitePopUp(
    const std::string& refCode, const std::vector<Framework::InventoryItem>& /*payout*/,
    Action doOnShareCode) {
    // The configuration's count, 5 when the server sent less than 1.
    const int configured = Framework::Config::RefCodeInviteeRoundsPlayedThreshold();
    const std::string description = FriendInviteDescription(configured < 1 ? 5 : configured);
    return Show<Generic>(_friendInvitePopUp, [this, refCode, description, doOnShareCode](Generic& view) {
        // The code is the player's own, but shown as typed.
        SetTexts(view, refCode.empty() ? std::nullopt : std::optional(Engine::RichText::Escape(refCode)),
                 description);
        if (Framework::PopUpIconView* icons = view.Icon.Get()) {
            icons->SetIcon(SystemIconOrNone(SystemIcon::Icon));
        }
        view.CloseOnConfirm = false;
        view.SetDoOnConfirm(doOnShareCode);
    });
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowEmailSharePopUp() {
    return Show<EmailSharePopupView>(_emailSharePopup);
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowReferralCodePopUp() {
    return Show<Framework::APopUpView>(_referralPopUpView);
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowInboxPopupView() {
    return Show<InboxView>(_inboxPopupView);
}

// --- Operators' messages ----------------------------------------------------------------------------------

void OverlayPopUpService::MarkRead(const std::string& messageId) const {
    // The reply is not needed; a failure is only logged.
    (void)_applicationApiService->ReadDirectMessage(messageId).Subscribe(
        [](const std::shared_ptr<Api::ReadPlayerMessageResponse>&) {},
        [](std::exception_ptr error) { Framework::Log::Error(error); });
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowPlayerMessagePopup(const Api::PlayerMessageData& message,
                                                                     Action doOnClose) {
    const Core::LivenessToken alive = Token();
    return Show<PlayerMessagePopUpView>(_playerMessagePopUpView,
                                        [this, alive, message, doOnClose](auto& view) {
                                            view.SetData(message);
                                            const std::string id = message.id();
                                            view.SetDoOnConfirm([this, alive, id] {
                                                if (alive.IsAlive()) {
                                                    _supportService->OpenSupport();
                                                    MarkRead(id);
                                                }
                                            });
                                            view.SetDoOnClose([this, alive, id, doOnClose] {
                                                if (doOnClose) {
                                                    doOnClose();
                                                }
                                                if (alive.IsAlive()) {
                                                    MarkRead(id);
                                                }
                                            });
                                        });
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowHostCameoPopUp(const Api::PlayerMessageData& message,
                                                                 Action doOnClose) {
    const Core::LivenessToken alive = Token();
    return Show<HostCameoPopUpView>(_hostCameoPopUpView, [this, alive, message, doOnClose](auto& view) {
        view.SetData(message);
        const std::string id = message.id();
        view.doOnConsumeVideo = [this, alive, id] {
            if (alive.IsAlive()) {
                MarkRead(id);
            }
        };
        view.SetDoOnClose(doOnClose);
    });
}

// --- Live room and lobby ---------------------------------------------------------------------------------

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowLeaderboardsPopup(const Api::Leaderboard& leaderboard) {
    return Show<LeaderboardPopUpView>(_leaderboardPopUp, [leaderboard](auto& view) {
        view.SetData(leaderboard, true, false);
        LeaderboardPopUpView* popUp = &view;
        view.SetDoOnClose([popUp] { popUp->ClearCache(); });
        view.SetDoOnConfirm([popUp] { popUp->ClearCache(); });
    });
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowLobbyTokenPopup(
    std::function<void(const std::string&)> validateToken) {
    return Show<LobbyTokenPopUpView>(_lobbyTokenPopup,
                                     [validateToken](auto& view) { view.ValidateToken = validateToken; });
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowChangeRoomPopup(bool canReturn,
                                                                  std::shared_ptr<IHostViewModel> host,
                                                                  const std::string& currentGameRoom,
                                                                  Action doOnConfirm) {
    return Show<MultipleRoomChangePopUpView>(_multipleRoomChangePopUpView,
                                             [canReturn, host, currentGameRoom, doOnConfirm](auto& view) {
                                                 view.SetDoOnConfirm(doOnConfirm);
                                                 view.SetData(canReturn, host, currentGameRoom);
                                             });
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowHostSchedulePopup() {
    return Show<HostSchedulePopUpView>(_hostSchedulePopUpView);
}

std::string OverlayPopUpService::MuteDescription(const std::string& playerName) {
    return "You are about to mute player <b>" + Engine::RichText::Escape(playerName) + "</b>. Are you sure?";
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowMutePopup(const Api::ChatMessage& message,
                                                            Action doOnConfirm, Action silentMute) {
    const std::string description = MuteDescription(message.name());
    return Show<ChatMutePopupView>(_zuvChatMutePopupView, [description, doOnConfirm, silentMute](auto& view) {
        SetTexts(view, std::nullopt, description);
        view.SetDoOnConfirm(doOnConfirm);
        view.SetData(silentMute);
    });
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowPersonalMutePopup(const Api::ChatMessage& message,
                                                                    Action doOnConfirm) {
    const std::string description = MuteDescription(message.name());
    return Show<ChatMutePopupView>(_personalChatMutePopupView, [description, doOnConfirm](auto& view) {
        SetTexts(view, std::nullopt, description);
        view.SetDoOnConfirm(doOnConfirm);
    });
}

// --- Live-ops events ---------------------------------------------------------------------------------------

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowEventPopup(const std::string& eventId) {
    return Show<EventPopUpView>(_eventPopUpView, [eventId](auto& view) { view.SetData(eventId); });
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowItemCollectionEventPopup(const std::string& eventId) {
    return Show<ItemCollectionEventPopupView>(_itemCollectionEventPopUpView,
                                              [eventId](auto& view) { view.SetData(eventId); });
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowAnimalCollectionEventPopup(const std::string& eventId) {
    return Show<CollectionEventPopupView>(_animalCollectionEventPopUpView,
                                          [eventId](auto& view) { view.SetData(eventId); });
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowBingoQuestEventPopup(const std::string& eventId) {
    return Show<ItemCollectionEventPopupView>(_bingoQuestEventPopupView,
                                              [eventId](auto& view) { view.SetData(eventId); });
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowGoldenBallDropPopUp(Action doOnClose) {
    return Show<GoldenBallDropPopupView>(_goldenBallDropPopupView,
                                         [doOnClose](auto& view) { view.SetDoOnClose(doOnClose); });
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowPullTabPartyPopUp(Action doOnClose) {
    return Show<PullTabPartyPopupView>(_pullTabPartyPopup,
                                       [doOnClose](auto& view) { view.SetDoOnClose(doOnClose); });
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowBingoHallPopUp(
    const Api::BingoHallProgressResponse& progress, Action doOnConfirm) {
    return Show<BingoHallPopUpView>(_bingoHallPopUp, [progress, doOnConfirm](auto& view) {
        view.SetData(progress);
        view.SetDoOnConfirm(doOnConfirm);
    });
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowBingoHallAgentPopUp() {
    return Show<BingoHallAgentPopUpView>(_bingoHallAgentPopUp, [](auto& view) { view.SetData(); });
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowBingoHallRewardClaimPopUp(
    const Api::BingoHallCodeResponse& code, Action doOnClose) {
    return Show<BingoHallRewardClaimPopUpView>(_bingoHallRewardClaimPopUp, [code, doOnClose](auto& view) {
        view.SetData(code);
        view.SetDoOnClose(doOnClose);
    });
}

// --- Partners ----------------------------------------------------------------------------------------------

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowPartners() {
    return Show<PartnersScreen>(_partnersMainPopup, {}, true);
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowPartnersTutorial() {
    return Show<PartnersTutorialLobbyPopup>(_partnersTutorialPopup);
}

// --- Collections, eggs and moments -------------------------------------------------------------------------

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowCollectionsPopup() {
    return Show<CollectionsPopUpView>(_collectionsPopUpView, [](auto& view) { view.DoOnOpen(); });
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowMomentsNoActiveAlbumPopUp(Action doOnClose) {
    return Show<Generic>(_momentsNoActiveAlbumPopUp,
                         [doOnClose](Generic& view) { view.SetDoOnClose(doOnClose); });
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowWelcomeBonusPopUp() {
    return Show<WelcomeBonusPopupView>(_welcomeBonusPopUp);
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowMomentsAlbumPopup(
    std::function<void(MomentsAlbumPopUpView&)> doBeforeOpen) {
    return Show<MomentsAlbumPopUpView>(_momentsAlbumView, std::move(doBeforeOpen));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowEggIncubatorIntroPopup(bool firstTime) {
    return Show<EggsIncubatorIntroPopUpView>(
        _eggIncubatorIntroPopUp, [firstTime](auto& view) { view.SetData(firstTime); }, true);
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowFullIncubatorPopup(const Api::Egg& egg) {
    return Show<EggsFullIncubatorPopUpView>(_eggsFullIncubatorPopUp,
                                            [egg](auto& view) { view.SetData(egg); });
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowForceOpenEggPopup(const Api::Egg& egg,
                                                                    bool showImmediately) {
    return Show<EggsFullIncubatorPopUpView>(
        _eggsForceOpenEggPopUp, [egg](auto& view) { view.SetData(egg); }, showImmediately);
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowWildEggReceivingPopup(const Api::BonusReward& rewardData) {
    return Show<WildEggReceivingPopupView>(
        _wildEggReceivingPopup, [rewardData](auto& view) { view.SetData(rewardData); }, true);
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowWildEggSelectionPopup(
    Api::CollectionItemRarity rarity,
    std::function<Rx::Observable<Rx::Unit>(const std::string&, const Api::CollectionItem&)> onItemSelectedAsync) {
    return Show<CollectionsPopUpView>(
        _collectionsPopUpView,
        [rarity, onItemSelectedAsync](auto& view) {
            view.DoOnOpen();
            view.SetWildEggSelection(rarity, onItemSelectedAsync);
        },
        true);
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowWildEggConfirmationPopup(
    std::shared_ptr<const SpriteItemData> spriteItemData, const Api::CollectionItem& item,
    Api::CollectionItemRarity rarity, std::shared_ptr<const CollectionData> collectionData,
    Action doOnConfirm) {
    return Show<WildEggConfirmationPopupView>(
        _wildEggConfirmationPopup,
        [spriteItemData, item, rarity, collectionData, doOnConfirm](auto& view) {
            view.SetData(spriteItemData, item, rarity, collectionData);
            view.SetDoOnConfirm(doOnConfirm);
        },
        true);
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowLookupImagePopup(
    std::shared_ptr<Engine::Sprite> collectionLookupImage) {
    return Show<CollectionImageLookupPopupView>(
        _collectionImageLookupPopupView,
        [collectionLookupImage](auto& view) { view.SetData(collectionLookupImage); }, true);
}

}  // namespace Tovak::Application
