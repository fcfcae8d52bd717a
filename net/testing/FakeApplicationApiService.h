/*
 * Plays the backend session for tests: the code under test calls the interface, and the answers
 * come from public fields that the test fills in. State getters read those fields directly, while
 * guarded requests meet in SendGuardedRequest, which logs the call in requests and takes the front
 * of replies. A reply must be queued before the call, because it is picked when the request is
 * made, not when its observable is subscribed to. Log-ins, the device config and the reload notice
 * bypass that path, so they neither appear in requests nor use up a queued reply. Nothing here
 * locks, so calls and checks belong on one thread.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "framework/contracts/IHttpApiRequestService.h"
#include "net/IApplicationApiService.h"

namespace Tovak::Net::Testing {

// A session that holds a token the test sets and records each guarded request; a request answers with the
// reply the test queued (the reply type's default instance without one), or fails with the error queued
// instead. Each endpoint of the catalogue is recorded as a GET whose path is the endpoint's method name
// ("ApplyBooster") and answers the same way. Log-ins succeed at once.
class FakeApplicationApiService : public IApplicationApiService {
public:
    // One logged call. The order in requests is the order of the calls, whether or not their
    // observables were ever subscribed to.
    struct Request {
        std::string path;
        // Shares the caller's message instead of cloning it, so it is null when the caller passed
        // no body, and a test that looks into it must check that first.
        std::shared_ptr<const google::protobuf::Message> body;
        Framework::HttpApiMethod method;
        // Stays true for calls through the four-argument overload, which has no such parameter;
        // the ApiRequest overload overwrites it after the call is logged.
        bool retryAfterDelivery = true;
    };

    // Starts as if a session already exists. Set it to nullopt to test the signed-out state, which
    // is also what ClearTokenData leaves behind.
    std::optional<std::string> token = std::string("token");
    std::vector<Request> requests;
    // Per request, in order; empty gives the reply type's default instance.
    std::vector<Rx::Observable<std::shared_ptr<google::protobuf::Message>>> replies;

    // What every log-in answers.
    Rx::Observable<Rx::Unit> logInResult = Rx::Observable<>::ReturnUnit();
    // The log-in reply's tutorial flag and checkpoint.
    bool tutorialFinished = true;
    // Independent of tutorialFinished: nothing keeps the two in step, so a test of a half-done
    // tutorial sets both.
    int tutorialCheckpoint = 0;
    // The session's log-in method and the log-in reply's app_reviewed.
    std::optional<LogInMethod> loggedInWith;
    bool appReviewed = false;
    // What BaseClientConfig answers; none until the test sets one.
    std::shared_ptr<const Net::BaseClientConfig> baseClientConfig;

    // The event accessors return references to members of this object, so the test and the code
    // under test reach the same event, and the fake must outlive whoever holds the reference.
    Core::Event<>& BaseClientConfigUpdated() override { return baseClientConfigUpdated_; }
    // The type is written Net::BaseClientConfig because inside the class the plain name means this
    // method. The result is null until the test sets the field.
    std::shared_ptr<const Net::BaseClientConfig> BaseClientConfig() const override {
        return baseClientConfig;
    }
    Core::Event<>& OnAPIAuthorized() override { return authorized_; }
    Core::Event<const Api::PlayerInventory&, const Api::PlayerUnlockables&>& InventoryUpdated() override {
        return inventoryUpdated_;
    }
    std::optional<LogInMethod> LoggedInWith() const override { return loggedInWith; }
    bool IsTutorialFinished() const override { return tutorialFinished; }
    int TutorialCheckpoint() const override { return tutorialCheckpoint; }
    bool WasAppReviewed() const override { return appReviewed; }
    // Fixed at false, with no field behind it; a test that needs a purchased pack must override
    // this in a subclass.
    bool StarterPackPurchased() const override { return false; }
    Framework::IAsyncEvent<>& DoOnLogInSuccess() override { return doOnLogInSuccess_; }
    Rx::ReadOnlyReactiveProperty<bool> IsLogInInProgress() const override { return logInInProgress_; }
    Rx::Observable<std::shared_ptr<google::protobuf::Message>> SendGuardedRequest(
        std::string path, std::shared_ptr<const google::protobuf::Message> body,
        Framework::HttpApiMethod method, const google::protobuf::Message& replyPrototype) override {
        // Logged before a reply is chosen, so a request that is answered with a queued error is
        // still counted. The three values given leave retryAfterDelivery at its default.
        requests.push_back(Request{path, body, method});
        if (!replies.empty()) {
            // Copied out before the erase, which destroys the queued element. With two replies
            // queued, three calls get the first, the second and then a default instance. The queue
            // is not keyed by path and the message is not checked against replyPrototype, so the
            // test must queue replies of the right type in call order.
            auto reply = replies.front();
            replies.erase(replies.begin());
            return reply;
        }
        // New() makes an empty message of the prototype's concrete type and hands over ownership,
        // which the shared pointer takes. The prototype itself is left untouched and need not
        // outlive the call.
        std::shared_ptr<google::protobuf::Message> empty(replyPrototype.New());
        return Rx::Observable<>::Return(empty);
    }
    // Unpacks the request into the other overload, so both share one log and one reply queue. The
    // request must carry a replyPrototype, because it is dereferenced even when a queued reply
    // will be used.
    Rx::Observable<std::shared_ptr<google::protobuf::Message>> SendGuardedRequest(
        Framework::ApiRequest request) override {
        auto reply =
            SendGuardedRequest(request.address, request.body, request.method, *request.replyPrototype);
        // The call above has just appended exactly one entry, so back() is this request. Reading
        // back() later would risk marking another one.
        requests.back().retryAfterDelivery = request.retryAfterDelivery;
        return reply;
    }
    // Ignores the method and the string it is given, and leaves token, loggedInWith and the
    // progress flag as they were. A test that expects a log-in to change them sets them itself.
    Rx::Observable<Rx::Unit> LogIn(std::optional<LogInMethod>, std::string) override { return logInResult; }
    // Leaves the token in place and records nothing; ClearTokenData is the call that drops it.
    void LogOut() override {}
    void ClearTokenData() override { token.reset(); }
    std::optional<std::string> Token() const override { return token; }
    Rx::Observable<Rx::Unit> NotifyConnectionLostAndReload() override {
        return Rx::Observable<>::ReturnUnit();
    }
    // Answers with a default-built value at once and is not logged.
    Rx::Observable<DeviceConfigData> FetchDeviceConfig() override {
        return Rx::Observable<>::Return(DeviceConfigData{});
    }

    // The endpoint catalogue (FakeApplicationApiService.cpp).
    ApiReply<Api::PlayerHostFollowsResponse> FetchHostFollowsList() override;
    // The three follow calls share a reply type and a kind of body, so a test tells them apart by
    // the recorded path.
    ApiReply<Api::FollowHostsResponse> FollowHost(const std::vector<std::string>&) override;
    ApiReply<Api::FollowHostsResponse> UnfollowHost(const std::vector<std::string>&) override;
    ApiReply<Api::FollowHostsResponse> UpdateHostFollowsList(const std::vector<std::string>&) override;
    ApiReply<Api::CRMPopupsResponse> UpdateCrmPopupsData() override;
    ApiReply<Api::CRMPopupsResponse> SendCrmPopupUserAction(const std::string&,
                                                            Api::CRMPopupUserAction) override;
    ApiReply<Api::ChainOfferClaimResponse> ClaimChainOffer(std::int32_t, const std::string&,
                                                           const std::optional<std::string>&) override;
    ApiReply<Api::ValidatePlayerNameResponse> ValidateName(const std::string&) override;
    ApiReply<Api::PlayerProfileResponse> UpdatePlayerProfile(const std::string&, const std::string&,
                                                             Api::ItemId, std::int32_t, Api::ItemId, bool,
                                                             const std::string&) override;
    ApiReply<Api::PlayerInventoryResponse> UpdatePlayerInventory() override;
    ApiReply<Api::GeneratePlayerNameResponse> GeneratePlayerName() override;
    ApiReply<Api::RewardsListResponse> RewardsList() override;
    // The request is a pointer, unlike the references the other endpoints take, so a caller may
    // pass null.
    ApiReply<Api::CollectRewardsResponse> CollectReward(const std::string&,
                                                        const Api::CollectRewardsRequest*) override;
    ApiReply<Api::DeepLinkResponse> SendDeepLinkToServer(const std::string&) override;
    Rx::Observable<Rx::Unit> RegisterPushNotifications(const std::string&) override;
    Rx::Observable<Rx::Unit> DisablePushNotifications() override;
    Rx::Observable<Rx::Unit> ConfirmPushNotification(const std::string&) override;
    ApiReply<Api::ApplyRewardForVideoResponse> ApplyRewardForVideo() override;
    ApiReply<Api::EventsResponse> UpdateEventsData() override;
    ApiReply<Api::EventsResponse> UpdateEventData(const std::string&) override;
    ApiReply<Api::SingleStageEventResponse> GetStageEventData(const std::string&, std::int32_t) override;
    ApiReply<Api::StartStreamResponse> StartStream(const std::string&, bool) override;
    ApiReply<Api::StopStreamResponse> StopStream(const std::string&) override;
    ApiReply<Api::ApplyBoosterResponse> ApplyBooster(const std::string&,
                                                     const Api::ApplyBoosterRequest&) override;
    ApiReply<Api::ApplyLuckyRocketResponse> LuckyBingoCall(const std::string&,
                                                           const Api::ApplyLuckyRocketRequest&) override;
    ApiReply<Api::UnreadPlayerMessagesResponse> GetUnreadPlayerMessages() override;
    ApiReply<Api::ReadPlayerMessageResponse> ReadDirectMessage(const std::string&) override;
    ApiReply<Api::LeaderboardResponse> GetLeaderboard(Api::LeaderboardLeagueType) override;
    ApiReply<Api::LeaderboardInfoResponse> UpdateLeaderboardInfo() override;
    ApiReply<Api::ApplyReferralCodeResponse> ApplyReferralCode(const std::string&) override;
    ApiReply<Api::SystemStateResponse> FetchAppConfig() override;
    // The info and collect calls answer with the same type, and replies are handed out by order
    // alone: a test that fetches and then collects queues the info reply first.
    ApiReply<Api::DailyBonusResponse> GetDailyBonusInfo() override;
    ApiReply<Api::DailyBonusResponse> CollectDailyBonus() override;
    ApiReply<Api::BankruptcyProtectionInfoResponse> GetBankruptcyBonusInfo() override;
    ApiReply<Api::BankruptcyProtectionInfoResponse> CollectBankruptcyBonus() override;
    ApiReply<Api::SendFreeGiftResponse> SendFreeGift(Api::ItemId) override;
    ApiReply<Api::ReferralTrackResponse> GetReferralTrack() override;
    ApiReply<Api::FriendsLeaderboardResponse> GetFriendsLeaderboard(std::int32_t, std::int32_t) override;
    ApiReply<Api::UpdateFriendshipStatusResponse> UpdateFriendshipStatus(const std::string&,
                                                                         Api::FriendshipOperation) override;
    ApiReply<Api::AddReferralLinkResponse> UpdateReferralLink(const Api::AddReferralLinkRequest&) override;
    ApiReply<Api::InviterInfoResponse> GetInviterInfo(const Api::InviterInfoRequest&) override;
    ApiReply<Api::FriendshipStatusResponse> GetFriendshipStatus(const Api::FriendshipStatusRequest&) override;
    ApiReply<Api::AssignInviterResponse> SetInviterInfo(const Api::AssignInviterRequest&) override;
    Rx::Observable<std::string> SendAnalyticsEvent(const std::string&) override;
    // Logged under its own name, so a check for "UpdatePlayerInventory" must compare whole paths
    // and not prefixes.
    ApiReply<Api::PlayerInventoryResponse> UpdatePlayerInventoryV2(bool) override;
    ApiReply<Api::EventsStatusResponse> GetEventsStatus() override;
    ApiReply<Api::PullTabEventResponse> GetPullTabEventConfig() override;
    ApiReply<Api::PullTabCardPurchaseResponse> SendPullTabPurchaseRequest(
        const Api::PullTabCardPurchaseRequest&) override;
    ApiReply<Api::PullTabRowRevealResponse> SendPullTabRevealRequest(
        const Api::PullTabRowRevealRequest&) override;

private:
    // The follow requests carry their ids as a FollowHostsRequest body.
    ApiReply<Api::FollowHostsResponse> Followed(const char* name, const std::vector<std::string>& hostIds);
    // The name becomes the recorded path, and TReply decides the prototype and so the type of the
    // default answer. No body is passed, so an endpoint's arguments do not show in the log when it
    // answers through here.
    template <class TReply>
    ApiReply<TReply> Reply(const char* name) {
        return SendApiRequest<TReply>(name, Framework::HttpApiMethod::GET);
    }
    // For endpoints whose caller learns just that the call finished, such as the push notification
    // ones.
    Rx::Observable<Rx::Unit> Done(const char* name);
    // Matches SendAnalyticsEvent, the one catalogue endpoint that answers with plain text.
    Rx::Observable<std::string> Text(const char* name);

    Core::Event<> baseClientConfigUpdated_;
    Core::Event<> authorized_;
    Core::Event<const Api::PlayerInventory&, const Api::PlayerUnlockables&> inventoryUpdated_;
    Framework::AsyncEvent<> doOnLogInSuccess_;
    // Starts false and is not touched by LogIn, so observers see no log-in under way even while
    // logInResult is still pending.
    Rx::ReactiveProperty<bool> logInInProgress_{false};
};

}  // namespace Tovak::Net::Testing
