#include <stdexcept>

#include "framework/Config.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/logging/Log.h"
#include "net/ApplicationApiEndpoints.h"
#include "net/ApplicationApiService.h"
#include "net/DeliveredNetworkErrorException.h"
#include "platform/rx/RetryRule.h"
#include "platform/url/UrlText.h"
#include "protocol/LeaderboardHelper.h"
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
#include "protocol/api/CRMPopupRequest.pb.h"
#include "protocol/api/CRMPopupsResponse.pb.h"
#include "protocol/api/ChainOfferClaimRequest.pb.h"
#include "protocol/api/ChainOfferClaimResponse.pb.h"
#include "protocol/api/CollectRewardsRequest.pb.h"
#include "protocol/api/CollectRewardsResponse.pb.h"
#include "protocol/api/DailyBonusResponse.pb.h"
#include "protocol/api/DeepLinkRequest.pb.h"
#include "protocol/api/DeepLinkResponse.pb.h"
#include "protocol/api/EventsResponse.pb.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/api/FollowHostsRequest.pb.h"
#include "protocol/api/FollowHostsResponse.pb.h"
#include "protocol/api/FriendsLeaderboardRequest.pb.h"
#include "protocol/api/FriendsLeaderboardResponse.pb.h"
#include "protocol/api/FriendshipStatusRequest.pb.h"
#include "protocol/api/FriendshipStatusResponse.pb.h"
#include "protocol/api/GeneratePlayerNameResponse.pb.h"
#include "protocol/api/InviterInfoRequest.pb.h"
#include "protocol/api/InviterInfoResponse.pb.h"
#include "protocol/api/LeaderboardInfoResponse.pb.h"
#include "protocol/api/LeaderboardResponse.pb.h"
#include "protocol/api/PlayerHostFollowsResponse.pb.h"
#include "protocol/api/PlayerInventoryRequest.pb.h"
#include "protocol/api/PlayerInventoryResponse.pb.h"
#include "protocol/api/PlayerProfileRequest.pb.h"
#include "protocol/api/PlayerProfileResponse.pb.h"
#include "protocol/api/PullTabCardPurchaseRequest.pb.h"
#include "protocol/api/PullTabCardPurchaseResponse.pb.h"
#include "protocol/api/PullTabEventResponse.pb.h"
#include "protocol/api/PullTabRowRevealRequest.pb.h"
#include "protocol/api/PullTabRowRevealResponse.pb.h"
#include "protocol/api/PushConfirmationRequest.pb.h"
#include "protocol/api/PushConfirmationResponse.pb.h"
#include "protocol/api/ReadPlayerMessageRequest.pb.h"
#include "protocol/api/ReadPlayerMessageResponse.pb.h"
#include "protocol/api/ReferralTrackResponse.pb.h"
#include "protocol/api/RegisterPushNotificationsRequest.pb.h"
#include "protocol/api/RegisterPushNotificationsResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/api/SendFreeGiftResponse.pb.h"
#include "protocol/api/SingleStageEventRequest.pb.h"
#include "protocol/api/SingleStageEventResponse.pb.h"
#include "protocol/api/StartStreamRequest.pb.h"
#include "protocol/api/StartStreamResponse.pb.h"
#include "protocol/api/StopStreamRequest.pb.h"
#include "protocol/api/StopStreamResponse.pb.h"
#include "protocol/api/SystemStateRequest.pb.h"
#include "protocol/api/SystemStateResponse.pb.h"
#include "protocol/api/UnreadPlayerMessagesResponse.pb.h"
#include "protocol/api/UpdateFriendshipStatusRequest.pb.h"
#include "protocol/api/UpdateFriendshipStatusResponse.pb.h"
#include "protocol/api/ValidatePlayerNameRequest.pb.h"
#include "protocol/api/ValidatePlayerNameResponse.pb.h"

namespace Tovak::Net {

namespace {

using Framework::Log;
using Rx::Unit;
using MessagePtr = std::shared_ptr<google::protobuf::Message>;

constexpr int AlreadyCollectedCode = 9;
constexpr int RepeatedAttempts = 3;
constexpr int AnalyticsAttempts = 4;
constexpr double AnalyticsRetryDelaySeconds = 2.0;

template <class TReply>
ApiReply<TReply> Failed(std::exception_ptr error) {
    return Rx::Observable<>::Throw<std::shared_ptr<TReply>>(std::move(error));
}

// Whether a repeat can only send what the server has not applied: an HTTP error below 500 or a failure to
// connect. A failure after the request may have reached the server, or a reply that does not decode, ends it.
bool NothingApplied(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const DeliveredNetworkErrorException&) {
        return false;
    } catch (const Framework::NetworkErrorException&) {
        return true;
    } catch (const Framework::HttpApiErrorException& http) {
        return http.StatusCode() < 500;
    } catch (...) {
        return false;
    }
}

// The whole call again, at once, up to three attempts in all while the rule holds; each failure logged.
template <class T>
Rx::Observable<T> Repeated(Rx::Observable<T> call, std::string_view name,
                           std::function<bool(const std::exception_ptr&)> repeatable) {
    Rx::RetryRule rule{std::move(repeatable), RepeatedAttempts, Rx::RetryRule::Constant(Core::TimeSpan()),
                       Core::TimeKind::Unscaled};
    return call
        .DoOnError([name = std::string(name)](std::exception_ptr error) {
            Log::Error(name + " failed", std::move(error));
        })
        .Retry(std::vector<Rx::RetryRule>{std::move(rule)});
}

Api::FollowHostsRequest HostsRequest(const std::vector<std::string>& hostIds,
                                     const std::optional<Framework::ShowGameModel>& room) {
    Api::FollowHostsRequest request;
    for (const std::string& id : hostIds) {
        request.add_host_ids(id);
    }
    if (room) {
        request.set_game_id(room->GameId);
    }
    return request;
}

}  // namespace

Rx::Observable<MessagePtr> ApplicationApiService::SendEndpoint(
    const ApiEndpoint& endpoint, std::string path, std::shared_ptr<const google::protobuf::Message> body,
    const google::protobuf::Message& replyPrototype) {
    Framework::ApiRequest request;
    request.address = std::move(path);
    request.method = endpoint.method;
    request.body = std::move(body);
    request.timeoutSeconds = endpoint.timeoutSeconds;
    request.retryAfterDelivery = endpoint.retryAfterDelivery;
    request.replyPrototype = &replyPrototype;
    if (endpoint.kind == EndpointKind::Guarded) {
        return SendGuardedRequest(std::move(request));
    }
    request.token = Token().value_or(std::string());
    return http_->SendApiMessageRequest(std::move(request));
}

std::optional<Framework::ShowGameModel> ApplicationApiService::CurrentRoomGame() const {
    return collaborators_.application ? collaborators_.application->CurrentRoomGame() : std::nullopt;
}

ApiReply<Api::PlayerHostFollowsResponse> ApplicationApiService::FetchHostFollowsList() {
    return Send<Api::PlayerHostFollowsResponse>(Endpoints::FetchHostFollowsList);
}

ApiReply<Api::FollowHostsResponse> ApplicationApiService::FollowHost(
    const std::vector<std::string>& hostIds) {
    return Send<Api::FollowHostsResponse>(Endpoints::FollowHost,
                                          Body(HostsRequest(hostIds, CurrentRoomGame())));
}

ApiReply<Api::FollowHostsResponse> ApplicationApiService::UnfollowHost(
    const std::vector<std::string>& hostIds) {
    return Send<Api::FollowHostsResponse>(Endpoints::UnfollowHost,
                                          Body(HostsRequest(hostIds, CurrentRoomGame())));
}

ApiReply<Api::FollowHostsResponse> ApplicationApiService::UpdateHostFollowsList(
    const std::vector<std::string>& /*hostIds*/) {
    return Failed<Api::FollowHostsResponse>(
        std::make_exception_ptr(std::logic_error("UpdateHostFollowsList is not implemented: no endpoint")));
}

ApiReply<Api::CRMPopupsResponse> ApplicationApiService::UpdateCrmPopupsData() {
    return Send<Api::CRMPopupsResponse>(Endpoints::UpdateCrmPopupsData);
}

ApiReply<Api::CRMPopupsResponse> ApplicationApiService::SendCrmPopupUserAction(
    const std::string& popupId, Api::CRMPopupUserAction action) {
    Api::CRMPopupRequest request;
    request.set_popup_id(popupId);
    request.set_action(action);
    return Send<Api::CRMPopupsResponse>(Endpoints::SendCrmPopupUserAction, Body(std::move(request)));
}

ApiReply<Api::ChainOfferClaimResponse> ApplicationApiService::ClaimChainOffer(
    std::int32_t itemIndex, const std::string& popupId, const std::optional<std::string>& transactionId) {
    Api::ChainOfferClaimRequest request;
    request.set_item_index(itemIndex);
    request.set_popup_id(popupId);
    request.set_transaction_id(transactionId.value_or(std::string()));
    return Send<Api::ChainOfferClaimResponse>(Endpoints::ClaimChainOffer, Body(std::move(request)));
}

ApiReply<Api::ValidatePlayerNameResponse> ApplicationApiService::ValidateName(const std::string& playerName) {
    Api::ValidatePlayerNameRequest request;
    request.set_player_name(playerName);
    return Send<Api::ValidatePlayerNameResponse>(Endpoints::ValidateName, Body(std::move(request)));
}

ApiReply<Api::PlayerProfileResponse> ApplicationApiService::UpdatePlayerProfile(
    const std::string& playerName, const std::string& profileImage, Api::ItemId profileFrame,
    std::int32_t unlockableFrameId, Api::ItemId chatNameplate, bool isPlayerNameChangeFlow,
    const std::string& gameId) {
    Api::PlayerProfileRequest request;
    request.set_player_name(playerName);
    request.set_profile_image(profileImage);
    request.set_unlockable_frame(unlockableFrameId);
    request.set_frame(profileFrame);
    request.set_nameplate(chatNameplate);
    request.set_is_player_name_change_flow(isPlayerNameChangeFlow);
    request.set_game_id(gameId);
    return Send<Api::PlayerProfileResponse>(Endpoints::UpdatePlayerProfile, Body(std::move(request)));
}

ApiReply<Api::PlayerInventoryResponse> ApplicationApiService::UpdatePlayerInventory() {
    return Send<Api::PlayerInventoryResponse>(Endpoints::UpdatePlayerInventory);
}

ApiReply<Api::GeneratePlayerNameResponse> ApplicationApiService::GeneratePlayerName() {
    return Send<Api::GeneratePlayerNameResponse>(Endpoints::GeneratePlayerName);
}

ApiReply<Api::RewardsListResponse> ApplicationApiService::RewardsList() {
    return Send<Api::RewardsListResponse>(Endpoints::RewardsList);
}

ApiReply<Api::CollectRewardsResponse> ApplicationApiService::CollectReward(
    const std::string& rewardId, const Api::CollectRewardsRequest* request) {
    using Reply = std::shared_ptr<Api::CollectRewardsResponse>;
    return SendAt<Api::CollectRewardsResponse>(
               Endpoints::CollectReward, {{"rewardId", rewardId}},
               Body(request != nullptr ? *request : Api::CollectRewardsRequest()))
        .Catch<Framework::HttpApiErrorException>([](const Framework::HttpApiErrorException& error) {
            const auto& serverError = error.ApiServerError();
            if (serverError && serverError->code == AlreadyCollectedCode) {
                return Rx::Observable<>::Return(std::make_shared<Api::CollectRewardsResponse>());
            }
            return Rx::Observable<>::Throw<Reply>(std::make_exception_ptr(error));
        });
}

ApiReply<Api::DeepLinkResponse> ApplicationApiService::SendDeepLinkToServer(const std::string& deepLinkCode) {
    Api::DeepLinkRequest request;
    request.set_link_id(deepLinkCode);
    return Send<Api::DeepLinkResponse>(Endpoints::SendDeepLinkToServer, Body(std::move(request)));
}

Rx::Observable<Unit> ApplicationApiService::RegisterPushNotifications(const std::string& pushToken) {
    Api::RegisterPushNotificationsRequest request;
    request.set_push_notifications_token(pushToken);
    return Send<Api::RegisterPushNotificationsResponse>(Endpoints::RegisterPushNotifications,
                                                        Body(std::move(request)))
        .AsUnitObservable();
}

Rx::Observable<Unit> ApplicationApiService::DisablePushNotifications() {
    return Send<Api::RegisterPushNotificationsResponse>(Endpoints::DisablePushNotifications)
        .AsUnitObservable();
}

Rx::Observable<Unit> ApplicationApiService::ConfirmPushNotification(const std::string& pushId) {
    Api::PushConfirmationRequest request;
    request.set_id(pushId);
    return Send<Api::PushConfirmationResponse>(Endpoints::ConfirmPushNotification, Body(std::move(request)))
        .AsUnitObservable();
}

ApiReply<Api::ApplyRewardForVideoResponse> ApplicationApiService::ApplyRewardForVideo() {
    std::weak_ptr<Framework::IPlayerService> player = collaborators_.playerService;
    return Send<Api::ApplyRewardForVideoResponse>(Endpoints::ApplyRewardForVideo)
        .Do([player](const std::shared_ptr<Api::ApplyRewardForVideoResponse>& reply) {
            if (auto service = player.lock()) {
                service->UpdateRewardedVideoLeft(reply->rewarded_video_left());
            }
        });
}

ApiReply<Api::EventsResponse> ApplicationApiService::UpdateEventsData() {
    return Send<Api::EventsResponse>(Endpoints::UpdateEventsData);
}

ApiReply<Api::EventsResponse> ApplicationApiService::UpdateEventData(const std::string& eventId) {
    return SendAt<Api::EventsResponse>(Endpoints::UpdateEventData, {{"eventId", eventId}});
}

ApiReply<Api::SingleStageEventResponse> ApplicationApiService::GetStageEventData(const std::string& eventId,
                                                                                 std::int32_t stageIndex) {
    Api::SingleStageEventRequest request;
    request.set_event_id(eventId);
    request.set_stage_number(stageIndex);
    return Send<Api::SingleStageEventResponse>(Endpoints::GetStageEventData, Body(std::move(request)));
}

ApiReply<Api::StartStreamResponse> ApplicationApiService::StartStream(const std::string& gameId, bool force) {
    Api::StartStreamRequest request;
    request.set_force_start(force);
    request.set_game_id(gameId);
    return Send<Api::StartStreamResponse>(Endpoints::StartStream, Body(std::move(request)));
}

ApiReply<Api::StopStreamResponse> ApplicationApiService::StopStream(const std::string& gameId) {
    Api::StopStreamRequest request;
    request.set_game_id(gameId);
    return Send<Api::StopStreamResponse>(Endpoints::StopStream, Body(std::move(request)));
}

ApiReply<Api::ApplyBoosterResponse> ApplicationApiService::ApplyBooster(
    const std::string& roundId, const Api::ApplyBoosterRequest& request) {
    return Repeated(
        SendAt<Api::ApplyBoosterResponse>(Endpoints::ApplyBooster, {{"roundId", roundId}}, Body(request)),
        "ApplyBooster", NothingApplied);
}

ApiReply<Api::ApplyLuckyRocketResponse> ApplicationApiService::LuckyBingoCall(
    const std::string& roundId, const Api::ApplyLuckyRocketRequest& request) {
    return Repeated(SendAt<Api::ApplyLuckyRocketResponse>(Endpoints::LuckyBingoCall, {{"roundId", roundId}},
                                                          Body(request)),
                    "LuckyBingoCall", NothingApplied);
}

ApiReply<Api::UnreadPlayerMessagesResponse> ApplicationApiService::GetUnreadPlayerMessages() {
    return Send<Api::UnreadPlayerMessagesResponse>(Endpoints::GetUnreadPlayerMessages)
        .Catch([](std::exception_ptr error) {
            Log::Error("GetUnreadPlayerMessages failed", std::move(error));
            return Rx::Observable<>::Empty<std::shared_ptr<Api::UnreadPlayerMessagesResponse>>();
        });
}

ApiReply<Api::ReadPlayerMessageResponse> ApplicationApiService::ReadDirectMessage(
    const std::string& messageId) {
    Api::ReadPlayerMessageRequest request;
    request.set_id(messageId);
    return Repeated(
               Send<Api::ReadPlayerMessageResponse>(Endpoints::ReadDirectMessage, Body(std::move(request))),
               "ReadDirectMessage", [](const std::exception_ptr&) { return true; })
        .Catch([](std::exception_ptr error) {
            Log::Error("ReadDirectMessage failed three times", std::move(error));
            return Rx::Observable<>::Empty<std::shared_ptr<Api::ReadPlayerMessageResponse>>();
        });
}

ApiReply<Api::LeaderboardResponse> ApplicationApiService::GetLeaderboard(Api::LeaderboardLeagueType league) {
    const std::string path = Api::LeaderboardHelper::ToBoardPath(league);
    return Send<Api::LeaderboardResponse>(
        ApiEndpoint{Framework::HttpApiMethod::GET, path, EndpointKind::Direct});
}

ApiReply<Api::LeaderboardInfoResponse> ApplicationApiService::UpdateLeaderboardInfo() {
    return Send<Api::LeaderboardInfoResponse>(Endpoints::UpdateLeaderboardInfo);
}

ApiReply<Api::ApplyReferralCodeResponse> ApplicationApiService::ApplyReferralCode(const std::string& code) {
    return SendAt<Api::ApplyReferralCodeResponse>(Endpoints::ApplyReferralCode, {{"code", code}});
}

ApiReply<Api::SystemStateResponse> ApplicationApiService::FetchAppConfig() {
    return Send<Api::SystemStateResponse>(Endpoints::FetchAppConfig, Body(Api::SystemStateRequest()));
}

ApiReply<Api::DailyBonusResponse> ApplicationApiService::GetDailyBonusInfo() {
    return Send<Api::DailyBonusResponse>(Endpoints::GetDailyBonusInfo);
}

ApiReply<Api::DailyBonusResponse> ApplicationApiService::CollectDailyBonus() {
    return Send<Api::DailyBonusResponse>(Endpoints::CollectDailyBonus);
}

ApiReply<Api::BankruptcyProtectionInfoResponse> ApplicationApiService::GetBankruptcyBonusInfo() {
    return Send<Api::BankruptcyProtectionInfoResponse>(Endpoints::GetBankruptcyBonusInfo);
}

ApiReply<Api::BankruptcyProtectionInfoResponse> ApplicationApiService::CollectBankruptcyBonus() {
    return Send<Api::BankruptcyProtectionInfoResponse>(Endpoints::CollectBankruptcyBonus);
}

ApiReply<Api::SendFreeGiftResponse> ApplicationApiService::SendFreeGift(Api::ItemId /*giftId*/) {
    return Failed<Api::SendFreeGiftResponse>(
        std::make_exception_ptr(std::logic_error("SendFreeGift is not implemented: no agreed path")));
}

ApiReply<Api::ReferralTrackResponse> ApplicationApiService::GetReferralTrack() {
    return Send<Api::ReferralTrackResponse>(Endpoints::GetReferralTrack);
}

ApiReply<Api::FriendsLeaderboardResponse> ApplicationApiService::GetFriendsLeaderboard(
    std::int32_t startPosition, std::int32_t endPosition) {
    Api::FriendsLeaderboardRequest request;
    request.set_start_position(startPosition);
    request.set_end_position(endPosition);
    return Send<Api::FriendsLeaderboardResponse>(Endpoints::GetFriendsLeaderboard, Body(std::move(request)));
}

ApiReply<Api::UpdateFriendshipStatusResponse> ApplicationApiService::UpdateFriendshipStatus(
    const std::string& playerId, Api::FriendshipOperation operation) {
    Api::UpdateFriendshipStatusRequest request;
    request.set_player_id(playerId);
    request.set_operation(operation);
    return Send<Api::UpdateFriendshipStatusResponse>(Endpoints::UpdateFriendshipStatus,
                                                     Body(std::move(request)));
}

ApiReply<Api::AddReferralLinkResponse> ApplicationApiService::UpdateReferralLink(
    const Api::AddReferralLinkRequest& request) {
    return Send<Api::AddReferralLinkResponse>(Endpoints::UpdateReferralLink, Body(request));
}

ApiReply<Api::InviterInfoResponse> ApplicationApiService::GetInviterInfo(
    const Api::InviterInfoRequest& request) {
    return Send<Api::InviterInfoResponse>(Endpoints::GetInviterInfo, Body(request));
}

ApiReply<Api::FriendshipStatusResponse> ApplicationApiService::GetFriendshipStatus(
    const Api::FriendshipStatusRequest& request) {
    return Send<Api::FriendshipStatusResponse>(Endpoints::GetFriendshipStatus, Body(request));
}

ApiReply<Api::AssignInviterResponse> ApplicationApiService::SetInviterInfo(
    const Api::AssignInviterRequest& request) {
    return Send<Api::AssignInviterResponse>(Endpoints::SetInviterInfo, Body(request));
}

Rx::Observable<std::string> ApplicationApiService::SendAnalyticsEvent(const std::string& json) {
    const std::optional<std::string> uri =
        Url::UrlText::Resolve(Framework::Config::ApiEndpointUri, Endpoints::SendAnalyticsEvent.path);
    if (!uri) {
        return Rx::Observable<>::Throw<std::string>(std::make_exception_ptr(
            std::invalid_argument("The API endpoint does not parse: " + Framework::Config::ApiEndpointUri)));
    }
    return http_->SendPostJsonRequest(*uri, json, Token().value_or(std::string()), AnalyticsAttempts,
                                      AnalyticsRetryDelaySeconds,
                                      Endpoints::SendAnalyticsEvent.timeoutSeconds);
}

ApiReply<Api::PlayerInventoryResponse> ApplicationApiService::UpdatePlayerInventoryV2(
    bool includeUnlockables) {
    Api::PlayerInventoryRequest request;
    request.set_include_unlockables(includeUnlockables);
    return Send<Api::PlayerInventoryResponse>(Endpoints::UpdatePlayerInventoryV2, Body(std::move(request)));
}

ApiReply<Api::EventsStatusResponse> ApplicationApiService::GetEventsStatus() {
    return Send<Api::EventsStatusResponse>(Endpoints::GetEventsStatus);
}

ApiReply<Api::PullTabEventResponse> ApplicationApiService::GetPullTabEventConfig() {
    return Send<Api::PullTabEventResponse>(Endpoints::GetPullTabEventConfig);
}

ApiReply<Api::PullTabCardPurchaseResponse> ApplicationApiService::SendPullTabPurchaseRequest(
    const Api::PullTabCardPurchaseRequest& request) {
    return Send<Api::PullTabCardPurchaseResponse>(Endpoints::SendPullTabPurchaseRequest, Body(request));
}

ApiReply<Api::PullTabRowRevealResponse> ApplicationApiService::SendPullTabRevealRequest(
    const Api::PullTabRowRevealRequest& request) {
    return Send<Api::PullTabRowRevealResponse>(Endpoints::SendPullTabRevealRequest, Body(request));
}

}  // namespace Tovak::Net
