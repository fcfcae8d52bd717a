/*
 * Presents an API session whose readable state is settled at construction. The getters are inline
 * and return constants or members that no method of the class changes, while the requests are
 * defined in the source file and return a stream or throw. Results travel only through those
 * streams: a reply is not written back into the object, so reading a getter again after a request
 * shows nothing new. Events, the log-in hook and the log-in flag are members that live as long as
 * the object, and users attach to them through the accessors.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/rx/AsyncEvent.h"
#include "net/IApplicationApiService.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"
#include "platform/rx/ReactiveProperty.h"

namespace Tovak::Mock {

// The REST session of the test scenes: a player past the tutorial, never logged in, with no network. A few
// operations answer at once (an empty reply or one unit value while the stream is subscribed), five refuse
// at the call with NotSupportedException, and every other one gives a stream that never delivers. Its
// events are never raised; the log-in hook and the log-in flag can be used and never change.
class MockApplicationApiService final : public Net::IApplicationApiService {
public:
    static constexpr Core::ClassTag CallerClass{"MockApplicationApiService"};
    using Interfaces = Di::Interfaces<Net::IApplicationApiService>;

    // Returns the member itself, so subscribers share one event and the reference is good only
    // while this object lives. The same holds for the two events below.
    Core::Event<>& BaseClientConfigUpdated() override { return baseClientConfigUpdated_; }
    Core::Event<>& OnAPIAuthorized() override { return onApiAuthorized_; }
    // The event's arguments are references and not copies, so a handler that needs the data later
    // has to copy it.
    Core::Event<const Api::PlayerInventory&, const Api::PlayerUnlockables&>& InventoryUpdated() override {
        return inventoryUpdated_;
    }
    // Stays empty after LogIn has delivered its value, so it cannot tell a caller whether that
    // call succeeded.
    std::optional<Net::LogInMethod> LoggedInWith() const override { return std::nullopt; }
    // Null for the object's whole life, so a caller has to test the pointer before reading through
    // it. Waiting for BaseClientConfigUpdated does not bring a config either.
    std::shared_ptr<const Net::BaseClientConfig> BaseClientConfig() const override { return nullptr; }
    bool IsTutorialFinished() const override { return true; }
    // MockTutorialService reports checkpoint 0 and also says the tutorial is finished. Code that
    // asks both mocks gets the same answer from the flag, not from this number.
    int TutorialCheckpoint() const override { return 1; }
    // With true here and for the starter pack below, a check that makes its offer only while the
    // answer is false skips that offer.
    bool WasAppReviewed() const override { return true; }
    bool StarterPackPurchased() const override { return true; }
    // Handlers can be attached through the returned interface, but LogIn does not run them.
    Framework::IAsyncEvent<>& DoOnLogInSuccess() override { return doOnLogInSuccess_; }
    // Gives out a read-only view, so a subscriber can watch the flag but not set it. A reactive
    // property hands its current value to a new subscriber, who thus gets false once and then no
    // further value.
    Rx::ReadOnlyReactiveProperty<bool> IsLogInInProgress() const override { return isLogInInProgress_; }

    Rx::Observable<std::shared_ptr<google::protobuf::Message>> SendGuardedRequest(
        std::string path, std::shared_ptr<const google::protobuf::Message> body, Framework::HttpApiMethod method,
        const google::protobuf::Message& replyPrototype) override;
    // The static type of the reply is the protobuf base class, so a caller that wants a certain
    // message type has to cast.
    Rx::Observable<std::shared_ptr<google::protobuf::Message>> SendGuardedRequest(
        Framework::ApiRequest request) override;

    Rx::Observable<Rx::Unit> LogIn(std::optional<Net::LogInMethod> method, std::string referralCode) override;
    void LogOut() override;
    void ClearTokenData() override;
    // A constant that neither LogIn nor ClearTokenData affects, so a caller must handle the empty
    // case at all times.
    std::optional<std::string> Token() const override { return std::nullopt; }
    Rx::Observable<Rx::Unit> NotifyConnectionLostAndReload() override;
    Rx::Observable<Net::DeviceConfigData> FetchDeviceConfig() override;

    Net::ApiReply<Api::PlayerHostFollowsResponse> FetchHostFollowsList() override;
    Net::ApiReply<Api::FollowHostsResponse> FollowHost(const std::vector<std::string>& hostIds) override;
    Net::ApiReply<Api::FollowHostsResponse> UnfollowHost(const std::vector<std::string>& hostIds) override;
    // Throws while the call is being made, so a caller that composes streams does not finish
    // building its chain. FollowHost and UnfollowHost return a stream instead.
    Net::ApiReply<Api::FollowHostsResponse> UpdateHostFollowsList(const std::vector<std::string>& hostIds) override;
    Net::ApiReply<Api::CRMPopupsResponse> UpdateCrmPopupsData() override;
    Net::ApiReply<Api::CRMPopupsResponse> SendCrmPopupUserAction(const std::string& popupId,
                                                                 Api::CRMPopupUserAction action) override;
    Net::ApiReply<Api::ChainOfferClaimResponse> ClaimChainOffer(
        std::int32_t itemIndex, const std::string& popupId,
        const std::optional<std::string>& transactionId) override;
    Net::ApiReply<Api::ValidatePlayerNameResponse> ValidateName(const std::string& playerName) override;
    Net::ApiReply<Api::PlayerProfileResponse> UpdatePlayerProfile(const std::string& playerName,
                                                                  const std::string& profileImage,
                                                                  Api::ItemId profileFrame,
                                                                  std::int32_t unlockableFrameId,
                                                                  Api::ItemId chatNameplate,
                                                                  bool isPlayerNameChangeFlow,
                                                                  const std::string& gameId) override;
    Net::ApiReply<Api::PlayerInventoryResponse> UpdatePlayerInventory() override;
    Net::ApiReply<Api::GeneratePlayerNameResponse> GeneratePlayerName() override;
    Net::ApiReply<Api::RewardsListResponse> RewardsList() override;
    // The request stays the caller's property: the definition neither reads nor deletes it.
    Net::ApiReply<Api::CollectRewardsResponse> CollectReward(const std::string& rewardId,
                                                             const Api::CollectRewardsRequest* request) override;
    Net::ApiReply<Api::DeepLinkResponse> SendDeepLinkToServer(const std::string& deepLinkCode) override;
    Rx::Observable<Rx::Unit> RegisterPushNotifications(const std::string& pushToken) override;
    Rx::Observable<Rx::Unit> DisablePushNotifications() override;
    Rx::Observable<Rx::Unit> ConfirmPushNotification(const std::string& pushId) override;
    Net::ApiReply<Api::ApplyRewardForVideoResponse> ApplyRewardForVideo() override;
    Net::ApiReply<Api::EventsResponse> UpdateEventsData() override;
    Net::ApiReply<Api::EventsResponse> UpdateEventData(const std::string& eventId) override;
    Net::ApiReply<Api::SingleStageEventResponse> GetStageEventData(const std::string& eventId,
                                                                   std::int32_t stageIndex) override;
    // The reply carries no field, so only its arrival tells a caller that the request was
    // answered, not its contents.
    Net::ApiReply<Api::StartStreamResponse> StartStream(const std::string& gameId, bool force) override;
    Net::ApiReply<Api::StopStreamResponse> StopStream(const std::string& gameId) override;
    Net::ApiReply<Api::ApplyBoosterResponse> ApplyBooster(const std::string& roundId,
                                                          const Api::ApplyBoosterRequest& request) override;
    Net::ApiReply<Api::ApplyLuckyRocketResponse> LuckyBingoCall(const std::string& roundId,
                                                               const Api::ApplyLuckyRocketRequest& request) override;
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
    Net::ApiReply<Api::AddReferralLinkResponse> UpdateReferralLink(const Api::AddReferralLinkRequest& request) override;
    Net::ApiReply<Api::InviterInfoResponse> GetInviterInfo(const Api::InviterInfoRequest& request) override;
    Net::ApiReply<Api::FriendshipStatusResponse> GetFriendshipStatus(
        const Api::FriendshipStatusRequest& request) override;
    Net::ApiReply<Api::AssignInviterResponse> SetInviterInfo(const Api::AssignInviterRequest& request) override;
    // The stream carries a plain string and not a protobuf reply, hence the different return type.
    Rx::Observable<std::string> SendAnalyticsEvent(const std::string& json) override;
    Net::ApiReply<Api::PlayerInventoryResponse> UpdatePlayerInventoryV2(bool includeUnlockables) override;
    Net::ApiReply<Api::EventsStatusResponse> GetEventsStatus() override;
    Net::ApiReply<Api::PullTabEventResponse> GetPullTabEventConfig() override;
    Net::ApiReply<Api::PullTabCardPurchaseResponse> SendPullTabPurchaseRequest(
        const Api::PullTabCardPurchaseRequest& request) override;
    Net::ApiReply<Api::PullTabRowRevealResponse> SendPullTabRevealRequest(
        const Api::PullTabRowRevealRequest& request) override;

private:
    // The three events have to be members because their accessors return references, which would
    // dangle if they pointed at locals.
    Core::Event<> baseClientConfigUpdated_;
    Core::Event<> onApiAuthorized_;
    Core::Event<const Api::PlayerInventory&, const Api::PlayerUnlockables&> inventoryUpdated_;
    // The concrete type behind the IAsyncEvent interface that the accessor returns.
    Framework::AsyncEvent<> doOnLogInSuccess_;
    // Starts false and is not written by LogIn, so a busy indicator bound to it stays off even
    // while a log-in stream is subscribed.
    Rx::ReactiveProperty<bool> isLogInInProgress_{false};
};

}  // namespace Tovak::Mock
