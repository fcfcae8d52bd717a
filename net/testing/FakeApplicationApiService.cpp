/*
 * Stands in for the application API by answering each call under its method's name, with no
 * network code of its own. Calls with a typed response go through Reply, those that only signal
 * completion through Done, and the one that yields a string through Text. Most parameters are
 * unnamed and go no further, so a test can tell that a call was made but not with what values.
 * FollowHost and UnfollowHost are the exception: through Followed they leave their host ids in
 * requests. Calls are not linked here, so one that changes something does not alter what a later
 * query returns.
 */
#include "net/testing/FakeApplicationApiService.h"

#include <google/protobuf/empty.pb.h>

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
#include "protocol/api/FollowHostsRequest.pb.h"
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

namespace Tovak::Net::Testing {

// Sends under the given name and turns each reply message into a Unit without looking at it. An
// error passes through Select unchanged, so failures still reach the subscriber. The null pointer,
// GET and Empty are the same for every caller; only the name tells these calls apart. Empty's
// default instance lives as long as the program, so the reference stays valid.
Rx::Observable<Rx::Unit> FakeApplicationApiService::Done(const char* name) {
    return SendGuardedRequest(name, nullptr, Framework::HttpApiMethod::GET,
                              google::protobuf::Empty::default_instance())
        .Select([](const std::shared_ptr<google::protobuf::Message>&) { return Rx::Unit{}; });
}

// Works like Done but yields an empty string for each message, so the content of a reply does not
// reach the caller. A test that needs a certain text cannot get it through here.
Rx::Observable<std::string> FakeApplicationApiService::Text(const char* name) {
    return SendGuardedRequest(name, nullptr, Framework::HttpApiMethod::GET,
                              google::protobuf::Empty::default_instance())
        .Select([](const std::shared_ptr<google::protobuf::Message>&) { return std::string(); });
}

ApiReply<Api::PlayerHostFollowsResponse> FakeApplicationApiService::FetchHostFollowsList() {
    return Reply<Api::PlayerHostFollowsResponse>("FetchHostFollowsList");
}

// The ids are kept as the request's body, so a test can check which hosts were named.
ApiReply<Api::FollowHostsResponse> FakeApplicationApiService::FollowHost(
    const std::vector<std::string>& hostIds) {
    return Followed("FollowHost", hostIds);
}

// Leaves the same body as FollowHost for the same ids: following and unfollowing "host-1" differ
// only by name, so a test has to check that too.
ApiReply<Api::FollowHostsResponse> FakeApplicationApiService::UnfollowHost(
    const std::vector<std::string>& hostIds) {
    return Followed("UnfollowHost", hostIds);
}

// Shared by the follow and unfollow calls. The ids are copied into a message in the order given,
// duplicates included, and an empty list gives a body without ids.
ApiReply<Api::FollowHostsResponse> FakeApplicationApiService::Followed(
    const char* name, const std::vector<std::string>& hostIds) {
    // Reply has to come first: it adds the entry to requests that the body is then attached to.
    // Done the other way round, the body would land on the previous call's entry, or on none at
    // all if the list were empty.
    auto reply = Reply<Api::FollowHostsResponse>(name);
    auto body = std::make_shared<Api::FollowHostsRequest>();
    for (const std::string& id : hostIds) {
        body->add_host_ids(id);
    }
    requests.back().body = std::move(body);
    return reply;
}

// Unlike FollowHost and UnfollowHost, this does not keep the ids: a test sees the call but not the
// list.
ApiReply<Api::FollowHostsResponse> FakeApplicationApiService::UpdateHostFollowsList(
    const std::vector<std::string>&) {
    return Reply<Api::FollowHostsResponse>("UpdateHostFollowsList");
}

ApiReply<Api::CRMPopupsResponse> FakeApplicationApiService::UpdateCrmPopupsData() {
    return Reply<Api::CRMPopupsResponse>("UpdateCrmPopupsData");
}

// Popup and action are both dropped, so two different actions on one popup look the same. The
// response type is that of UpdateCrmPopupsData, and only the name separates the two.
ApiReply<Api::CRMPopupsResponse> FakeApplicationApiService::SendCrmPopupUserAction(const std::string&,
                                                                                   Api::CRMPopupUserAction) {
    return Reply<Api::CRMPopupsResponse>("SendCrmPopupUserAction");
}

// An absent optional and one with a value are treated alike, as none of the arguments is read.
ApiReply<Api::ChainOfferClaimResponse> FakeApplicationApiService::ClaimChainOffer(
    std::int32_t, const std::string&, const std::optional<std::string>&) {
    return Reply<Api::ChainOfferClaimResponse>("ClaimChainOffer");
}

// The name is not checked here; whether it counts as valid depends on the reply alone.
ApiReply<Api::ValidatePlayerNameResponse> FakeApplicationApiService::ValidateName(const std::string&) {
    return Reply<Api::ValidatePlayerNameResponse>("ValidateName");
}

// None of the seven values is copied into the response, so a test that expects the new profile
// back has to put it in the reply itself.
ApiReply<Api::PlayerProfileResponse> FakeApplicationApiService::UpdatePlayerProfile(const std::string&,
                                                                                    const std::string&,
                                                                                    Api::ItemId, std::int32_t,
                                                                                    Api::ItemId, bool,
                                                                                    const std::string&) {
    return Reply<Api::PlayerProfileResponse>("UpdatePlayerProfile");
}

// Answered under a different name than UpdatePlayerInventoryV2, although both return the same
// type.
ApiReply<Api::PlayerInventoryResponse> FakeApplicationApiService::UpdatePlayerInventory() {
    return Reply<Api::PlayerInventoryResponse>("UpdatePlayerInventory");
}

ApiReply<Api::GeneratePlayerNameResponse> FakeApplicationApiService::GeneratePlayerName() {
    return Reply<Api::GeneratePlayerNameResponse>("GeneratePlayerName");
}

ApiReply<Api::RewardsListResponse> FakeApplicationApiService::RewardsList() {
    return Reply<Api::RewardsListResponse>("RewardsList");
}

// The pointer is never followed, so null is accepted as well as a request.
ApiReply<Api::CollectRewardsResponse> FakeApplicationApiService::CollectReward(
    const std::string&, const Api::CollectRewardsRequest*) {
    return Reply<Api::CollectRewardsResponse>("CollectReward");
}

ApiReply<Api::DeepLinkResponse> FakeApplicationApiService::SendDeepLinkToServer(const std::string&) {
    return Reply<Api::DeepLinkResponse>("SendDeepLinkToServer");
}

// Goes through Done, so the subscriber learns only that the call finished; the string passed in is
// dropped.
Rx::Observable<Rx::Unit> FakeApplicationApiService::RegisterPushNotifications(const std::string&) {
    return Done("RegisterPushNotifications");
}

Rx::Observable<Rx::Unit> FakeApplicationApiService::DisablePushNotifications() {
    return Done("DisablePushNotifications");
}

Rx::Observable<Rx::Unit> FakeApplicationApiService::ConfirmPushNotification(const std::string&) {
    return Done("ConfirmPushNotification");
}

ApiReply<Api::ApplyRewardForVideoResponse> FakeApplicationApiService::ApplyRewardForVideo() {
    return Reply<Api::ApplyRewardForVideoResponse>("ApplyRewardForVideo");
}

ApiReply<Api::EventsResponse> FakeApplicationApiService::UpdateEventsData() {
    return Reply<Api::EventsResponse>("UpdateEventsData");
}

// The name differs from UpdateEventsData by a single letter and the response type is the same, so
// a mistyped name in a test points at the other call.
ApiReply<Api::EventsResponse> FakeApplicationApiService::UpdateEventData(const std::string&) {
    return Reply<Api::EventsResponse>("UpdateEventData");
}

// The number is not checked against any range, and every event and stage gets its answer under the
// same name.
ApiReply<Api::SingleStageEventResponse> FakeApplicationApiService::GetStageEventData(const std::string&,
                                                                                     std::int32_t) {
    return Reply<Api::SingleStageEventResponse>("GetStageEventData");
}

// The flag is dropped, so a start with true and one with false cannot be told apart.
ApiReply<Api::StartStreamResponse> FakeApplicationApiService::StartStream(const std::string&, bool) {
    return Reply<Api::StartStreamResponse>("StartStream");
}

ApiReply<Api::StopStreamResponse> FakeApplicationApiService::StopStream(const std::string&) {
    return Reply<Api::StopStreamResponse>("StopStream");
}

// The request is taken by reference and not copied, so the caller may let it go once the call
// returns.
ApiReply<Api::ApplyBoosterResponse> FakeApplicationApiService::ApplyBooster(const std::string&,
                                                                            const Api::ApplyBoosterRequest&) {
    return Reply<Api::ApplyBoosterResponse>("ApplyBooster");
}

// Answered under the method's name, "LuckyBingoCall", although the request and response types are
// named ApplyLuckyRocket.
ApiReply<Api::ApplyLuckyRocketResponse> FakeApplicationApiService::LuckyBingoCall(
    const std::string&, const Api::ApplyLuckyRocketRequest&) {
    return Reply<Api::ApplyLuckyRocketResponse>("LuckyBingoCall");
}

ApiReply<Api::UnreadPlayerMessagesResponse> FakeApplicationApiService::GetUnreadPlayerMessages() {
    return Reply<Api::UnreadPlayerMessagesResponse>("GetUnreadPlayerMessages");
}

// Reading a message does not take it off the list: GetUnreadPlayerMessages is answered on its own.
ApiReply<Api::ReadPlayerMessageResponse> FakeApplicationApiService::ReadDirectMessage(const std::string&) {
    return Reply<Api::ReadPlayerMessageResponse>("ReadDirectMessage");
}

// The league is ignored, so a reply for another league is passed on unnoticed.
ApiReply<Api::LeaderboardResponse> FakeApplicationApiService::GetLeaderboard(Api::LeaderboardLeagueType) {
    return Reply<Api::LeaderboardResponse>("GetLeaderboard");
}

ApiReply<Api::LeaderboardInfoResponse> FakeApplicationApiService::UpdateLeaderboardInfo() {
    return Reply<Api::LeaderboardInfoResponse>("UpdateLeaderboardInfo");
}

ApiReply<Api::ApplyReferralCodeResponse> FakeApplicationApiService::ApplyReferralCode(const std::string&) {
    return Reply<Api::ApplyReferralCodeResponse>("ApplyReferralCode");
}

ApiReply<Api::SystemStateResponse> FakeApplicationApiService::FetchAppConfig() {
    return Reply<Api::SystemStateResponse>("FetchAppConfig");
}

ApiReply<Api::DailyBonusResponse> FakeApplicationApiService::GetDailyBonusInfo() {
    return Reply<Api::DailyBonusResponse>("GetDailyBonusInfo");
}

// Shares its response type with GetDailyBonusInfo, and a second collection is not refused here; a
// test of that case must supply the refusal as the reply.
ApiReply<Api::DailyBonusResponse> FakeApplicationApiService::CollectDailyBonus() {
    return Reply<Api::DailyBonusResponse>("CollectDailyBonus");
}

ApiReply<Api::BankruptcyProtectionInfoResponse> FakeApplicationApiService::GetBankruptcyBonusInfo() {
    return Reply<Api::BankruptcyProtectionInfoResponse>("GetBankruptcyBonusInfo");
}

// Paired with GetBankruptcyBonusInfo in the same way: one type, two names and no memory of an
// earlier collection.
ApiReply<Api::BankruptcyProtectionInfoResponse> FakeApplicationApiService::CollectBankruptcyBonus() {
    return Reply<Api::BankruptcyProtectionInfoResponse>("CollectBankruptcyBonus");
}

ApiReply<Api::SendFreeGiftResponse> FakeApplicationApiService::SendFreeGift(Api::ItemId) {
    return Reply<Api::SendFreeGiftResponse>("SendFreeGift");
}

ApiReply<Api::ReferralTrackResponse> FakeApplicationApiService::GetReferralTrack() {
    return Reply<Api::ReferralTrackResponse>("GetReferralTrack");
}

// Neither number limits the reply, and zero or negative values are not refused.
ApiReply<Api::FriendsLeaderboardResponse> FakeApplicationApiService::GetFriendsLeaderboard(std::int32_t,
                                                                                           std::int32_t) {
    return Reply<Api::FriendsLeaderboardResponse>("GetFriendsLeaderboard");
}

// The operation is dropped, and a later GetFriendshipStatus does not reflect it.
ApiReply<Api::UpdateFriendshipStatusResponse> FakeApplicationApiService::UpdateFriendshipStatus(
    const std::string&, Api::FriendshipOperation) {
    return Reply<Api::UpdateFriendshipStatusResponse>("UpdateFriendshipStatus");
}

ApiReply<Api::AddReferralLinkResponse> FakeApplicationApiService::UpdateReferralLink(
    const Api::AddReferralLinkRequest&) {
    return Reply<Api::AddReferralLinkResponse>("UpdateReferralLink");
}

ApiReply<Api::InviterInfoResponse> FakeApplicationApiService::GetInviterInfo(const Api::InviterInfoRequest&) {
    return Reply<Api::InviterInfoResponse>("GetInviterInfo");
}

ApiReply<Api::FriendshipStatusResponse> FakeApplicationApiService::GetFriendshipStatus(
    const Api::FriendshipStatusRequest&) {
    return Reply<Api::FriendshipStatusResponse>("GetFriendshipStatus");
}

// Setting an inviter does not change what GetInviterInfo answers. The name here is
// "SetInviterInfo", while the types speak of assigning.
ApiReply<Api::AssignInviterResponse> FakeApplicationApiService::SetInviterInfo(
    const Api::AssignInviterRequest&) {
    return Reply<Api::AssignInviterResponse>("SetInviterInfo");
}

// The only call that uses Text: the event passed in is dropped, and the subscriber gets an empty
// string for each reply.
Rx::Observable<std::string> FakeApplicationApiService::SendAnalyticsEvent(const std::string&) {
    return Text("SendAnalyticsEvent");
}

// The flag is not recorded, so a test cannot see which variant was asked for.
ApiReply<Api::PlayerInventoryResponse> FakeApplicationApiService::UpdatePlayerInventoryV2(bool) {
    return Reply<Api::PlayerInventoryResponse>("UpdatePlayerInventoryV2");
}

ApiReply<Api::EventsStatusResponse> FakeApplicationApiService::GetEventsStatus() {
    return Reply<Api::EventsStatusResponse>("GetEventsStatus");
}

ApiReply<Api::PullTabEventResponse> FakeApplicationApiService::GetPullTabEventConfig() {
    return Reply<Api::PullTabEventResponse>("GetPullTabEventConfig");
}

ApiReply<Api::PullTabCardPurchaseResponse> FakeApplicationApiService::SendPullTabPurchaseRequest(
    const Api::PullTabCardPurchaseRequest&) {
    return Reply<Api::PullTabCardPurchaseResponse>("SendPullTabPurchaseRequest");
}

// A reveal is not checked against an earlier purchase, so the right order of the two calls has to
// be tested by their names.
ApiReply<Api::PullTabRowRevealResponse> FakeApplicationApiService::SendPullTabRevealRequest(
    const Api::PullTabRowRevealRequest&) {
    return Reply<Api::PullTabRowRevealResponse>("SendPullTabRevealRequest");
}

}  // namespace Tovak::Net::Testing
