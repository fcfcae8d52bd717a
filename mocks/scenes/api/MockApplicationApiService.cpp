/*
 * Answers the application API without a network. An operation that returns a stream has one of
 * four outcomes: silence, a default-built value, a unit value, or an exception thrown before a
 * stream exists. The two helpers build the first two for protobuf replies, and the methods differ
 * mainly in which outcome they pick. Arguments are unnamed and unread, so no input changes an
 * outcome. No method writes a member or raises an event, so calls can come in any order and leave
 * the object as it was.
 */
#include "mocks/scenes/api/MockApplicationApiService.h"

#include "framework/logging/Log.h"
#include "mocks/NotSupportedException.h"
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

namespace Tovak::Mock {

namespace {

// A reply that never comes: safe to subscribe, never delivers, never ends.
template <class TReply>
Net::ApiReply<TReply> NoReply() {
    // The element type is spelled out because Never has no value to deduce it from. Code that
    // continues on a value, an error or completion does not run, so a loading state cleared there
    // stays set until the subscriber gives up by itself.
    return Rx::Observable<>::Never<std::shared_ptr<TReply>>();
}

// A new empty reply, delivered while the stream is subscribed.
template <class TReply>
Net::ApiReply<TReply> EmptyReply() {
    // Defer runs the lambda once per subscription, so two subscribers to one returned stream get
    // two separate messages, and a change made to one is not seen through the other. Without it,
    // one message would be made at the call and shared by them.
    return Rx::Observable<>::Defer([] { return Rx::Observable<>::Return(std::make_shared<TReply>()); });
}

}  // namespace

// The reply prototype is not needed, because no message of its type is ever built. The path and
// the shared pointer to the body are taken by value and released on return.
Rx::Observable<std::shared_ptr<google::protobuf::Message>> MockApplicationApiService::SendGuardedRequest(
    std::string, std::shared_ptr<const google::protobuf::Message>, Framework::HttpApiMethod,
    const google::protobuf::Message&) {
    return NoReply<google::protobuf::Message>();
}

// Same outcome as the overload with separate arguments, so a caller can switch between the two
// forms without a difference here.
Rx::Observable<std::shared_ptr<google::protobuf::Message>> MockApplicationApiService::SendGuardedRequest(
    Framework::ApiRequest) {
    return NoReply<google::protobuf::Message>();
}

// Delivers its value without a log-in taking place: LoggedInWith and Token still give nullopt, and
// neither the authorised event nor the success hook fires. A caller that continues on this value
// moves on, while one that waits for the event or the hook does not. A missing method is accepted.
Rx::Observable<Rx::Unit> MockApplicationApiService::LogIn(std::optional<Net::LogInMethod>, std::string) {
    return Rx::Observable<>::ReturnUnit();
}

// No session is held, so there is nothing to end, and subscribers get no signal of a log-out.
void MockApplicationApiService::LogOut() {
    Framework::Log::WhoCalledMe();
}

// Token gives nullopt both before and after this call.
void MockApplicationApiService::ClearTokenData() {
    Framework::Log::WhoCalledMe();
}

// No reload follows, and steps chained after this stream do not run.
Rx::Observable<Rx::Unit> MockApplicationApiService::NotifyConnectionLostAndReload() {
    return Rx::Observable<>::Never<Rx::Unit>();
}

// The config is delivered by value and not through a shared pointer, so EmptyReply does not fit;
// the Defer pattern is repeated to build a new config for each subscription.
Rx::Observable<Net::DeviceConfigData> MockApplicationApiService::FetchDeviceConfig() {
    return Rx::Observable<>::Defer([] { return Rx::Observable<>::Return(Net::DeviceConfigData{}); });
}

Net::ApiReply<Api::PlayerHostFollowsResponse> MockApplicationApiService::FetchHostFollowsList() {
    return NoReply<Api::PlayerHostFollowsResponse>();
}

// An empty list and repeated ids give the same silent stream, and no follow is recorded.
Net::ApiReply<Api::FollowHostsResponse> MockApplicationApiService::FollowHost(const std::vector<std::string>&) {
    return NoReply<Api::FollowHostsResponse>();
}

Net::ApiReply<Api::FollowHostsResponse> MockApplicationApiService::UnfollowHost(const std::vector<std::string>&) {
    return NoReply<Api::FollowHostsResponse>();
}

// The exception leaves the call itself, so an error handler given to a subscription does not see
// it; a catch around the call does. Its text is the name passed here plus a fixed ending:
// "MockApplicationApiService.UpdateHostFollowsList is not supported by the mock services".
Net::ApiReply<Api::FollowHostsResponse> MockApplicationApiService::UpdateHostFollowsList(
    const std::vector<std::string>&) {
    throw NotSupportedException("MockApplicationApiService.UpdateHostFollowsList");
}

Net::ApiReply<Api::CRMPopupsResponse> MockApplicationApiService::UpdateCrmPopupsData() {
    return NoReply<Api::CRMPopupsResponse>();
}

Net::ApiReply<Api::CRMPopupsResponse> MockApplicationApiService::SendCrmPopupUserAction(const std::string&,
                                                                                       Api::CRMPopupUserAction) {
    return NoReply<Api::CRMPopupsResponse>();
}

// The index is not checked against a range, and a missing transaction id is accepted.
Net::ApiReply<Api::ChainOfferClaimResponse> MockApplicationApiService::ClaimChainOffer(
    std::int32_t, const std::string&, const std::optional<std::string>&) {
    return NoReply<Api::ChainOfferClaimResponse>();
}

// Gives neither a good nor a bad verdict, so a form that waits for one before its next step stays
// where it is.
Net::ApiReply<Api::ValidatePlayerNameResponse> MockApplicationApiService::ValidateName(const std::string&) {
    return NoReply<Api::ValidatePlayerNameResponse>();
}

Net::ApiReply<Api::PlayerProfileResponse> MockApplicationApiService::UpdatePlayerProfile(
    const std::string&, const std::string&, Api::ItemId, std::int32_t, Api::ItemId, bool, const std::string&) {
    return NoReply<Api::PlayerProfileResponse>();
}

// InventoryUpdated is not raised either, so neither the stream nor the event brings an inventory.
// UpdatePlayerInventoryV2 throws instead, so swapping one for the other changes what the caller
// must handle.
Net::ApiReply<Api::PlayerInventoryResponse> MockApplicationApiService::UpdatePlayerInventory() {
    return NoReply<Api::PlayerInventoryResponse>();
}

// Throws at the call, whereas ValidateName returns a silent stream; a naming flow that uses both
// meets both outcomes.
Net::ApiReply<Api::GeneratePlayerNameResponse> MockApplicationApiService::GeneratePlayerName() {
    throw NotSupportedException("MockApplicationApiService.GeneratePlayerName");
}

Net::ApiReply<Api::RewardsListResponse> MockApplicationApiService::RewardsList() {
    return NoReply<Api::RewardsListResponse>();
}

// The request pointer is not dereferenced, so null is accepted here.
Net::ApiReply<Api::CollectRewardsResponse> MockApplicationApiService::CollectReward(const std::string&,
                                                                                   const Api::CollectRewardsRequest*) {
    return NoReply<Api::CollectRewardsResponse>();
}

Net::ApiReply<Api::DeepLinkResponse> MockApplicationApiService::SendDeepLinkToServer(const std::string&) {
    return NoReply<Api::DeepLinkResponse>();
}

// Completes although nothing is registered. The other two push operations do the same, so a chain
// made of the three runs to its end.
Rx::Observable<Rx::Unit> MockApplicationApiService::RegisterPushNotifications(const std::string&) {
    return Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Rx::Unit> MockApplicationApiService::DisablePushNotifications() {
    return Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Rx::Unit> MockApplicationApiService::ConfirmPushNotification(const std::string&) {
    return Rx::Observable<>::ReturnUnit();
}

Net::ApiReply<Api::ApplyRewardForVideoResponse> MockApplicationApiService::ApplyRewardForVideo() {
    return NoReply<Api::ApplyRewardForVideoResponse>();
}

Net::ApiReply<Api::EventsResponse> MockApplicationApiService::UpdateEventsData() {
    return NoReply<Api::EventsResponse>();
}

Net::ApiReply<Api::EventsResponse> MockApplicationApiService::UpdateEventData(const std::string&) {
    return NoReply<Api::EventsResponse>();
}

// The id and index do not shape the reply: index 0 and index 99 both give a message with no field
// set. UpdateEventsData and UpdateEventData stay silent instead.
Net::ApiReply<Api::SingleStageEventResponse> MockApplicationApiService::GetStageEventData(const std::string&,
                                                                                         std::int32_t) {
    return EmptyReply<Api::SingleStageEventResponse>();
}

// Start and stop both deliver, so steps chained on either reply go on. No record of a stream is
// kept: a second start, or a stop without a start, answers in the same way.
Net::ApiReply<Api::StartStreamResponse> MockApplicationApiService::StartStream(const std::string&, bool) {
    return EmptyReply<Api::StartStreamResponse>();
}

Net::ApiReply<Api::StopStreamResponse> MockApplicationApiService::StopStream(const std::string&) {
    return EmptyReply<Api::StopStreamResponse>();
}

// The request is only borrowed and the returned stream does not capture it, so the caller may
// destroy it once the call returns.
Net::ApiReply<Api::ApplyBoosterResponse> MockApplicationApiService::ApplyBooster(const std::string&,
                                                                                const Api::ApplyBoosterRequest&) {
    return NoReply<Api::ApplyBoosterResponse>();
}

Net::ApiReply<Api::ApplyLuckyRocketResponse> MockApplicationApiService::LuckyBingoCall(
    const std::string&, const Api::ApplyLuckyRocketRequest&) {
    return NoReply<Api::ApplyLuckyRocketResponse>();
}

Net::ApiReply<Api::UnreadPlayerMessagesResponse> MockApplicationApiService::GetUnreadPlayerMessages() {
    return NoReply<Api::UnreadPlayerMessagesResponse>();
}

// GetUnreadPlayerMessages never delivers a list, so a caller that takes its message ids from that
// reply does not get as far as this exception.
Net::ApiReply<Api::ReadPlayerMessageResponse> MockApplicationApiService::ReadDirectMessage(const std::string&) {
    throw NotSupportedException("MockApplicationApiService.ReadDirectMessage");
}

Net::ApiReply<Api::LeaderboardResponse> MockApplicationApiService::GetLeaderboard(Api::LeaderboardLeagueType) {
    return NoReply<Api::LeaderboardResponse>();
}

Net::ApiReply<Api::LeaderboardInfoResponse> MockApplicationApiService::UpdateLeaderboardInfo() {
    return NoReply<Api::LeaderboardInfoResponse>();
}

Net::ApiReply<Api::ApplyReferralCodeResponse> MockApplicationApiService::ApplyReferralCode(const std::string&) {
    return NoReply<Api::ApplyReferralCodeResponse>();
}

// Delivers where the queries around it stay silent, so a step that waits for the config can go on,
// but it must cope with a message that has no field set.
Net::ApiReply<Api::SystemStateResponse> MockApplicationApiService::FetchAppConfig() {
    return EmptyReply<Api::SystemStateResponse>();
}

Net::ApiReply<Api::DailyBonusResponse> MockApplicationApiService::GetDailyBonusInfo() {
    return NoReply<Api::DailyBonusResponse>();
}

// No bonus is granted and no claim is remembered, so a repeated call acts like the first.
Net::ApiReply<Api::DailyBonusResponse> MockApplicationApiService::CollectDailyBonus() {
    return NoReply<Api::DailyBonusResponse>();
}

Net::ApiReply<Api::BankruptcyProtectionInfoResponse> MockApplicationApiService::GetBankruptcyBonusInfo() {
    return NoReply<Api::BankruptcyProtectionInfoResponse>();
}

Net::ApiReply<Api::BankruptcyProtectionInfoResponse> MockApplicationApiService::CollectBankruptcyBonus() {
    return NoReply<Api::BankruptcyProtectionInfoResponse>();
}

Net::ApiReply<Api::SendFreeGiftResponse> MockApplicationApiService::SendFreeGift(Api::ItemId) {
    return NoReply<Api::SendFreeGiftResponse>();
}

Net::ApiReply<Api::ReferralTrackResponse> MockApplicationApiService::GetReferralTrack() {
    return NoReply<Api::ReferralTrackResponse>();
}

// The positions are not compared or checked: a start of 10 with an end of 5 gives the same silent
// stream as 5 and 10.
Net::ApiReply<Api::FriendsLeaderboardResponse> MockApplicationApiService::GetFriendsLeaderboard(std::int32_t,
                                                                                               std::int32_t) {
    return NoReply<Api::FriendsLeaderboardResponse>();
}

Net::ApiReply<Api::UpdateFriendshipStatusResponse> MockApplicationApiService::UpdateFriendshipStatus(
    const std::string&, Api::FriendshipOperation) {
    return NoReply<Api::UpdateFriendshipStatusResponse>();
}

Net::ApiReply<Api::AddReferralLinkResponse> MockApplicationApiService::UpdateReferralLink(
    const Api::AddReferralLinkRequest&) {
    return NoReply<Api::AddReferralLinkResponse>();
}

Net::ApiReply<Api::InviterInfoResponse> MockApplicationApiService::GetInviterInfo(const Api::InviterInfoRequest&) {
    return NoReply<Api::InviterInfoResponse>();
}

Net::ApiReply<Api::FriendshipStatusResponse> MockApplicationApiService::GetFriendshipStatus(
    const Api::FriendshipStatusRequest&) {
    return NoReply<Api::FriendshipStatusResponse>();
}

// Throws, whereas the matching read, GetInviterInfo, returns a silent stream.
Net::ApiReply<Api::AssignInviterResponse> MockApplicationApiService::SetInviterInfo(const Api::AssignInviterRequest&) {
    throw NotSupportedException("MockApplicationApiService.SetInviterInfo");
}

// Calls Never directly because the element is a plain string and NoReply would wrap it in a shared
// pointer. The text is not parsed, so malformed JSON goes unnoticed.
Rx::Observable<std::string> MockApplicationApiService::SendAnalyticsEvent(const std::string&) {
    return Rx::Observable<>::Never<std::string>();
}

// Both values of the flag lead to the exception.
Net::ApiReply<Api::PlayerInventoryResponse> MockApplicationApiService::UpdatePlayerInventoryV2(bool) {
    throw NotSupportedException("MockApplicationApiService.UpdatePlayerInventoryV2");
}

Net::ApiReply<Api::EventsStatusResponse> MockApplicationApiService::GetEventsStatus() {
    return NoReply<Api::EventsStatusResponse>();
}

Net::ApiReply<Api::PullTabEventResponse> MockApplicationApiService::GetPullTabEventConfig() {
    return NoReply<Api::PullTabEventResponse>();
}

Net::ApiReply<Api::PullTabCardPurchaseResponse> MockApplicationApiService::SendPullTabPurchaseRequest(
    const Api::PullTabCardPurchaseRequest&) {
    return NoReply<Api::PullTabCardPurchaseResponse>();
}

// No card state is kept, so a reveal does not depend on an earlier purchase request.
Net::ApiReply<Api::PullTabRowRevealResponse> MockApplicationApiService::SendPullTabRevealRequest(
    const Api::PullTabRowRevealRequest&) {
    return NoReply<Api::PullTabRowRevealResponse>();
}

}  // namespace Tovak::Mock
