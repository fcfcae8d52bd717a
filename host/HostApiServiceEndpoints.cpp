#include <stdexcept>
#include <string>

#include "host/HostApiService.h"
#include "protocol/api/AddReferralLinkRequest.pb.h"
#include "protocol/api/AddReferralLinkResponse.pb.h"
#include "protocol/api/ApplyBoosterRequest.pb.h"
#include "protocol/api/ApplyBoosterResponse.pb.h"
#include "protocol/api/ApplyLuckyRocketRequest.pb.h"
#include "protocol/api/ApplyLuckyRocketResponse.pb.h"
#include "protocol/api/ApplyReferralCodeResponse.pb.h"
#include "protocol/api/ApplyRewardForVideoResponse.pb.h"
#include "protocol/api/AssignInviterRequest.pb.h"
#include "protocol/api/AssignInviterResponse.pb.h"
#include "protocol/api/BankruptcyProtectionInfoResponse.pb.h"
#include "protocol/api/CRMPopupsResponse.pb.h"
#include "protocol/api/ChainOfferClaimResponse.pb.h"
#include "protocol/api/CollectRewardsRequest.pb.h"
#include "protocol/api/CollectRewardsResponse.pb.h"
#include "protocol/api/DailyBonusResponse.pb.h"
#include "protocol/api/DeepLinkResponse.pb.h"
#include "protocol/api/EventsResponse.pb.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/api/FollowHostsResponse.pb.h"
#include "protocol/api/FriendsLeaderboardResponse.pb.h"
#include "protocol/api/FriendshipStatusRequest.pb.h"
#include "protocol/api/FriendshipStatusResponse.pb.h"
#include "protocol/api/GeneratePlayerNameResponse.pb.h"
#include "protocol/api/InviterInfoRequest.pb.h"
#include "protocol/api/InviterInfoResponse.pb.h"
#include "protocol/api/LeaderboardInfoResponse.pb.h"
#include "protocol/api/LeaderboardResponse.pb.h"
#include "protocol/api/PlayerHostFollowsResponse.pb.h"
#include "protocol/api/PlayerInventoryResponse.pb.h"
#include "protocol/api/PlayerProfileResponse.pb.h"
#include "protocol/api/PullTabCardPurchaseRequest.pb.h"
#include "protocol/api/PullTabCardPurchaseResponse.pb.h"
#include "protocol/api/PullTabEventResponse.pb.h"
#include "protocol/api/PullTabRowRevealRequest.pb.h"
#include "protocol/api/PullTabRowRevealResponse.pb.h"
#include "protocol/api/ReadPlayerMessageResponse.pb.h"
#include "protocol/api/ReferralTrackResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/api/SendFreeGiftResponse.pb.h"
#include "protocol/api/SingleStageEventResponse.pb.h"
#include "protocol/api/StartStreamResponse.pb.h"
#include "protocol/api/StopStreamResponse.pb.h"
#include "protocol/api/SystemStateResponse.pb.h"
#include "protocol/api/UnreadPlayerMessagesResponse.pb.h"
#include "protocol/api/UpdateFriendshipStatusResponse.pb.h"
#include "protocol/api/ValidatePlayerNameResponse.pb.h"

// The members of the session that the host application never calls.
namespace Tovak::HostApplication {

namespace {

std::logic_error NotImplemented(const char* member) {
    return std::logic_error(std::string(member) + " is not implemented in the host application");
}

}  // namespace

void HostApiService::LogOut() {
    throw NotImplemented("LogOut");
}

void HostApiService::ClearTokenData() {
    throw NotImplemented("ClearTokenData");
}

Net::ApiReply<Api::PlayerHostFollowsResponse> HostApiService::FetchHostFollowsList() {
    return Rx::Observable<>::Never<std::shared_ptr<Api::PlayerHostFollowsResponse>>();
}

Net::ApiReply<Api::FollowHostsResponse> HostApiService::FollowHost(const std::vector<std::string>&) {
    return Rx::Observable<>::Never<std::shared_ptr<Api::FollowHostsResponse>>();
}

Net::ApiReply<Api::FollowHostsResponse> HostApiService::UnfollowHost(const std::vector<std::string>&) {
    return Rx::Observable<>::Never<std::shared_ptr<Api::FollowHostsResponse>>();
}

Net::ApiReply<Api::FollowHostsResponse> HostApiService::UpdateHostFollowsList(
    const std::vector<std::string>&) {
    return Rx::Observable<>::Never<std::shared_ptr<Api::FollowHostsResponse>>();
}

Net::ApiReply<Api::CRMPopupsResponse> HostApiService::UpdateCrmPopupsData() {
    return Rx::Observable<>::Never<std::shared_ptr<Api::CRMPopupsResponse>>();
}

Net::ApiReply<Api::CRMPopupsResponse> HostApiService::SendCrmPopupUserAction(const std::string&,
                                                                             Api::CRMPopupUserAction) {
    throw NotImplemented("SendCrmPopupUserAction");
}

Net::ApiReply<Api::ChainOfferClaimResponse> HostApiService::ClaimChainOffer(
    std::int32_t, const std::string&, const std::optional<std::string>&) {
    throw NotImplemented("ClaimChainOffer");
}

Net::ApiReply<Api::ValidatePlayerNameResponse> HostApiService::ValidateName(const std::string&) {
    return Rx::Observable<>::Never<std::shared_ptr<Api::ValidatePlayerNameResponse>>();
}

Net::ApiReply<Api::PlayerProfileResponse> HostApiService::UpdatePlayerProfile(const std::string&,
                                                                              const std::string&, Api::ItemId,
                                                                              std::int32_t, Api::ItemId, bool,
                                                                              const std::string&) {
    throw NotImplemented("UpdatePlayerProfile");
}

Net::ApiReply<Api::PlayerInventoryResponse> HostApiService::UpdatePlayerInventory() {
    throw NotImplemented("UpdatePlayerInventory");
}

Net::ApiReply<Api::GeneratePlayerNameResponse> HostApiService::GeneratePlayerName() {
    throw NotImplemented("GeneratePlayerName");
}

Net::ApiReply<Api::RewardsListResponse> HostApiService::RewardsList() {
    return Rx::Observable<>::Never<std::shared_ptr<Api::RewardsListResponse>>();
}

Net::ApiReply<Api::CollectRewardsResponse> HostApiService::CollectReward(const std::string&,
                                                                         const Api::CollectRewardsRequest*) {
    return Rx::Observable<>::Never<std::shared_ptr<Api::CollectRewardsResponse>>();
}

Net::ApiReply<Api::DeepLinkResponse> HostApiService::SendDeepLinkToServer(const std::string&) {
    return Rx::Observable<>::Never<std::shared_ptr<Api::DeepLinkResponse>>();
}

Rx::Observable<Rx::Unit> HostApiService::RegisterPushNotifications(const std::string&) {
    return Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Rx::Unit> HostApiService::DisablePushNotifications() {
    return Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Rx::Unit> HostApiService::ConfirmPushNotification(const std::string&) {
    return Rx::Observable<>::ReturnUnit();
}

Net::ApiReply<Api::ApplyRewardForVideoResponse> HostApiService::ApplyRewardForVideo() {
    throw NotImplemented("ApplyRewardForVideo");
}

Net::ApiReply<Api::EventsResponse> HostApiService::UpdateEventsData() {
    return Rx::Observable<>::Never<std::shared_ptr<Api::EventsResponse>>();
}

Net::ApiReply<Api::EventsResponse> HostApiService::UpdateEventData(const std::string&) {
    return Rx::Observable<>::Never<std::shared_ptr<Api::EventsResponse>>();
}

Net::ApiReply<Api::SingleStageEventResponse> HostApiService::GetStageEventData(const std::string&,
                                                                               std::int32_t) {
    return Rx::Observable<>::Never<std::shared_ptr<Api::SingleStageEventResponse>>();
}

Net::ApiReply<Api::StartStreamResponse> HostApiService::StartStream(const std::string&, bool) {
    return Rx::Observable<>::Never<std::shared_ptr<Api::StartStreamResponse>>();
}

Net::ApiReply<Api::StopStreamResponse> HostApiService::StopStream(const std::string&) {
    return Rx::Observable<>::Never<std::shared_ptr<Api::StopStreamResponse>>();
}

Net::ApiReply<Api::ApplyBoosterResponse> HostApiService::ApplyBooster(const std::string&,
                                                                      const Api::ApplyBoosterRequest&) {
    return Rx::Observable<>::Never<std::shared_ptr<Api::ApplyBoosterResponse>>();
}

Net::ApiReply<Api::ApplyLuckyRocketResponse> HostApiService::LuckyBingoCall(
    const std::string&, const Api::ApplyLuckyRocketRequest&) {
    return Rx::Observable<>::Never<std::shared_ptr<Api::ApplyLuckyRocketResponse>>();
}

Net::ApiReply<Api::UnreadPlayerMessagesResponse> HostApiService::GetUnreadPlayerMessages() {
    return Rx::Observable<>::Never<std::shared_ptr<Api::UnreadPlayerMessagesResponse>>();
}

Net::ApiReply<Api::ReadPlayerMessageResponse> HostApiService::ReadDirectMessage(const std::string&) {
    return Rx::Observable<>::Never<std::shared_ptr<Api::ReadPlayerMessageResponse>>();
}

Net::ApiReply<Api::LeaderboardResponse> HostApiService::GetLeaderboard(Api::LeaderboardLeagueType) {
    return Rx::Observable<>::Never<std::shared_ptr<Api::LeaderboardResponse>>();
}

Net::ApiReply<Api::LeaderboardInfoResponse> HostApiService::UpdateLeaderboardInfo() {
    return Rx::Observable<>::Never<std::shared_ptr<Api::LeaderboardInfoResponse>>();
}

Net::ApiReply<Api::ApplyReferralCodeResponse> HostApiService::ApplyReferralCode(const std::string&) {
    return Rx::Observable<>::Never<std::shared_ptr<Api::ApplyReferralCodeResponse>>();
}

Net::ApiReply<Api::SystemStateResponse> HostApiService::FetchAppConfig() {
    return Rx::Observable<>::Return(std::make_shared<Api::SystemStateResponse>());
}

Net::ApiReply<Api::DailyBonusResponse> HostApiService::GetDailyBonusInfo() {
    throw NotImplemented("GetDailyBonusInfo");
}

Net::ApiReply<Api::DailyBonusResponse> HostApiService::CollectDailyBonus() {
    throw NotImplemented("CollectDailyBonus");
}

Net::ApiReply<Api::BankruptcyProtectionInfoResponse> HostApiService::GetBankruptcyBonusInfo() {
    throw NotImplemented("GetBankruptcyBonusInfo");
}

Net::ApiReply<Api::BankruptcyProtectionInfoResponse> HostApiService::CollectBankruptcyBonus() {
    throw NotImplemented("CollectBankruptcyBonus");
}

Net::ApiReply<Api::SendFreeGiftResponse> HostApiService::SendFreeGift(Api::ItemId) {
    throw NotImplemented("SendFreeGift");
}

Net::ApiReply<Api::ReferralTrackResponse> HostApiService::GetReferralTrack() {
    return Rx::Observable<>::Never<std::shared_ptr<Api::ReferralTrackResponse>>();
}

Net::ApiReply<Api::FriendsLeaderboardResponse> HostApiService::GetFriendsLeaderboard(std::int32_t,
                                                                                     std::int32_t) {
    return Rx::Observable<>::Never<std::shared_ptr<Api::FriendsLeaderboardResponse>>();
}

Net::ApiReply<Api::UpdateFriendshipStatusResponse> HostApiService::UpdateFriendshipStatus(
    const std::string&, Api::FriendshipOperation) {
    return Rx::Observable<>::Never<std::shared_ptr<Api::UpdateFriendshipStatusResponse>>();
}

Net::ApiReply<Api::AddReferralLinkResponse> HostApiService::UpdateReferralLink(
    const Api::AddReferralLinkRequest&) {
    return Rx::Observable<>::Never<std::shared_ptr<Api::AddReferralLinkResponse>>();
}

Net::ApiReply<Api::InviterInfoResponse> HostApiService::GetInviterInfo(const Api::InviterInfoRequest&) {
    return Rx::Observable<>::Never<std::shared_ptr<Api::InviterInfoResponse>>();
}

Net::ApiReply<Api::FriendshipStatusResponse> HostApiService::GetFriendshipStatus(
    const Api::FriendshipStatusRequest&) {
    return Rx::Observable<>::Never<std::shared_ptr<Api::FriendshipStatusResponse>>();
}

Net::ApiReply<Api::AssignInviterResponse> HostApiService::SetInviterInfo(const Api::AssignInviterRequest&) {
    throw NotImplemented("SetInviterInfo");
}

Rx::Observable<std::string> HostApiService::SendAnalyticsEvent(const std::string&) {
    return Rx::Observable<>::Never<std::string>();
}

Net::ApiReply<Api::PlayerInventoryResponse> HostApiService::UpdatePlayerInventoryV2(bool) {
    throw NotImplemented("UpdatePlayerInventoryV2");
}

Net::ApiReply<Api::EventsStatusResponse> HostApiService::GetEventsStatus() {
    return Rx::Observable<>::Never<std::shared_ptr<Api::EventsStatusResponse>>();
}

Net::ApiReply<Api::PullTabEventResponse> HostApiService::GetPullTabEventConfig() {
    return Rx::Observable<>::Never<std::shared_ptr<Api::PullTabEventResponse>>();
}

Net::ApiReply<Api::PullTabCardPurchaseResponse> HostApiService::SendPullTabPurchaseRequest(
    const Api::PullTabCardPurchaseRequest&) {
    return Rx::Observable<>::Never<std::shared_ptr<Api::PullTabCardPurchaseResponse>>();
}

Net::ApiReply<Api::PullTabRowRevealResponse> HostApiService::SendPullTabRevealRequest(
    const Api::PullTabRowRevealRequest&) {
    return Rx::Observable<>::Never<std::shared_ptr<Api::PullTabRowRevealResponse>>();
}

}  // namespace Tovak::HostApplication
