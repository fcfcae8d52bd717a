#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/ApiReply.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
enum CRMPopupUserAction : int;
enum FriendshipOperation : int;
enum ItemId : int;
enum LeaderboardLeagueType : int;
class AddReferralLinkRequest;
class AddReferralLinkResponse;
class ApplyBoosterRequest;
class ApplyBoosterResponse;
class ApplyLuckyRocketRequest;
class ApplyLuckyRocketResponse;
class ApplyReferralCodeResponse;
class ApplyRewardForVideoResponse;
class AssignInviterRequest;
class AssignInviterResponse;
class BankruptcyProtectionInfoResponse;
class ChainOfferClaimResponse;
class CollectRewardsRequest;
class CollectRewardsResponse;
class CRMPopupsResponse;
class DailyBonusResponse;
class DeepLinkResponse;
class EventsResponse;
class EventsStatusResponse;
class FollowHostsResponse;
class FriendshipStatusRequest;
class FriendshipStatusResponse;
class FriendsLeaderboardResponse;
class GeneratePlayerNameResponse;
class InviterInfoRequest;
class InviterInfoResponse;
class LeaderboardInfoResponse;
class LeaderboardResponse;
class PlayerHostFollowsResponse;
class PlayerInventoryResponse;
class PlayerProfileResponse;
class PullTabCardPurchaseRequest;
class PullTabCardPurchaseResponse;
class PullTabEventResponse;
class PullTabRowRevealRequest;
class PullTabRowRevealResponse;
class ReadPlayerMessageResponse;
class ReferralTrackResponse;
class RewardsListResponse;
class SendFreeGiftResponse;
class SingleStageEventResponse;
class StartStreamResponse;
class StopStreamResponse;
class SystemStateResponse;
class UnreadPlayerMessagesResponse;
class UpdateFriendshipStatusResponse;
class ValidatePlayerNameResponse;
}  // namespace Tovak::Api

namespace Tovak::Net {

// The session's endpoints beside the feature faces: one method per REST endpoint, each returning the stream
// of its reply. A text that becomes a segment of the path (an id, a code) is percent-encoded as one segment;
// an empty one fails the call with std::invalid_argument naming the argument, and nothing is sent. Main
// thread only.
class IApplicationApiEndpoints {
public:
    virtual ~IApplicationApiEndpoints() = default;

    virtual ApiReply<Api::PlayerHostFollowsResponse> FetchHostFollowsList() = 0;
    // Both carry the game id of the room the application is in, or none.
    virtual ApiReply<Api::FollowHostsResponse> FollowHost(const std::vector<std::string>& hostIds) = 0;
    virtual ApiReply<Api::FollowHostsResponse> UnfollowHost(const std::vector<std::string>& hostIds) = 0;
    // No endpoint: fails at once with a not-implemented error.
    virtual ApiReply<Api::FollowHostsResponse> UpdateHostFollowsList(
        const std::vector<std::string>& hostIds) = 0;
    virtual ApiReply<Api::CRMPopupsResponse> UpdateCrmPopupsData() = 0;
    virtual ApiReply<Api::CRMPopupsResponse> SendCrmPopupUserAction(const std::string& popupId,
                                                                    Api::CRMPopupUserAction action) = 0;
    virtual ApiReply<Api::ChainOfferClaimResponse> ClaimChainOffer(
        std::int32_t itemIndex, const std::string& popupId,
        const std::optional<std::string>& transactionId) = 0;
    virtual ApiReply<Api::ValidatePlayerNameResponse> ValidateName(const std::string& playerName) = 0;
    virtual ApiReply<Api::PlayerProfileResponse> UpdatePlayerProfile(
        const std::string& playerName, const std::string& profileImage, Api::ItemId profileFrame,
        std::int32_t unlockableFrameId, Api::ItemId chatNameplate, bool isPlayerNameChangeFlow,
        const std::string& gameId) = 0;
    virtual ApiReply<Api::PlayerInventoryResponse> UpdatePlayerInventory() = 0;
    virtual ApiReply<Api::GeneratePlayerNameResponse> GeneratePlayerName() = 0;
    virtual ApiReply<Api::RewardsListResponse> RewardsList() = 0;
    // A reward the server reports as already collected gives an empty reply.
    virtual ApiReply<Api::CollectRewardsResponse> CollectReward(
        const std::string& rewardId, const Api::CollectRewardsRequest* request) = 0;
    virtual ApiReply<Api::DeepLinkResponse> SendDeepLinkToServer(const std::string& deepLinkCode) = 0;
    virtual Rx::Observable<Rx::Unit> RegisterPushNotifications(const std::string& pushToken) = 0;
    // Completes empty when logged out.
    virtual Rx::Observable<Rx::Unit> DisablePushNotifications() = 0;
    virtual Rx::Observable<Rx::Unit> ConfirmPushNotification(const std::string& pushId) = 0;
    // Sets the player service's rewarded videos left before the caller gets the reply.
    virtual ApiReply<Api::ApplyRewardForVideoResponse> ApplyRewardForVideo() = 0;
    virtual ApiReply<Api::EventsResponse> UpdateEventsData() = 0;
    virtual ApiReply<Api::EventsResponse> UpdateEventData(const std::string& eventId) = 0;
    virtual ApiReply<Api::SingleStageEventResponse> GetStageEventData(const std::string& eventId,
                                                                      std::int32_t stageIndex) = 0;
    virtual ApiReply<Api::StartStreamResponse> StartStream(const std::string& gameId, bool force) = 0;
    virtual ApiReply<Api::StopStreamResponse> StopStream(const std::string& gameId) = 0;
    // Both are tried up to three times in all, at once, while nothing can have been applied (a 4xx reply, a
    // failure to connect); a failure after the request may have reached the server ends the call.
    virtual ApiReply<Api::ApplyBoosterResponse> ApplyBooster(const std::string& roundId,
                                                             const Api::ApplyBoosterRequest& request) = 0;
    virtual ApiReply<Api::ApplyLuckyRocketResponse> LuckyBingoCall(
        const std::string& roundId, const Api::ApplyLuckyRocketRequest& request) = 0;
    // A failure is logged and the call completes empty.
    virtual ApiReply<Api::UnreadPlayerMessagesResponse> GetUnreadPlayerMessages() = 0;
    // Tried up to three times in all on any failure; then logged, and the call completes empty.
    virtual ApiReply<Api::ReadPlayerMessageResponse> ReadDirectMessage(const std::string& messageId) = 0;
    virtual ApiReply<Api::LeaderboardResponse> GetLeaderboard(Api::LeaderboardLeagueType league) = 0;
    virtual ApiReply<Api::LeaderboardInfoResponse> UpdateLeaderboardInfo() = 0;
    virtual ApiReply<Api::ApplyReferralCodeResponse> ApplyReferralCode(const std::string& code) = 0;
    virtual ApiReply<Api::SystemStateResponse> FetchAppConfig() = 0;
    virtual ApiReply<Api::DailyBonusResponse> GetDailyBonusInfo() = 0;
    virtual ApiReply<Api::DailyBonusResponse> CollectDailyBonus() = 0;
    virtual ApiReply<Api::BankruptcyProtectionInfoResponse> GetBankruptcyBonusInfo() = 0;
    virtual ApiReply<Api::BankruptcyProtectionInfoResponse> CollectBankruptcyBonus() = 0;
    // No agreed path: fails at once with a not-implemented error.
    virtual ApiReply<Api::SendFreeGiftResponse> SendFreeGift(Api::ItemId giftId) = 0;
    virtual ApiReply<Api::ReferralTrackResponse> GetReferralTrack() = 0;
    virtual ApiReply<Api::FriendsLeaderboardResponse> GetFriendsLeaderboard(std::int32_t startPosition,
                                                                            std::int32_t endPosition) = 0;
    virtual ApiReply<Api::UpdateFriendshipStatusResponse> UpdateFriendshipStatus(
        const std::string& playerId, Api::FriendshipOperation operation) = 0;
    virtual ApiReply<Api::AddReferralLinkResponse> UpdateReferralLink(
        const Api::AddReferralLinkRequest& request) = 0;
    // A GET that carries the request as its body.
    virtual ApiReply<Api::InviterInfoResponse> GetInviterInfo(const Api::InviterInfoRequest& request) = 0;
    virtual ApiReply<Api::FriendshipStatusResponse> GetFriendshipStatus(
        const Api::FriendshipStatusRequest& request) = 0;
    virtual ApiReply<Api::AssignInviterResponse> SetInviterInfo(const Api::AssignInviterRequest& request) = 0;
    // Posts the JSON text to the analytics endpoint, resolved when called; emits the reply's text.
    virtual Rx::Observable<std::string> SendAnalyticsEvent(const std::string& json) = 0;
    virtual ApiReply<Api::PlayerInventoryResponse> UpdatePlayerInventoryV2(bool includeUnlockables) = 0;
    virtual ApiReply<Api::EventsStatusResponse> GetEventsStatus() = 0;
    virtual ApiReply<Api::PullTabEventResponse> GetPullTabEventConfig() = 0;
    // Spends: never sent again after it may have reached the server.
    virtual ApiReply<Api::PullTabCardPurchaseResponse> SendPullTabPurchaseRequest(
        const Api::PullTabCardPurchaseRequest& request) = 0;
    virtual ApiReply<Api::PullTabRowRevealResponse> SendPullTabRevealRequest(
        const Api::PullTabRowRevealRequest& request) = 0;
};

}  // namespace Tovak::Net
