#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/AService.h"
#include "framework/contracts/IHttpApiRequestService.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/ShowGameModel.h"
#include "net/ApiEndpoint.h"
#include "net/IApplicationApiService.h"
#include "net/IBingoHallApiService.h"
#include "net/ICollectionApiService.h"
#include "net/IEggsApiService.h"
#include "net/IGoldenBallDropApiService.h"
#include "net/IMomentsApiService.h"
#include "net/IPartnersApiService.h"
#include "net/IStoreApiService.h"
#include "net/SessionSettings.h"

namespace Tovak::Core {
class IClock;
}  // namespace Tovak::Core

namespace Tovak::Api {
class AuthorizationRequest;
class AuthorizationResponse;
class AuthorizationResponseV2;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IAppsFlyerService;
class IApplicationService;
class IClosableManagerViewModel;
class ICrashlyticsService;
class IFacebookService;
class IGoogleSignInService;
class ILoadingScreenService;
class IPlayerService;
}  // namespace Tovak::Framework

namespace Tovak::Native {
class IAdvertisingId;
}  // namespace Tovak::Native

namespace Tovak::Net {

// The services the session calls while it logs in and reloads; any may be null until its owner lands.
struct SessionCollaborators {
    std::shared_ptr<Framework::IPlayerService> playerService;
    std::shared_ptr<Framework::IAppsFlyerService> attribution;
    std::shared_ptr<Framework::ICrashlyticsService> crashReporter;
    std::shared_ptr<Framework::IFacebookService> facebook;
    std::shared_ptr<Framework::IGoogleSignInService> googleSignIn;
    // The device's advertising id for the request; sent empty without it.
    std::shared_ptr<Native::IAdvertisingId> advertisingId;
    std::shared_ptr<Framework::IApplicationService> application;
    std::shared_ptr<Framework::ILoadingScreenService> loadingScreen;
    std::shared_ptr<Framework::IClosableManagerViewModel> closableManager;
};

// The REST session (see IApplicationApiService). The token record and the device secret are kept through
// the key-value storage, which seals them; neither ever reaches a log line. A log-in counts itself when it is
// called and is released on every end, before a failure reaches the caller; checks made meanwhile wait for
// it. An HTTP 418 on the authorization request switches to the fallback endpoint for the rest of the run and
// tries once more there. The reply is applied only once it is known to be usable, so an unusable or blocked
// answer changes nothing.
class ApplicationApiService final : public Framework::AService,
                                    public IApplicationApiService,
                                    public IStoreApiService,
                                    public IMomentsApiService,
                                    public IEggsApiService,
                                    public IPartnersApiService,
                                    public IBingoHallApiService,
                                    public IGoldenBallDropApiService,
                                    public ICollectionApiService,
                                    public std::enable_shared_from_this<ApplicationApiService> {
public:
    ApplicationApiService(std::shared_ptr<Framework::IHttpApiRequestService> http,
                          std::shared_ptr<Framework::IKeyValueStorage> storage, SessionSettings settings,
                          const Core::IClock& clock, SessionCollaborators collaborators = {});
    ~ApplicationApiService() override;

    // Loads the device configuration, the device secret and the token record.
    void Initialize() override;

    Core::Event<>& BaseClientConfigUpdated() override { return baseClientConfigUpdated_; }
    Core::Event<>& OnAPIAuthorized() override { return onApiAuthorized_; }
    Core::Event<const Api::PlayerInventory&, const Api::PlayerUnlockables&>& InventoryUpdated() override {
        return inventoryUpdated_;
    }
    std::optional<LogInMethod> LoggedInWith() const override;
    std::shared_ptr<const Net::BaseClientConfig> BaseClientConfig() const override {
        return baseClientConfig_;
    }
    bool IsTutorialFinished() const override { return isTutorialFinished_; }
    int TutorialCheckpoint() const override { return tutorialCheckpoint_; }
    bool WasAppReviewed() const override { return wasAppReviewed_; }
    bool StarterPackPurchased() const override { return starterPackPurchased_; }
    Framework::IAsyncEvent<>& DoOnLogInSuccess() override { return doOnLogInSuccess_; }
    Rx::ReadOnlyReactiveProperty<bool> IsLogInInProgress() const override {
        return isLogInInProgress_.AsReadOnly();
    }

    Rx::Observable<std::shared_ptr<google::protobuf::Message>> SendGuardedRequest(
        std::string path, std::shared_ptr<const google::protobuf::Message> body,
        Framework::HttpApiMethod method, const google::protobuf::Message& replyPrototype) override;
    Rx::Observable<Rx::Unit> LogIn(std::optional<LogInMethod> method, std::string referralCode) override;
    void LogOut() override;
    void ClearTokenData() override;
    std::optional<std::string> Token() const override;
    Rx::Observable<Rx::Unit> NotifyConnectionLostAndReload() override;
    Rx::Observable<DeviceConfigData> FetchDeviceConfig() override;

    // The token check: waits for a running log-in, fails with LoggedOutException without a token, and logs
    // in silently once when the token has expired.
    Rx::Observable<Rx::Unit> ValidateToken();
    // The silent log-in of an expired or revoked token: yields when it succeeded; when it fails, logs it,
    // asks the player to reload (the application restarts) and completes empty.
    Rx::Observable<Rx::Unit> RenewToken();
    // The log-in request for the method (guest credentials made here for a device log-in), with the
    // device's advertising id.
    Api::AuthorizationRequest CreateAuthRequest(const std::string& referralCode, LogInMethod method,
                                                const std::string& gaid);
    const std::optional<DeviceConfigData>& DeviceConfig() const { return deviceConfig_; }

    // The endpoints (ApplicationApiEndpoints.cpp, ApplicationApiFeatureEndpoints.cpp).
    ApiReply<Api::PlayerHostFollowsResponse> FetchHostFollowsList() override;
    ApiReply<Api::FollowHostsResponse> FollowHost(const std::vector<std::string>& hostIds) override;
    ApiReply<Api::FollowHostsResponse> UnfollowHost(const std::vector<std::string>& hostIds) override;
    ApiReply<Api::FollowHostsResponse> UpdateHostFollowsList(
        const std::vector<std::string>& hostIds) override;
    ApiReply<Api::CRMPopupsResponse> UpdateCrmPopupsData() override;
    ApiReply<Api::CRMPopupsResponse> SendCrmPopupUserAction(const std::string& popupId,
                                                            Api::CRMPopupUserAction action) override;
    ApiReply<Api::ChainOfferClaimResponse> ClaimChainOffer(
        std::int32_t itemIndex, const std::string& popupId,
        const std::optional<std::string>& transactionId) override;
    ApiReply<Api::ValidatePlayerNameResponse> ValidateName(const std::string& playerName) override;
    ApiReply<Api::PlayerProfileResponse> UpdatePlayerProfile(
        const std::string& playerName, const std::string& profileImage, Api::ItemId profileFrame,
        std::int32_t unlockableFrameId, Api::ItemId chatNameplate, bool isPlayerNameChangeFlow,
        const std::string& gameId) override;
    ApiReply<Api::PlayerInventoryResponse> UpdatePlayerInventory() override;
    ApiReply<Api::GeneratePlayerNameResponse> GeneratePlayerName() override;
    ApiReply<Api::RewardsListResponse> RewardsList() override;
    ApiReply<Api::CollectRewardsResponse> CollectReward(const std::string& rewardId,
                                                        const Api::CollectRewardsRequest* request) override;
    ApiReply<Api::DeepLinkResponse> SendDeepLinkToServer(const std::string& deepLinkCode) override;
    Rx::Observable<Rx::Unit> RegisterPushNotifications(const std::string& pushToken) override;
    Rx::Observable<Rx::Unit> DisablePushNotifications() override;
    Rx::Observable<Rx::Unit> ConfirmPushNotification(const std::string& pushId) override;
    ApiReply<Api::ApplyRewardForVideoResponse> ApplyRewardForVideo() override;
    ApiReply<Api::EventsResponse> UpdateEventsData() override;
    ApiReply<Api::EventsResponse> UpdateEventData(const std::string& eventId) override;
    ApiReply<Api::SingleStageEventResponse> GetStageEventData(const std::string& eventId,
                                                              std::int32_t stageIndex) override;
    ApiReply<Api::StartStreamResponse> StartStream(const std::string& gameId, bool force) override;
    ApiReply<Api::StopStreamResponse> StopStream(const std::string& gameId) override;
    ApiReply<Api::ApplyBoosterResponse> ApplyBooster(const std::string& roundId,
                                                     const Api::ApplyBoosterRequest& request) override;
    ApiReply<Api::ApplyLuckyRocketResponse> LuckyBingoCall(
        const std::string& roundId, const Api::ApplyLuckyRocketRequest& request) override;
    ApiReply<Api::UnreadPlayerMessagesResponse> GetUnreadPlayerMessages() override;
    ApiReply<Api::ReadPlayerMessageResponse> ReadDirectMessage(const std::string& messageId) override;
    ApiReply<Api::LeaderboardResponse> GetLeaderboard(Api::LeaderboardLeagueType league) override;
    ApiReply<Api::LeaderboardInfoResponse> UpdateLeaderboardInfo() override;
    ApiReply<Api::ApplyReferralCodeResponse> ApplyReferralCode(const std::string& code) override;
    ApiReply<Api::SystemStateResponse> FetchAppConfig() override;
    ApiReply<Api::DailyBonusResponse> GetDailyBonusInfo() override;
    ApiReply<Api::DailyBonusResponse> CollectDailyBonus() override;
    ApiReply<Api::BankruptcyProtectionInfoResponse> GetBankruptcyBonusInfo() override;
    ApiReply<Api::BankruptcyProtectionInfoResponse> CollectBankruptcyBonus() override;
    ApiReply<Api::SendFreeGiftResponse> SendFreeGift(Api::ItemId giftId) override;
    ApiReply<Api::ReferralTrackResponse> GetReferralTrack() override;
    ApiReply<Api::FriendsLeaderboardResponse> GetFriendsLeaderboard(std::int32_t startPosition,
                                                                    std::int32_t endPosition) override;
    ApiReply<Api::UpdateFriendshipStatusResponse> UpdateFriendshipStatus(
        const std::string& playerId, Api::FriendshipOperation operation) override;
    ApiReply<Api::AddReferralLinkResponse> UpdateReferralLink(
        const Api::AddReferralLinkRequest& request) override;
    ApiReply<Api::InviterInfoResponse> GetInviterInfo(const Api::InviterInfoRequest& request) override;
    ApiReply<Api::FriendshipStatusResponse> GetFriendshipStatus(
        const Api::FriendshipStatusRequest& request) override;
    ApiReply<Api::AssignInviterResponse> SetInviterInfo(const Api::AssignInviterRequest& request) override;
    Rx::Observable<std::string> SendAnalyticsEvent(const std::string& json) override;
    ApiReply<Api::PlayerInventoryResponse> UpdatePlayerInventoryV2(bool includeUnlockables) override;
    ApiReply<Api::EventsStatusResponse> GetEventsStatus() override;
    ApiReply<Api::PullTabEventResponse> GetPullTabEventConfig() override;
    ApiReply<Api::PullTabCardPurchaseResponse> SendPullTabPurchaseRequest(
        const Api::PullTabCardPurchaseRequest& request) override;
    ApiReply<Api::PullTabRowRevealResponse> SendPullTabRevealRequest(
        const Api::PullTabRowRevealRequest& request) override;
    ApiReply<Api::PurchaseValidationResponse> RequestPurchaseValidation(
        const Api::AndroidPurchaseRequest& purchase) override;
    ApiReply<Api::PurchaseValidationResponse> RequestPurchaseValidation(
        const Api::IOSPurchaseRequest& purchase) override;
    ApiReply<Api::SubscriptionReceiptValidationResponse> RequestPurchaseValidation(
        const Api::SubscriptionReceiptValidationRequest& receipt) override;
    ApiReply<Api::PurchaseValidationResponse> RequestStorePurchaseItem(
        const Api::VirtualCurrencyPurchaseRequest& purchase) override;
    ApiReply<Api::StoreTimedLimitsResponse> RequestStoreOffersLimits(const std::string& catalogueId) override;
    ApiReply<Api::StoreResponse> RequestStoreCatalogItems() override;
    ApiReply<Api::StoreResponse> RequestStoreData() override;
    ApiReply<Api::MomentsAlbumResponse> FetchMomentsData() override;
    Rx::Observable<Rx::Unit> SetDisplayed(const std::string& albumId, const std::string& setId) override;
    ApiReply<Api::MomentsStatusResponse> FetchMomentsConfig() override;
    ApiReply<Api::MomentsCardsHistoryResponse> FetchHistory(const std::string& lastEntryKey) override;
    ApiReply<Api::MomentsAlbumsResponse> FetchPastAlbums() override;
    ApiReply<Api::MomentsAlbumResponse> FetchAlbumById(const std::string& albumId) override;
    ApiReply<Api::EggFeatureConfig> GetConfig() override;
    ApiReply<Api::PlayerEggsResponse> GetEggs() override;
    ApiReply<Api::EggIncubationResponse> OpenEgg(const std::string& eggId) override;
    ApiReply<Api::EggIncubationResponse> StartIncubating(const std::string& eggId) override;
    ApiReply<Api::EggIncubationResponse> InstantOpenEgg(const std::string& eggId) override;
    Rx::Observable<Rx::Unit> DismissEgg(const std::string& eggId) override;
    ApiReply<Api::PartnersEventStatusResponse> GetPartnersStatus() override;
    ApiReply<Api::PartnersEventResponse> GetPartnersEventData() override;
    ApiReply<Api::PartnershipInvitesResponse> GetPartnershipInvites(
        const Api::PartnershipInvitesRequest& request) override;
    ApiReply<Api::PartnersSuggestionsResponse> GetPartnersSuggestions(
        const Api::PartnersSuggestionsRequest& request) override;
    ApiReply<Api::PartnersPlayGameResponse> PlayGame(const Api::PartnersPlayGameRequest& request) override;
    ApiReply<Api::UpdatePartnersStatusResponse> UpdateRelation(
        const Api::UpdatePartnersStatusRequest& request) override;
    ApiReply<google::protobuf::Empty> SetTutorialShown() override;
    ApiReply<Api::BingoHallProgressResponse> GetBingoHallProgress() override;
    ApiReply<Api::BingoHallCodeResponse> GetBingoHallCode(std::int32_t milestoneIndex) override;
    ApiReply<Api::BingoHallLinkResponse> LinkBingoHall(const std::string& bingoHallId) override;
    ApiReply<Api::BingoHallCodeActivationResponse> ActivateBingoHallCode(const std::string& code) override;
    ApiReply<Api::GoldenBallEventResponse> GetGoldenBallEventConfig() override;
    ApiReply<Api::GoldenBallDropResponse> SendGoldenBallDropRequest(
        const Api::GoldenBallDropRequest& request) override;
    ApiReply<Api::GoldenBallResultResponse> SendGoldenBallResult(
        const Api::GoldenBallResultRequest& request) override;
    ApiReply<Api::CollectionResponse> RequestCollectionsInfo(const std::string& lastKey,
                                                             const std::string& collectionId) override;

    Rx::Observable<std::shared_ptr<google::protobuf::Message>> SendGuardedRequest(
        Framework::ApiRequest request) override;

private:
    // An endpoint's request by its kind: direct ones read the token now, guarded ones through the check.
    Rx::Observable<std::shared_ptr<google::protobuf::Message>> SendEndpoint(
        const ApiEndpoint& endpoint, std::string path, std::shared_ptr<const google::protobuf::Message> body,
        const google::protobuf::Message& replyPrototype);
    template <class TReply>
    ApiReply<TReply> Send(const ApiEndpoint& endpoint,
                          std::shared_ptr<const google::protobuf::Message> body = nullptr);
    template <class TReply>
    ApiReply<TReply> SendAt(const ApiEndpoint& endpoint, PathSegments segments,
                            std::shared_ptr<const google::protobuf::Message> body = nullptr);
    std::optional<Framework::ShowGameModel> CurrentRoomGame() const;
    // The fixed base configuration of every log-in, announced, with the balances reported.
    void SetBaseClientConfig();

    void BeginLogIn();
    void EndLogIn();
    Rx::Observable<Rx::Unit> ProviderStep(LogInMethod method, bool silent);
    Rx::Observable<Rx::Unit> FacebookStep();
    // Reads the advertising id, then sends the request.
    Rx::Observable<std::shared_ptr<Api::AuthorizationResponseV2>> LogInInternal(
        std::optional<LogInMethod> method, const std::string& referralCode);
    Rx::Observable<std::shared_ptr<Api::AuthorizationResponseV2>> SendAuthRequest(
        std::optional<LogInMethod> method, const std::string& referralCode, const std::string& gaid);
    void ApplyReply(std::optional<LogInMethod> method, const std::string& referralCode,
                    const Api::AuthorizationResponseV2& reply);
    // Reports the player's retention day once per day.
    void SendRetention();
    void UpdateToken(std::optional<LogInMethod> method, const Api::AuthorizationResponse& response);
    // google_login or fb_login for those methods.
    void SendLogInEvent(LogInMethod method) const;
    void SaveToken();
    void StoreDeviceConfig();

    std::shared_ptr<Framework::IHttpApiRequestService> http_;
    std::shared_ptr<Framework::IKeyValueStorage> storage_;
    SessionSettings settings_;
    const Core::IClock& clock_;
    SessionCollaborators collaborators_;

    Core::Event<> baseClientConfigUpdated_;
    Core::Event<> onApiAuthorized_;
    Core::Event<const Api::PlayerInventory&, const Api::PlayerUnlockables&> inventoryUpdated_;
    Framework::AsyncEvent<> doOnLogInSuccess_;
    Rx::ReactiveProperty<bool> isLogInInProgress_{false};
    int logInCounter_ = 0;

    std::shared_ptr<const Net::BaseClientConfig> baseClientConfig_;
    std::optional<TokenData> token_;
    std::string defaultProfileImageKey_;
    std::optional<DeviceConfigData> deviceConfig_;
    std::optional<std::string> deviceSecret_;
    bool isTutorialFinished_ = false;
    int tutorialCheckpoint_ = 0;
    bool wasAppReviewed_ = false;
    bool starterPackPurchased_ = false;
};

}  // namespace Tovak::Net
