#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/AService.h"
#include "framework/contracts/IHttpApiRequestService.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "net/IApplicationApiService.h"
#include "net/ICollectionApiService.h"
#include "net/SessionSettings.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Core {
class IClock;
}  // namespace Tovak::Core

namespace Tovak::Api {
class AuthorizationRequest;
class AuthorizationResponse;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IPlayerService;
}  // namespace Tovak::Framework

namespace Tovak::HostApplication {

// The hosts' application's session with the REST API, in place of the player's: it logs in as a device of the
// host application (guest token signed with the device secret, the secret sealed for the server), keeps its
// own token, renews it a minute before it expires (a failed renewal tried again every minute), and passes the
// other services' requests on with that token, unchecked. The secret and the token are credentials: kept in
// the sealed storage under "HostAppToken" and "HostAppDeviceSecret" (a copy the plain preferences still hold
// is moved there at start), never logged. What the host application never calls answers a fixed value, a
// completed stream, a stream that never emits, or a not-implemented error at the call. Main thread only.
class HostApiService final : public Framework::AService,
                             public Net::IApplicationApiService,
                             public Net::ICollectionApiService,
                             public std::enable_shared_from_this<HostApiService> {
public:
    static constexpr std::string_view TokenKey = "HostAppToken";
    static constexpr std::string_view DeviceSecretKey = "HostAppDeviceSecret";
    static constexpr double MinimalTokenRefreshDelay = 60;
    // How long before the token's end it is renewed, and how soon a failed renewal is tried again.
    static constexpr double TokenRefreshMargin = 60;

    // credentials: the storage that seals the two keys; plainPreferences: the unsealed preferences, read once
    // at start for copies left there. settings: the device, the server's public key, the version and the
    // configuration's setter (its keys are not read: the two above are the host application's).
    HostApiService(std::shared_ptr<Framework::IHttpApiRequestService> http,
                   std::shared_ptr<Framework::IKeyValueStorage> credentials,
                   std::shared_ptr<Framework::IKeyValueStorage> plainPreferences,
                   std::shared_ptr<Framework::IPlayerService> playerService, Net::SessionSettings settings,
                   const Core::IClock& clock);
    ~HostApiService() override;

    void Initialize() override;
    void Dispose() override;

    // IApplicationApiService and ICollectionApiService
    Core::Event<>& BaseClientConfigUpdated() override { return baseClientConfigUpdated_; }
    Core::Event<>& OnAPIAuthorized() override { return onApiAuthorized_; }
    Core::Event<const Api::PlayerInventory&, const Api::PlayerUnlockables&>& InventoryUpdated() override {
        return inventoryUpdated_;
    }
    std::optional<Net::LogInMethod> LoggedInWith() const override;
    std::shared_ptr<const Net::BaseClientConfig> BaseClientConfig() const override {
        return baseClientConfig_;
    }
    bool IsTutorialFinished() const override { return true; }
    int TutorialCheckpoint() const override { return 1; }
    bool WasAppReviewed() const override { return true; }
    bool StarterPackPurchased() const override { return true; }
    Framework::IAsyncEvent<>& DoOnLogInSuccess() override { return doOnLogInSuccess_; }
    Rx::ReadOnlyReactiveProperty<bool> IsLogInInProgress() const override {
        return isLogInInProgress_.AsReadOnly();
    }

    // Passed on with the held token as it is (none: no "Authorization" header), time-out 10 s.
    Rx::Observable<std::shared_ptr<google::protobuf::Message>> SendGuardedRequest(
        std::string path, std::shared_ptr<const google::protobuf::Message> body,
        Framework::HttpApiMethod method, const google::protobuf::Message& replyPrototype) override;
    Rx::Observable<std::shared_ptr<google::protobuf::Message>> SendGuardedRequest(
        Framework::ApiRequest request) override;

    // Always the host application's device log-in: the method and the code are not read.
    Rx::Observable<Rx::Unit> LogIn(std::optional<Net::LogInMethod> method, std::string referralCode) override;
    void LogOut() override;
    void ClearTokenData() override;
    std::optional<std::string> Token() const override;
    Rx::Observable<Rx::Unit> NotifyConnectionLostAndReload() override;
    Rx::Observable<Net::DeviceConfigData> FetchDeviceConfig() override;

    // GET "collections/" with the request as its body.
    Net::ApiReply<Api::CollectionResponse> RequestCollectionsInfo(const std::string& lastKey,
                                                                  const std::string& collectionId) override;

    // When the pending renewal is due; none without one (for tests).
    std::optional<Core::DateTime> TokenRefreshDue() const { return refreshDue_; }
    // The renewal's delay for a token valid to that time, at that moment.
    static double TokenRefreshDelay(const std::optional<Core::DateTime>& validTo, Core::DateTime utcNow);

    // The endpoints the host application never calls (HostApiServiceEndpoints.cpp).
    Net::ApiReply<Api::PlayerHostFollowsResponse> FetchHostFollowsList() override;
    Net::ApiReply<Api::FollowHostsResponse> FollowHost(const std::vector<std::string>& hostIds) override;
    Net::ApiReply<Api::FollowHostsResponse> UnfollowHost(const std::vector<std::string>& hostIds) override;
    Net::ApiReply<Api::FollowHostsResponse> UpdateHostFollowsList(
        const std::vector<std::string>& hostIds) override;
    Net::ApiReply<Api::CRMPopupsResponse> UpdateCrmPopupsData() override;
    Net::ApiReply<Api::CRMPopupsResponse> SendCrmPopupUserAction(const std::string& popupId,
                                                                 Api::CRMPopupUserAction action) override;
    Net::ApiReply<Api::ChainOfferClaimResponse> ClaimChainOffer(
        std::int32_t itemIndex, const std::string& popupId,
        const std::optional<std::string>& transactionId) override;
    Net::ApiReply<Api::ValidatePlayerNameResponse> ValidateName(const std::string& playerName) override;
    Net::ApiReply<Api::PlayerProfileResponse> UpdatePlayerProfile(
        const std::string& playerName, const std::string& profileImage, Api::ItemId profileFrame,
        std::int32_t unlockableFrameId, Api::ItemId chatNameplate, bool isPlayerNameChangeFlow,
        const std::string& gameId) override;
    Net::ApiReply<Api::PlayerInventoryResponse> UpdatePlayerInventory() override;
    Net::ApiReply<Api::GeneratePlayerNameResponse> GeneratePlayerName() override;
    Net::ApiReply<Api::RewardsListResponse> RewardsList() override;
    Net::ApiReply<Api::CollectRewardsResponse> CollectReward(
        const std::string& rewardId, const Api::CollectRewardsRequest* request) override;
    Net::ApiReply<Api::DeepLinkResponse> SendDeepLinkToServer(const std::string& deepLinkCode) override;
    Rx::Observable<Rx::Unit> RegisterPushNotifications(const std::string& pushToken) override;
    Rx::Observable<Rx::Unit> DisablePushNotifications() override;
    Rx::Observable<Rx::Unit> ConfirmPushNotification(const std::string& pushId) override;
    Net::ApiReply<Api::ApplyRewardForVideoResponse> ApplyRewardForVideo() override;
    Net::ApiReply<Api::EventsResponse> UpdateEventsData() override;
    Net::ApiReply<Api::EventsResponse> UpdateEventData(const std::string& eventId) override;
    Net::ApiReply<Api::SingleStageEventResponse> GetStageEventData(const std::string& eventId,
                                                                   std::int32_t stageIndex) override;
    Net::ApiReply<Api::StartStreamResponse> StartStream(const std::string& gameId, bool force) override;
    Net::ApiReply<Api::StopStreamResponse> StopStream(const std::string& gameId) override;
    Net::ApiReply<Api::ApplyBoosterResponse> ApplyBooster(const std::string& roundId,
                                                          const Api::ApplyBoosterRequest& request) override;
    Net::ApiReply<Api::ApplyLuckyRocketResponse> LuckyBingoCall(
        const std::string& roundId, const Api::ApplyLuckyRocketRequest& request) override;
    Net::ApiReply<Api::UnreadPlayerMessagesResponse> GetUnreadPlayerMessages() override;
    Net::ApiReply<Api::ReadPlayerMessageResponse> ReadDirectMessage(const std::string& messageId) override;
    Net::ApiReply<Api::LeaderboardResponse> GetLeaderboard(Api::LeaderboardLeagueType league) override;
    Net::ApiReply<Api::LeaderboardInfoResponse> UpdateLeaderboardInfo() override;
    Net::ApiReply<Api::ApplyReferralCodeResponse> ApplyReferralCode(const std::string& code) override;
    Net::ApiReply<Api::SystemStateResponse> FetchAppConfig() override;
    Net::ApiReply<Api::DailyBonusResponse> GetDailyBonusInfo() override;
    Net::ApiReply<Api::DailyBonusResponse> CollectDailyBonus() override;
    Net::ApiReply<Api::BankruptcyProtectionInfoResponse> GetBankruptcyBonusInfo() override;
    Net::ApiReply<Api::BankruptcyProtectionInfoResponse> CollectBankruptcyBonus() override;
    Net::ApiReply<Api::SendFreeGiftResponse> SendFreeGift(Api::ItemId giftId) override;
    Net::ApiReply<Api::ReferralTrackResponse> GetReferralTrack() override;
    Net::ApiReply<Api::FriendsLeaderboardResponse> GetFriendsLeaderboard(std::int32_t startPosition,
                                                                         std::int32_t endPosition) override;
    Net::ApiReply<Api::UpdateFriendshipStatusResponse> UpdateFriendshipStatus(
        const std::string& playerId, Api::FriendshipOperation operation) override;
    Net::ApiReply<Api::AddReferralLinkResponse> UpdateReferralLink(
        const Api::AddReferralLinkRequest& request) override;
    Net::ApiReply<Api::InviterInfoResponse> GetInviterInfo(const Api::InviterInfoRequest& request) override;
    Net::ApiReply<Api::FriendshipStatusResponse> GetFriendshipStatus(
        const Api::FriendshipStatusRequest& request) override;
    Net::ApiReply<Api::AssignInviterResponse> SetInviterInfo(
        const Api::AssignInviterRequest& request) override;
    Rx::Observable<std::string> SendAnalyticsEvent(const std::string& json) override;
    Net::ApiReply<Api::PlayerInventoryResponse> UpdatePlayerInventoryV2(bool includeUnlockables) override;
    Net::ApiReply<Api::EventsStatusResponse> GetEventsStatus() override;
    Net::ApiReply<Api::PullTabEventResponse> GetPullTabEventConfig() override;
    Net::ApiReply<Api::PullTabCardPurchaseResponse> SendPullTabPurchaseRequest(
        const Api::PullTabCardPurchaseRequest& request) override;
    Net::ApiReply<Api::PullTabRowRevealResponse> SendPullTabRevealRequest(
        const Api::PullTabRowRevealRequest& request) override;

private:
    void MoveToCredentials(std::string_view key);
    void SetLogInInProgressActive(bool active);
    Api::AuthorizationRequest CreateAuthRequest();
    void ApplyReply(const Api::AuthorizationResponse& reply);
    void ScheduleTokenRefresh(double delaySeconds);
    void RefreshToken();
    void StoreCredential(std::string_view key, const std::optional<std::string>& text);

    std::shared_ptr<Framework::IHttpApiRequestService> http_;
    std::shared_ptr<Framework::IKeyValueStorage> credentials_;
    std::shared_ptr<Framework::IKeyValueStorage> plainPreferences_;
    std::shared_ptr<Framework::IPlayerService> playerService_;
    Net::SessionSettings settings_;
    const Core::IClock& clock_;

    Core::Event<> baseClientConfigUpdated_;
    Core::Event<const Api::PlayerInventory&, const Api::PlayerUnlockables&> inventoryUpdated_;
    Core::Event<> onApiAuthorized_;
    std::shared_ptr<const Net::BaseClientConfig> baseClientConfig_;
    std::optional<Net::TokenData> tokenData_;
    // The pending renewal's timer, and the renewal's log-in while it runs.
    Rx::SerialDisposable tokenRefresh_;
    Rx::SerialDisposable refreshLogIn_;
    std::optional<Core::DateTime> refreshDue_;
    std::optional<std::string> clientSecret_;
    Framework::AsyncEvent<> doOnLogInSuccess_;
    Rx::ReactiveProperty<bool> isLogInInProgress_{false};
    int logInRefCount_ = 0;
};

}  // namespace Tovak::HostApplication
