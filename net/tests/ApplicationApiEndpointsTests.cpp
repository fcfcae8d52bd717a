/*
 * Checks the session's API calls against a table written by hand, with a scripted server at the
 * other end. The table is walked in three states: logged out, during a log-in and logged in. Run
 * subscribes to a row's call and collects the requests it caused, and HasBody compares the body.
 * FakeHttp sits between the session and the real HTTP layer to note the time-out and retry flag,
 * which the server cannot see. The later tests script single replies for calls with behaviour of
 * their own, such as retries, swallowed errors and side effects.
 */
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/empty.pb.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "framework/Config.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/api/NetworkErrorException.h"
#include "framework/api/SessionExceptions.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "net/tests/SessionTestSupport.h"
#include "protocol/api/AddReferralLinkRequest.pb.h"
#include "protocol/api/AndroidPurchaseRequest.pb.h"
#include "protocol/api/ApplyBoosterRequest.pb.h"
#include "protocol/api/ApplyBoosterResponse.pb.h"
#include "protocol/api/ApplyLuckyRocketRequest.pb.h"
#include "protocol/api/ApplyRewardForVideoResponse.pb.h"
#include "protocol/api/AssignInviterRequest.pb.h"
#include "protocol/api/CollectRewardsRequest.pb.h"
#include "protocol/api/CollectRewardsResponse.pb.h"
#include "protocol/api/FollowHostsRequest.pb.h"
#include "protocol/api/FollowHostsResponse.pb.h"
#include "protocol/api/FriendshipStatusRequest.pb.h"
#include "protocol/api/GoldenBallDropRequest.pb.h"
#include "protocol/api/GoldenBallResultRequest.pb.h"
#include "protocol/api/IOSPurchaseRequest.pb.h"
#include "protocol/api/InviterInfoRequest.pb.h"
#include "protocol/api/PartnersPlayGameRequest.pb.h"
#include "protocol/api/PartnersSuggestionsRequest.pb.h"
#include "protocol/api/PartnershipInvitesRequest.pb.h"
#include "protocol/api/PullTabCardPurchaseRequest.pb.h"
#include "protocol/api/PullTabRowRevealRequest.pb.h"
#include "protocol/api/PurchaseValidationResponse.pb.h"
#include "protocol/api/ReadPlayerMessageResponse.pb.h"
#include "protocol/api/SendFreeGiftResponse.pb.h"
#include "protocol/api/SubscriptionReceiptValidationRequest.pb.h"
#include "protocol/api/UnreadPlayerMessagesResponse.pb.h"
#include "protocol/api/UpdatePartnersStatusRequest.pb.h"
#include "protocol/api/VirtualCurrencyPurchaseRequest.pb.h"

namespace Tovak::Net::Testing {
namespace {

using Core::TimeSpan;
using Rx::Unit;
using Rx::Testing::Recorder;

// What the session handed to the HTTP layer, besides what the server receives.
struct SentRequest {
    std::string address;
    int timeoutSeconds = 0;
    // False marks a call that is not sent again once it may have reached the server. ApplyBooster
    // is one: when its reply is held past the time-out, the server still sees a single request.
    bool retryAfterDelivery = true;
};

// The real HTTP layer, recording each request's time-out and retry flag as the session gives them.
class FakeHttp final : public Framework::IHttpApiRequestService {
public:
    // Takes the layer that does the real sending. The fixture passes the one the base fixture
    // made, so requests still reach the server.
    explicit FakeHttp(std::shared_ptr<Framework::IHttpApiRequestService> inner) : inner_(std::move(inner)) {}

    Rx::Observable<std::shared_ptr<google::protobuf::Message>> SendApiMessageRequest(
        Framework::ApiRequest request) override {
        // Recorded before the request is handed on, because the next statement moves it away and
        // its address could no longer be read.
        sent.push_back(SentRequest{request.address, request.timeoutSeconds, request.retryAfterDelivery});
        return inner_->SendApiMessageRequest(std::move(request));
    }
    Rx::Observable<std::shared_ptr<Engine::Texture>> SendImageRequest(
        std::string uri, Framework::HttpApiMethod method) override {
        // Images and the JSON GET below pass through unrecorded; only the message requests and the
        // JSON POST leave an entry in sent.
        return inner_->SendImageRequest(std::move(uri), method);
    }
    Rx::Observable<std::string> SendGetJsonRequest(std::string uri, int retryCount, double retryDelaySeconds,
                                                   int timeoutSeconds) override {
        return inner_->SendGetJsonRequest(std::move(uri), retryCount, retryDelaySeconds, timeoutSeconds);
    }
    Rx::Observable<std::string> SendPostJsonRequest(std::string uri, std::string json, std::string token,
                                                    int retryCount, double retryDelaySeconds,
                                                    int timeoutSeconds) override {
        // This call has no retry flag to record, so the entry takes true, the value a table row
        // has unless it says otherwise. As above, uri is copied before it is moved.
        sent.push_back(SentRequest{uri, timeoutSeconds, true});
        return inner_->SendPostJsonRequest(std::move(uri), std::move(json), std::move(token), retryCount,
                                           retryDelaySeconds, timeoutSeconds);
    }

    // One entry per hand-over from the session, in call order. A repeat made inside the inner
    // layer would not show here, but it would in the server's list of requests.
    std::vector<SentRequest> sent;

private:
    std::shared_ptr<Framework::IHttpApiRequestService> inner_;
};

// Builds a message from protobuf text, so that a table row can show its fields in place:
// Given<Api::ApplyLuckyRocketRequest>("multiplier: 3") has that one field set. A misspelt field
// name does not parse, and the exception then names the message type and the text instead of
// letting an incomplete message go out.
template <class TMessage>
TMessage Given(const std::string& text) {
    TMessage message;
    if (!google::protobuf::TextFormat::ParseFromString(text, &message)) {
        throw std::invalid_argument("not a " + message.GetTypeName() + ": " + text);
    }
    return message;
}

// Replaces each value with a Unit, so that calls with different reply types fit the one signature
// of Row::call. Values, errors and completion still come through one for one, which lets the tests
// tell an empty completion from a reply. Calls that already give Unit, such as DismissEgg, are
// used in the table without it.
template <class T>
Rx::Observable<Unit> Done(const Rx::Observable<T>& stream) {
    return stream.AsUnitObservable();
}

// Stands in the column of message types for a body that is plain JSON text. Row::bodyType is a
// std::string, so the comparison with this marker goes by content and not by pointer.
constexpr const char* Json = "json";

// One endpoint as the server must see it.
struct Row {
    // Used for the trace of a failing row. A method whose arguments change the request has several
    // rows, told apart here.
    std::string name;
    // Gets the session when it is run, so the table can be built without one; the fixture's
    // constructor does so just for the targets.
    std::function<Rx::Observable<Unit>(ApplicationApiService&)> call;
    std::string verb;
    // The request target the server receives.
    std::string target;
    // The body's message type ("" for none, Json for the JSON text) and its fields in text form.
    std::string bodyType;
    // Empty fields do not mean no body: with a message type given, the request still has to carry
    // a message, only one without fields, as in the row of FetchAppConfig.
    std::string bodyText;
    // Decides what the three table tests expect. While logged out a guarded call is not sent, and
    // during a log-in it waits for the new token; a direct call goes at once in both states.
    bool guarded = false;
    // This and the flag below default to the usual case. Rows are filled by position, so a row
    // that only turns the retry flag off has to write the 10 too.
    int timeoutSeconds = 10;
    bool retryAfterDelivery = true;
};

using S = ApplicationApiService;

// Written out by hand from the endpoint list: the one source of truth the catalogue is checked against.
std::vector<Row> Catalogue() {
    // Short names for the guarded column, so that each row shows at a glance whether it waits for
    // a log-in.
    const bool D = false;
    const bool G = true;
    // Rows that share a method show where an argument changes the request. GetLeaderboard asks for
    // "/leaderboard" when given league_none but for "/leaderboard/gold" when given league_gold.
    // ClaimChainOffer with index 0 expects no item_index in its body, while index 2 is written
    // out. A new endpoint needs just its row here: the fixture scripts an answer for its target,
    // and the three table tests pick it up.
    return {
        {"FetchHostFollowsList", [](S& s) { return Done(s.FetchHostFollowsList()); }, "GET",
         "/profile/follows", "", "", D},
        {"FollowHost",
         [](S& s) {
             // The expected body holds the two hosts and no game id, because the fixture's
             // application has no current room game. The test that sets one covers the other case.
             return Done(s.FollowHost({"h1", "h2"}));
         },
         "POST", "/hosts/follow", "FollowHostsRequest", R"(host_ids: "h1" host_ids: "h2")", D},
        {"UnfollowHost", [](S& s) { return Done(s.UnfollowHost({"h3"})); }, "POST", "/hosts/unfollow",
         "FollowHostsRequest", R"(host_ids: "h3")", D},
        {"UpdateCrmPopupsData", [](S& s) { return Done(s.UpdateCrmPopupsData()); }, "GET", "/dips", "", "",
         D},
        {"SendCrmPopupUserAction",
         [](S& s) { return Done(s.SendCrmPopupUserAction("pop-1", Api::popup_close)); }, "POST", "/dips",
         "CRMPopupRequest", R"(popup_id: "pop-1" action: popup_close)", D},
        {"ClaimChainOffer", [](S& s) { return Done(s.ClaimChainOffer(2, "pop-2", std::nullopt)); }, "POST",
         "/chain-offers/claim-item/", "ChainOfferClaimRequest", R"(item_index: 2 popup_id: "pop-2")", D},
        {"ClaimChainOffer with a transaction",
         [](S& s) { return Done(s.ClaimChainOffer(0, "pop-3", "tx-9")); }, "POST",
         "/chain-offers/claim-item/", "ChainOfferClaimRequest", R"(popup_id: "pop-3" transaction_id: "tx-9")",
         D},
        {"ValidateName", [](S& s) { return Done(s.ValidateName("Ann")); }, "POST", "/profile/validate-name",
         "ValidatePlayerNameRequest", R"(player_name: "Ann")", D},
        {"UpdatePlayerProfile",
         [](S& s) {
             // Almost every argument has a value of its own, and frame and nameplate get different
             // enumerators, so two arguments swapped on their way into the message would show up
             // in the comparison.
             return Done(s.UpdatePlayerProfile("Ann", "img-4", Api::CoinBooster, 31, Api::TripleDaubBooster,
                                               true, "game-5"));
         },
         "POST", "/profile", "PlayerProfileRequest",
         R"(player_name: "Ann" profile_image: "img-4" frame: CoinBooster unlockable_frame: 31
            nameplate: TripleDaubBooster is_player_name_change_flow: true game_id: "game-5")",
         D},
        {"UpdatePlayerInventory", [](S& s) { return Done(s.UpdatePlayerInventory()); }, "GET", "/inventory/",
         "", "", D},
        {"GeneratePlayerName", [](S& s) { return Done(s.GeneratePlayerName()); }, "POST",
         "/profile/generate-name", "", "", D},
        {"RewardsList", [](S& s) { return Done(s.RewardsList()); }, "GET", "/rewards/", "", "", D},
        {"CollectReward without a request", [](S& s) { return Done(s.CollectReward("rw-1", nullptr)); },
         "POST", "/rewards/rw-1/collect", "CollectRewardsRequest", "", D},
        {"CollectReward with a request",
         [](S& s) {
             // The request is a local that is gone when this lambda returns, which is before Run
             // subscribes. CollectReward therefore has to take what it needs from the pointer
             // during the call and must not keep it for later. The empty braces set the
             // sub-message without filling it, which the comparison tells apart from leaving it
             // out.
             const auto request = Given<Api::CollectRewardsRequest>("wild_egg_reward {}");
             return Done(s.CollectReward("rw-2", &request));
         },
         "POST", "/rewards/rw-2/collect", "CollectRewardsRequest", "wild_egg_reward {}", D},
        {"SendDeepLinkToServer", [](S& s) { return Done(s.SendDeepLinkToServer("link-6")); }, "POST",
         "/deep-link/", "DeepLinkRequest", R"(link_id: "link-6")", D},
        {"RegisterPushNotifications", [](S& s) { return s.RegisterPushNotifications("push-7"); }, "POST",
         "/push/register", "RegisterPushNotificationsRequest", R"(push_notifications_token: "push-7")", G},
        {"DisablePushNotifications", [](S& s) { return s.DisablePushNotifications(); }, "POST",
         "/push/disable", "", "", G},
        {"ConfirmPushNotification", [](S& s) { return s.ConfirmPushNotification("push-8"); }, "POST",
         "/push/confirm", "PushConfirmationRequest", R"(id: "push-8")", G},
        {"ApplyRewardForVideo", [](S& s) { return Done(s.ApplyRewardForVideo()); }, "POST",
         "/rewarded-videos/show", "", "", D},
        {"UpdateEventsData", [](S& s) { return Done(s.UpdateEventsData()); }, "GET", "/events/", "", "", D},
        {"UpdateEventData", [](S& s) { return Done(s.UpdateEventData("ev-1")); }, "GET", "/events/ev-1", "",
         "", D},
        {"GetStageEventData", [](S& s) { return Done(s.GetStageEventData("ev-2", 3)); }, "POST",
         "/events/get-single-stage", "SingleStageEventRequest", R"(event_id: "ev-2" stage_number: 3)", D},
        {"StartStream", [](S& s) { return Done(s.StartStream("game-1", true)); }, "POST", "/zuv/start-stream",
         "StartStreamRequest", R"(force_start: true game_id: "game-1")", D},
        {"StopStream", [](S& s) { return Done(s.StopStream("game-2")); }, "POST", "/zuv/stop-stream",
         "StopStreamRequest", R"(game_id: "game-2")", D},
        {"ApplyBooster",
         [](S& s) { return Done(s.ApplyBooster("round-1", Given<Api::ApplyBoosterRequest>("booster {}"))); },
         "POST", "/rounds/round-1/apply-booster-v2", "ApplyBoosterRequest", "booster {}", D, 10, false},
        {"LuckyBingoCall",
         [](S& s) {
             // The method's name and its path differ, and the row goes by what is sent. Like
             // ApplyBooster above it, the call puts the round's id into the path and turns the
             // retry flag off.
             return Done(s.LuckyBingoCall("round-2", Given<Api::ApplyLuckyRocketRequest>("multiplier: 3")));
         },
         "POST", "/rounds/round-2/apply-lucky-rocket", "ApplyLuckyRocketRequest", "multiplier: 3", D, 10,
         false},
        {"GetUnreadPlayerMessages", [](S& s) { return Done(s.GetUnreadPlayerMessages()); }, "GET",
         "/player_messages/", "", "", D},
        {"ReadDirectMessage", [](S& s) { return Done(s.ReadDirectMessage("msg-1")); }, "POST",
         "/player_messages/read", "ReadPlayerMessageRequest", R"(id: "msg-1")", D},
        {"GetLeaderboard of no league", [](S& s) { return Done(s.GetLeaderboard(Api::league_none)); }, "GET",
         "/leaderboard", "", "", D},
        {"GetLeaderboard of the gold league", [](S& s) { return Done(s.GetLeaderboard(Api::league_gold)); },
         "GET", "/leaderboard/gold", "", "", D},
        {"GetLeaderboard of the baller league",
         [](S& s) { return Done(s.GetLeaderboard(Api::league_baller)); }, "GET", "/leaderboard/baller", "",
         "", D},
        {"UpdateLeaderboardInfo", [](S& s) { return Done(s.UpdateLeaderboardInfo()); }, "GET",
         "/leaderboard/info", "", "", D},
        {"ApplyReferralCode", [](S& s) { return Done(s.ApplyReferralCode("CODE42")); }, "POST",
         "/referral-code/CODE42", "", "", D},
        {"FetchAppConfig", [](S& s) { return Done(s.FetchAppConfig()); }, "POST",
         "/authorization/system-state/", "SystemStateRequest", "", D},
        {"GetDailyBonusInfo", [](S& s) { return Done(s.GetDailyBonusInfo()); }, "GET",
         "/rewards/daily-bonus/", "", "", D},
        {"CollectDailyBonus", [](S& s) { return Done(s.CollectDailyBonus()); }, "POST",
         "/rewards/daily-bonus/", "", "", D},
        {"GetBankruptcyBonusInfo", [](S& s) { return Done(s.GetBankruptcyBonusInfo()); }, "GET",
         "/subscriptions/get-bankruptcy-protection-info", "", "", D},
        {"CollectBankruptcyBonus", [](S& s) { return Done(s.CollectBankruptcyBonus()); }, "POST",
         "/subscriptions/collect-bankruptcy-protection", "", "", D},
        {"GetReferralTrack", [](S& s) { return Done(s.GetReferralTrack()); }, "GET",
         "/referral-code/player-referral-track", "", "", D},
        {"GetFriendsLeaderboard", [](S& s) { return Done(s.GetFriendsLeaderboard(5, 25)); }, "POST",
         "/referral-code/get-friends-leaderboard", "FriendsLeaderboardRequest",
         "start_position: 5 end_position: 25", D},
        {"UpdateFriendshipStatus", [](S& s) { return Done(s.UpdateFriendshipStatus("pl-1", Api::remove)); },
         "POST", "/referral-code/update-friendship-status", "UpdateFriendshipStatusRequest",
         R"(player_id: "pl-1" operation: remove)", D},
        {"UpdateReferralLink",
         [](S& s) { return Done(s.UpdateReferralLink(Given<Api::AddReferralLinkRequest>(R"(link: "l")"))); },
         "POST", "/referral-code/add-referral-link", "AddReferralLinkRequest", R"(link: "l")", G},
        {"GetInviterInfo", [](S& s) { return Done(s.GetInviterInfo(Api::InviterInfoRequest())); }, "GET",
         "/referral-code/inviter-info", "InviterInfoRequest", "", G},
        {"GetFriendshipStatus",
         [](S& s) {
             // Guarded and with a body, so while logged out this call has to fail instead of
             // completing empty.
             return Done(s.GetFriendshipStatus(Given<Api::FriendshipStatusRequest>(R"(friend_id: "f1")")));
         },
         "POST", "/referral-code/check-friendship-status", "FriendshipStatusRequest", R"(friend_id: "f1")",
         G},
        {"SetInviterInfo",
         [](S& s) {
             return Done(s.SetInviterInfo(Given<Api::AssignInviterRequest>(R"(inviter_player_id: "pl-2")")));
         },
         "POST", "/referral-code/add-referral-link-inviter", "AssignInviterRequest",
         R"(inviter_player_id: "pl-2")", G},
        {"SendAnalyticsEvent", [](S& s) { return Done(s.SendAnalyticsEvent(R"({"EventName":"x"})")); },
         "POST", "/analytics/events/", Json, R"({"EventName":"x"})", D},
        {"UpdatePlayerInventoryV2", [](S& s) { return Done(s.UpdatePlayerInventoryV2(true)); }, "POST",
         "/inventory/v2", "PlayerInventoryRequest", "include_unlockables: true", D},
        {"GetEventsStatus", [](S& s) { return Done(s.GetEventsStatus()); }, "GET",
         "/events/status-and-balances", "", "", G},
        {"GetPullTabEventConfig", [](S& s) { return Done(s.GetPullTabEventConfig()); }, "GET",
         "/pull-tab/event-data", "", "", G},
        {"SendPullTabPurchaseRequest",
         [](S& s) {
             // The purchase turns the retry flag off, while the reveal in the next row keeps the
             // default and may be sent again.
             return Done(s.SendPullTabPurchaseRequest(Given<Api::PullTabCardPurchaseRequest>("quantity: 2")));
         },
         "POST", "/pull-tab/purchase-cards", "PullTabCardPurchaseRequest", "quantity: 2", D, 10, false},
        {"SendPullTabRevealRequest",
         [](S& s) {
             return Done(s.SendPullTabRevealRequest(Given<Api::PullTabRowRevealRequest>("row_index: 1")));
         },
         "POST", "/pull-tab/reveal-card-row", "PullTabRowRevealRequest", "row_index: 1", D},
        {"RequestCollectionsInfo", [](S& s) { return Done(s.RequestCollectionsInfo("key-1", "col-1")); },
         "POST", "/collections/get-paginated", "CollectionRequest",
         R"(last_evaluated_key: "key-1" collection_id: "col-1")", D},
        {"RequestCollectionsInfo of the first page",
         [](S& s) { return Done(s.RequestCollectionsInfo("", "")); }, "POST", "/collections/get-paginated",
         "CollectionRequest", "", D},
        {"RequestPurchaseValidation of Android",
         [](S& s) {
             // The overload is chosen by the message type, and with it the path and the time-out:
             // the Android and iOS receipts get 20 seconds, the subscription receipt 10.
             return Done(
                 s.RequestPurchaseValidation(Given<Api::AndroidPurchaseRequest>(R"(signature: "sig")")));
         },
         "POST", "/store/validate-android-purchase/", "AndroidPurchaseRequest", R"(signature: "sig")", D, 20},
        {"RequestPurchaseValidation of iOS",
         [](S& s) {
             return Done(s.RequestPurchaseValidation(Given<Api::IOSPurchaseRequest>(R"(receipt_data: "r")")));
         },
         "POST", "/store/validate-ios-purchase/", "IOSPurchaseRequest", R"(receipt_data: "r")", D, 20},
        {"RequestPurchaseValidation of a subscription",
         [](S& s) {
             // Shares its method's name with the two rows above but goes to a path under
             // "/subscriptions" and keeps the usual 10 seconds, written out here although it
             // equals the default.
             return Done(s.RequestPurchaseValidation(
                 Given<Api::SubscriptionReceiptValidationRequest>("google_receipt {}")));
         },
         "POST", "/subscriptions/validate-subscription-receipt/", "SubscriptionReceiptValidationRequest",
         "google_receipt {}", D, 10},
        {"RequestStorePurchaseItem",
         [](S& s) {
             // Spends the player's currency, and the retry flag is off. The test of the soft
             // purchase further down shows the effect: one request, even after a time-out.
             return Done(s.RequestStorePurchaseItem(
                 Given<Api::VirtualCurrencyPurchaseRequest>(R"(purchase_item_id: "it-1" price: 50)")));
         },
         "POST", "/store/validate-soft-purchase/", "VirtualCurrencyPurchaseRequest",
         R"(purchase_item_id: "it-1" price: 50)", D, 10, false},
        {"RequestStoreOffersLimits", [](S& s) { return Done(s.RequestStoreOffersLimits("cat-1")); }, "GET",
         "/store/get-purchase-limits/cat-1", "", "", D},
        {"RequestStoreCatalogItems", [](S& s) { return Done(s.RequestStoreCatalogItems()); }, "GET",
         "/store/all-items/", "", "", D},
        {"RequestStoreData", [](S& s) { return Done(s.RequestStoreData()); }, "GET", "/store/items/", "", "",
         D},
        {"FetchMomentsData", [](S& s) { return Done(s.FetchMomentsData()); }, "GET",
         "/moments/get-active-album", "", "", G},
        {"SetDisplayed", [](S& s) { return s.SetDisplayed("al-1", "set-1"); }, "POST",
         "/moments/mark-set-as-displayed", "DisplayedMomentsSetRequest",
         R"(album_id: "al-1" set_id: "set-1")", G},
        {"FetchMomentsConfig", [](S& s) { return Done(s.FetchMomentsConfig()); }, "GET",
         "/moments/get-moments-status", "", "", G},
        {"FetchHistory of the first page", [](S& s) { return Done(s.FetchHistory("")); }, "POST",
         "/moments/get-cards-history", "", "", G},
        {"FetchHistory of a later page", [](S& s) { return Done(s.FetchHistory("key-2")); }, "POST",
         "/moments/get-cards-history", "MomentsCardsHistoryRequest", R"(last_evaluated_key: "key-2")", G},
        {"FetchPastAlbums", [](S& s) { return Done(s.FetchPastAlbums()); }, "GET",
         "/moments/get-player-album-history", "", "", G},
        {"FetchAlbumById", [](S& s) { return Done(s.FetchAlbumById("al-2")); }, "GET",
         "/moments/get-album-by-id/al-2", "", "", G},
        {"GetConfig", [](S& s) { return Done(s.GetConfig()); }, "GET", "/eggs/get_config", "", "", G},
        {"GetEggs", [](S& s) { return Done(s.GetEggs()); }, "GET", "/eggs/list", "", "", G},
        {"OpenEgg", [](S& s) { return Done(s.OpenEgg("egg-1")); }, "POST", "/eggs/open", "EggRequest",
         R"(egg_id: "egg-1")", G},
        {"StartIncubating", [](S& s) { return Done(s.StartIncubating("egg-2")); }, "POST",
         "/eggs/start_incubation", "EggRequest", R"(egg_id: "egg-2")", G},
        {"InstantOpenEgg", [](S& s) { return Done(s.InstantOpenEgg("egg-3")); }, "POST", "/eggs/instant_open",
         "EggRequest", R"(egg_id: "egg-3")", G, 10, false},
        {"DismissEgg", [](S& s) { return s.DismissEgg("egg-4"); }, "POST", "/eggs/dismiss_unallocated_egg",
         "EggRequest", R"(egg_id: "egg-4")", G},
        {"GetPartnersStatus", [](S& s) { return Done(s.GetPartnersStatus()); }, "GET",
         "/partners/event-status", "", "", G},
        {"GetPartnersEventData", [](S& s) { return Done(s.GetPartnersEventData()); }, "GET",
         "/partners/event-data", "", "", G},
        {"GetPartnershipInvites",
         [](S& s) {
             return Done(s.GetPartnershipInvites(
                 Given<Api::PartnershipInvitesRequest>(R"(last_evaluated_key: "k")")));
         },
         "POST", "/partners/invites", "PartnershipInvitesRequest", R"(last_evaluated_key: "k")", G},
        {"GetPartnersSuggestions",
         [](S& s) {
             return Done(s.GetPartnersSuggestions(
                 Given<Api::PartnersSuggestionsRequest>(R"(last_evaluated_key: "s")")));
         },
         "POST", "/partners/suggestions", "PartnersSuggestionsRequest", R"(last_evaluated_key: "s")", G},
        {"PlayGame",
         [](S& s) {
             // Combines both special cases: the call waits for a log-in in progress, and it is not
             // sent again after delivery.
             return Done(s.PlayGame(Given<Api::PartnersPlayGameRequest>(R"(partner_id: "pa-1" bet: 5)")));
         },
         "POST", "/partners/play", "PartnersPlayGameRequest", R"(partner_id: "pa-1" bet: 5)", G, 10, false},
        {"UpdateRelation",
         [](S& s) {
             return Done(s.UpdateRelation(Given<Api::UpdatePartnersStatusRequest>(R"(player_id: "pl-3")")));
         },
         "POST", "/partners/update-relation-status", "UpdatePartnersStatusRequest", R"(player_id: "pl-3")",
         G},
        {"SetTutorialShown", [](S& s) { return Done(s.SetTutorialShown()); }, "POST",
         "/partners/seen-onboarding", "", "", G},
        {"GetBingoHallProgress", [](S& s) { return Done(s.GetBingoHallProgress()); }, "GET",
         "/bingo-halls/progress", "", "", D},
        {"GetBingoHallCode", [](S& s) { return Done(s.GetBingoHallCode(4)); }, "POST", "/bingo-halls/code",
         "BingoHallCodeRequest", "milestone_index: 4", D},
        {"LinkBingoHall", [](S& s) { return Done(s.LinkBingoHall("hall-1")); }, "POST", "/bingo-halls/link",
         "BingoHallLinkRequest", R"(bingo_hall_id: "hall-1")", D},
        {"ActivateBingoHallCode", [](S& s) { return Done(s.ActivateBingoHallCode("AG-7")); }, "POST",
         "/bingo-halls/validate-code", "BingoHallCodeActivationRequest", R"(code: "AG-7")", D},
        {"GetGoldenBallEventConfig", [](S& s) { return Done(s.GetGoldenBallEventConfig()); }, "GET",
         "/golden-ball/event-data", "", "", G},
        {"SendGoldenBallDropRequest",
         [](S& s) {
             // The drop turns the retry flag off, whereas the result reported in the next row
             // keeps it on. Both are guarded.
             return Done(
                 s.SendGoldenBallDropRequest(Given<Api::GoldenBallDropRequest>(R"(event_id: "gb-1")")));
         },
         "POST", "/golden-ball/drop", "GoldenBallDropRequest", R"(event_id: "gb-1")", G, 10, false},
        {"SendGoldenBallResult",
         [](S& s) { return Done(s.SendGoldenBallResult(Given<Api::GoldenBallResultRequest>("points: 12"))); },
         "POST", "/golden-ball/drop-result", "GoldenBallResultRequest", "points: 12", G},
    };
}

// Whether the request carries the row's body: none (no "Content-Type"), the JSON text, or the message.
::testing::AssertionResult HasBody(const Row& row, const RecordedRequest& request) {
    // The header tells a message without fields from no body at all, as both have zero bytes. The
    // check does not look at the verb: GetInviterInfo is a GET and still has to carry its message.
    const std::optional<std::string> type = request.Header("content-type");
    if (row.bodyType.empty()) {
        // Either sign of a body is enough to fail: the header without bytes, or bytes without the
        // header.
        if (type || !request.body.empty()) {
            return ::testing::AssertionFailure() << "a body was sent";
        }
        return ::testing::AssertionSuccess();
    }
    if (row.bodyType == Json) {
        // type is an optional, and an absent one compares unequal to the text, so a missing header
        // fails here without a check of its own. The same holds for the protobuf type below.
        if (type != "application/json" || request.body != row.bodyText) {
            return ::testing::AssertionFailure() << "JSON body " << request.body;
        }
        return ::testing::AssertionSuccess();
    }
    if (type != "application/protobuf") {
        return ::testing::AssertionFailure() << "no protobuf body";
    }
    // Finds the type by its full name, for example "Tovak.Api.EggRequest", among the message types
    // whose generated code is linked into the test. A misspelt name in a row gives null, reported
    // below as a failure of that row.
    const google::protobuf::Descriptor* descriptor =
        google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName("Tovak.Api." +
                                                                                  row.bodyType);
    if (descriptor == nullptr) {
        return ::testing::AssertionFailure() << "no message " << row.bodyType;
    }
    // The prototype belongs to the factory and is only a template. New() makes instances the
    // caller owns, hence the unique_ptr around each; both come from the same prototype, so they
    // can be compared.
    const google::protobuf::Message* prototype =
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor);
    std::unique_ptr<google::protobuf::Message> sent(prototype->New());
    std::unique_ptr<google::protobuf::Message> expected(prototype->New());
    request.ParseBody(*sent);
    if (!google::protobuf::TextFormat::ParseFromString(row.bodyText, expected.get())) {
        return ::testing::AssertionFailure() << "bad expected text " << row.bodyText;
    }
    // Compares field by field and not byte by byte, so the order in which fields were written does
    // not matter. A failure shows the body that was received.
    if (!google::protobuf::util::MessageDifferencer::Equals(*sent, *expected)) {
        return ::testing::AssertionFailure() << "body " << sent->ShortDebugString();
    }
    return ::testing::AssertionSuccess();
}

class EndpointTest : public SessionTest {
protected:
    // The order matters. The session gets its HTTP layer and collaborators when it is made, so
    // both have to be in place before MakeSession. By this point recording has already wrapped the
    // base fixture's http, because members are initialized before the constructor's body runs;
    // only then may it take that layer's place.
    EndpointTest() {
        Framework::Config::ApiEndpointUri = endpoint;
        http = recording;
        collaborators.application = application;
        session = MakeSession();
        for (const Row& row : Catalogue()) {
            // Gives each row's target a plain 200 as its answer, so the table tests need no script
            // of their own. Tests that want something else script the same target again.
            server.Script(row.target, {ScriptStep::Answer(200)});
        }
    }

    // The endpoint is a static setting shared by the whole process, so the old value has to come
    // back for tests that run after this one.
    ~EndpointTest() override { Framework::Config::ApiEndpointUri = savedEndpoint; }

    // Logs in as a guest holding the token.
    void LogInWith(const std::string& token) {
        // The answer is scripted before the log-in asks for it. The token lasts an hour on the
        // test's clock, and the tests here advance that clock by well under a minute, so it does
        // not run out underneath them.
        AnswerLogIn(server, Authorized(token, "p1", Now().AddHours(1)));
        LogInAsGuest();
    }

    // The requests the server received after the first `before`.
    std::vector<RecordedRequest> Since(std::size_t before) const {
        // Takes a copy, so the iterators below stay valid. `before` has to come from an earlier
        // RequestCount: the list only grows, and a larger number would reach past its end.
        std::vector<RecordedRequest> all = server.Requests();
        return std::vector<RecordedRequest>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    }

    // Calls the row and waits for its end; returns the requests it sent.
    std::vector<RecordedRequest> Run(const Row& row, Recorder<Unit>& call) {
        // Read before the call is subscribed to, so that a request sent straight away is still
        // counted as new.
        const std::size_t before = server.RequestCount();
        (void)call.Watch(row.call(*session));
        // An EXPECT and not an ASSERT, because this method returns a value and an ASSERT can only
        // leave a void function. When the wait runs out, the caller still gets what was sent so
        // far.
        EXPECT_TRUE(driver.PumpIoUntil([&] { return call.Ended(); })) << row.name;
        return Since(before);
    }

    // Initialized before the constructor's body sets the new endpoint, so it holds the value to
    // restore.
    const std::string savedEndpoint = Framework::Config::ApiEndpointUri;
    // Built from the http of the base fixture, which exists already as bases are constructed
    // first. From then on the two names mean different layers until the constructor makes http the
    // recording one.
    std::shared_ptr<FakeHttp> recording = std::make_shared<FakeHttp>(http);
    // Kept as the fake's own type, so that a test can set the current room's game on the object
    // the session holds.
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
};

TEST_F(EndpointTest, LoggedOutDirectCallsGoWithoutAuthorizationAndGuardedOnesDoNotGo) {
    for (const Row& row : Catalogue()) {
        SCOPED_TRACE(row.name);
        // A recorder for each row; one shared by the loop would mix the errors and values of
        // different calls.
        Recorder<Unit> call;
        const std::vector<RecordedRequest> sent = Run(row, call);
        if (!row.guarded) {
            // Has to be an ASSERT: the checks below index sent[0], and the failure text names the
            // row through the trace.
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].method, row.verb);
            EXPECT_EQ(sent[0].target, row.target);
            EXPECT_TRUE(HasBody(row, sent[0]));
            // The header has to be missing altogether; an empty token would not do.
            EXPECT_EQ(sent[0].Header("authorization"), std::nullopt);
            EXPECT_TRUE(call.errors.empty()) << call.errors[0];
            continue;
        }
        EXPECT_TRUE(sent.empty());
        // The body column decides how a guarded call ends while logged out. GetEggs has no body
        // and completes without a value; OpenEgg has one and fails with LoggedOutException.
        // FetchHistory falls on both sides: its first-page row has no body, its later-page row
        // does.
        if (row.bodyType.empty()) {
            EXPECT_TRUE(call.errors.empty()) << "a call without body completes empty";
            EXPECT_TRUE(call.values.empty());
        } else {
            ASSERT_EQ(call.errors.size(), 1u) << "a call with a body fails";
            EXPECT_TRUE(Rx::IsError<Framework::LoggedOutException>(call.lastError)) << call.errors[0];
        }
    }
}

TEST_F(EndpointTest, DuringALogInDirectCallsGoAtOnceWithTheOldTokenAndGuardedOnesWaitForTheNew) {
    LogInWith("token-0");
    // Each round ends with a fresh token that the next round starts from. The first row holds
    // "token-0" and logs in for "token-1"; the second holds "token-1" and logs in for "token-2".
    // An outdated token can therefore be told from the current one in any round.
    int generation = 0;
    for (const Row& row : Catalogue()) {
        SCOPED_TRACE(row.name);
        const std::string held = "token-" + std::to_string(generation);
        const std::string next = "token-" + std::to_string(++generation);
        // Holding the reply keeps the log-in unfinished for as long as the test likes, so the
        // row's call is certain to fall in the middle of it.
        server.Script("/authorization/v2", {ScriptStep::Hold()});
        Recorder<Unit> logIn;
        (void)logIn.Watch(session->LogIn(LogInMethod::Device, ""));
        // Once the server holds the request, the log-in is known to be under way, and only then is
        // the row's call made.
        ASSERT_TRUE(driver.PumpIoUntil([&] { return server.HeldCount() == 1; }));

        const std::size_t before = server.RequestCount();
        Recorder<Unit> call;
        (void)call.Watch(row.call(*session));
        if (!row.guarded) {
            // The log-in is still held here, so a direct call that waited for it could not end,
            // and this wait would fail.
            ASSERT_TRUE(driver.PumpIoUntil([&] { return call.Ended(); }));
            const std::vector<RecordedRequest> sent = Since(before);
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].target, row.target);
            // The old token stays in use until the new one has arrived.
            EXPECT_EQ(sent[0].Header("authorization"), "Bearer " + held);
        } else {
            EXPECT_FALSE(call.Ended());
            EXPECT_EQ(server.RequestCount(), before) << "sent before the log-in ended";
        }

        // Answers the held log-in with the next token. A guarded call waiting for it can go only
        // from here on.
        server.Release(ScriptedReply::Protobuf(Authorized(next, "p1", Now().AddHours(1))));
        // For a direct row the call ended earlier and this waits for the log-in alone; for a
        // guarded one it waits for both. Either way the round is over before the next row starts
        // another log-in.
        ASSERT_TRUE(driver.PumpIoUntil([&] { return logIn.Ended() && call.Ended(); }));
        ASSERT_EQ(logIn.values.size(), 1u);
        EXPECT_TRUE(call.errors.empty()) << call.errors[0];
        if (row.guarded) {
            std::vector<RecordedRequest> sent = Since(before);
            // Drops requests to the log-in's own target, so that what is left belongs to the row.
            // The comparison is exact and would not hide another path under "/authorization".
            std::erase_if(sent, [](const RecordedRequest& r) { return r.target == "/authorization/v2"; });
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].method, row.verb);
            EXPECT_EQ(sent[0].target, row.target);
            EXPECT_TRUE(HasBody(row, sent[0]));
            // Shows that the token is read when the call is sent: it was made while the old one
            // was held, yet carries the new one.
            EXPECT_EQ(sent[0].Header("authorization"), "Bearer " + next);
        }
    }
}

TEST_F(EndpointTest, LoggedInEveryCallGoesWithItsVerbPathBodyTokenTimeOutAndRetryFlag) {
    LogInWith("token-live");
    for (const Row& row : Catalogue()) {
        SCOPED_TRACE(row.name);
        // The count from before the call; the log-in and the earlier rows may have left entries in
        // the same list.
        const std::size_t handed = recording->sent.size();
        Recorder<Unit> call;
        const std::vector<RecordedRequest> sent = Run(row, call);
        EXPECT_TRUE(call.errors.empty()) << call.errors[0];
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].method, row.verb);
        EXPECT_EQ(sent[0].target, row.target);
        EXPECT_TRUE(HasBody(row, sent[0]));
        EXPECT_EQ(sent[0].Header("authorization"), "Bearer token-live");
        // Exactly one hand-over more, so back() in the two checks below surely belongs to this row
        // and not to one before it.
        ASSERT_EQ(recording->sent.size(), handed + 1);
        // Only the recording layer can show this and the flag: neither is part of the request the
        // server receives.
        EXPECT_EQ(recording->sent.back().timeoutSeconds, row.timeoutSeconds);
        EXPECT_EQ(recording->sent.back().retryAfterDelivery, row.retryAfterDelivery);
    }
}

TEST_F(EndpointTest, CallsWithoutAnEndpointFailAtOnceAndSendNothing) {
    LogInWith("token-live");
    const std::size_t before = server.RequestCount();
    Recorder<std::shared_ptr<Api::FollowHostsResponse>> follows;
    (void)follows.Watch(session->UpdateHostFollowsList({"h1"}));
    Recorder<std::shared_ptr<Api::SendFreeGiftResponse>> gift;
    (void)gift.Watch(session->SendFreeGift(Api::CoinBooster));
    // Nothing was pumped since the calls were subscribed to, so both errors have to come at once
    // and not from a reply. Being logged in rules out the missing log-in as their cause.
    ASSERT_EQ(follows.errors.size(), 1u);
    EXPECT_NE(follows.errors[0].find("not implemented"), std::string::npos) << follows.errors[0];
    ASSERT_EQ(gift.errors.size(), 1u);
    EXPECT_NE(gift.errors[0].find("no agreed path"), std::string::npos) << gift.errors[0];
    EXPECT_EQ(server.RequestCount(), before);
}

TEST_F(EndpointTest, FollowingCarriesTheCurrentRoomsGameId) {
    LogInWith("token-live");
    // The first value is the game id that both calls have to send; the caller passes nothing but
    // the hosts.
    application->currentRoomGame = Framework::ShowGameModel{"room-game-9", "Lucky Lounge", {}};
    Recorder<std::shared_ptr<Api::FollowHostsResponse>> follow;
    (void)follow.Watch(session->FollowHost({"h1"}));
    Recorder<std::shared_ptr<Api::FollowHostsResponse>> unfollow;
    (void)unfollow.Watch(session->UnfollowHost({"h2"}));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return follow.Ended() && unfollow.Ended(); }));
    Api::FollowHostsRequest sent;
    // at(0) throws when the request never arrived, which fails the test with an exception and not
    // with a read outside the vector.
    server.RequestsTo("/hosts/follow").at(0).ParseBody(sent);
    EXPECT_EQ(sent.game_id(), "room-game-9");
    // Reuses the same message, so the parse has to replace the first content: host_ids(0) is "h2"
    // only if "h1" is gone.
    server.RequestsTo("/hosts/unfollow").at(0).ParseBody(sent);
    EXPECT_EQ(sent.game_id(), "room-game-9");
    EXPECT_EQ(sent.host_ids(0), "h2");
}

TEST_F(EndpointTest, ARewardedVideoSetsTheVideosLeftBeforeTheCallerHasTheReply) {
    Api::ApplyRewardForVideoResponse reply;
    reply.set_rewarded_video_left(4);
    server.Script("/rewarded-videos/show", {ScriptStep::Answer(ScriptedReply::Protobuf(reply))});
    // Copies the player's calls at the moment the reply comes through. Looking at player->calls
    // after the end could not show which came first.
    std::vector<std::string> seenByCaller;
    Recorder<std::shared_ptr<Api::ApplyRewardForVideoResponse>> call;
    (void)call.Watch(session->ApplyRewardForVideo().Do(
        [&](const std::shared_ptr<Api::ApplyRewardForVideoResponse>&) { seenByCaller = player->calls; }));
    // No log-in is needed for this: the endpoint is a direct one and goes without a token too.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return call.Ended(); }));
    ASSERT_EQ(call.values.size(), 1u);
    EXPECT_EQ(call.values[0]->rewarded_video_left(), 4);
    // The single entry has to be there already when the caller sees the reply, with the 4 taken
    // from that reply.
    EXPECT_EQ(seenByCaller, std::vector<std::string>{"UpdateRewardedVideoLeft(4)"});
}

TEST_F(EndpointTest, ARewardAlreadyCollectedIsAnEmptyReplyAndOtherServerErrorsFail) {
    // Two steps for one target, served in order: the first call gets code 9, the second code 8.
    // The status is 400 both times, so only the code in the body can make the difference.
    server.Script(
        "/rewards/rw-9/collect",
        {ScriptStep::Answer(ScriptedReply::Json(400, R"({"status":400,"code":9,"title":"collected"})")),
         ScriptStep::Answer(ScriptedReply::Json(400, R"({"status":400,"code":8,"title":"not yours"})"))});
    Recorder<std::shared_ptr<Api::CollectRewardsResponse>> collected;
    (void)collected.Watch(session->CollectReward("rw-9", nullptr));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return collected.Ended(); }));
    EXPECT_TRUE(collected.errors.empty()) << collected.errors[0];
    ASSERT_EQ(collected.values.size(), 1u);
    // A message of zero bytes has no field set. The caller gets a value it can use, not an empty
    // completion and not an error.
    EXPECT_EQ(collected.values[0]->ByteSizeLong(), 0u);

    Recorder<std::shared_ptr<Api::CollectRewardsResponse>> refused;
    (void)refused.Watch(session->CollectReward("rw-9", nullptr));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return refused.Ended(); }));
    ASSERT_EQ(refused.errors.size(), 1u);
    // The type is asserted first, so that the rethrow below surely lands in the one catch clause
    // there is.
    ASSERT_TRUE(Rx::IsError<Framework::HttpApiErrorException>(refused.lastError)) << refused.errors[0];
    try {
        std::rethrow_exception(refused.lastError);
    } catch (const Framework::HttpApiErrorException& error) {
        EXPECT_EQ(error.StatusCode(), 400);
        EXPECT_EQ(error.ApiServerError()->code, 8);
    }
}

TEST_F(EndpointTest, ABoosterRefusedThreeTimesIsAskedThreeTimesAtOnceAndEachFailureLogged) {
    // Takes the place of the 200 from the fixture's constructor. The one step serves all three
    // attempts.
    server.Script("/rounds/round-1/apply-booster-v2", {ScriptStep::Answer(404)});
    Recorder<std::shared_ptr<Api::ApplyBoosterResponse>> call;
    (void)call.Watch(session->ApplyBooster("round-1", Api::ApplyBoosterRequest()));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return call.Ended(); }));
    // Pumping I/O does not move the test's clock, only the driver's timed runs do. A retry that
    // waited for a delay would not have fired here, and the call could not have ended.
    EXPECT_EQ(driver.Clock().Elapsed(), TimeSpan()) << "no pause between the attempts";
    // Three requests although this call has its retry flag off. A 404 is an answer, so the outcome
    // is known; the flag holds back a repeat when no answer came, as the next test shows.
    EXPECT_EQ(server.RequestsTo("/rounds/round-1/apply-booster-v2").size(), 3u);
    ASSERT_EQ(call.errors.size(), 1u);
    EXPECT_TRUE(Rx::IsError<Framework::HttpApiErrorException>(call.lastError));
    const auto lines = LogTexts();
    // One line per attempt and none for the final failure, which the caller gets as the error
    // instead.
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& line) { return line.starts_with("ERROR|ApplyBooster failed"); }),
        3);
}

TEST_F(EndpointTest, ABoosterWhoseReplyIsHeldPastItsTimeOutIsNotSentAgain) {
    server.Script("/rounds/round-1/apply-booster-v2", {ScriptStep::Hold()});
    Recorder<std::shared_ptr<Api::ApplyBoosterResponse>> call;
    (void)call.Watch(session->ApplyBooster("round-1", Api::ApplyBoosterRequest()));
    // The request has to be at the server before the clock moves; the test is about a time-out
    // after delivery, not before it.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return server.HeldCount() == 1; }));
    // Just past the call's time-out of 10 seconds.
    driver.RunFor(TimeSpan::FromSeconds(10.1));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return call.Ended(); }));
    ASSERT_EQ(call.errors.size(), 1u);
    EXPECT_TRUE(Rx::IsError<Framework::NetworkErrorException>(call.lastError)) << call.errors[0];
    // Leaves ample time for a delayed repeat to be sent, and the pump after it lets one arrive, so
    // the count of 1 below means that none was made.
    driver.RunFor(TimeSpan::FromSeconds(30));
    ASSERT_TRUE(driver.PumpIo());
    EXPECT_EQ(server.RequestsTo("/rounds/round-1/apply-booster-v2").size(), 1u);
}

TEST_F(EndpointTest, ASoftPurchaseFailsAtItsTimeOutOnceWhileAReceiptWaitsTwentySeconds) {
    server.Script("/store/validate-soft-purchase/", {ScriptStep::Hold()});
    server.Script("/store/validate-android-purchase/", {ScriptStep::Hold()});
    Recorder<std::shared_ptr<Api::PurchaseValidationResponse>> soft;
    (void)soft.Watch(session->RequestStorePurchaseItem(Api::VirtualCurrencyPurchaseRequest()));
    Recorder<std::shared_ptr<Api::PurchaseValidationResponse>> receipt;
    (void)receipt.Watch(
        session->RequestPurchaseValidation(Given<Api::AndroidPurchaseRequest>(R"(signature: "s")")));
    // Both requests are in flight together, so the one clock measures both time-outs from the same
    // start.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return server.HeldCount() == 2; }));

    // The steps add up: 9.9 s, still waiting; 10.1 s, past the purchase's 10 seconds; 15.0 s,
    // where the receipt with its 20 seconds has to be waiting still.
    driver.RunFor(TimeSpan::FromSeconds(9.9));
    EXPECT_FALSE(soft.Ended());
    driver.RunFor(TimeSpan::FromSeconds(0.2));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return soft.Ended(); }));
    ASSERT_EQ(soft.errors.size(), 1u);
    EXPECT_TRUE(Rx::IsError<Framework::NetworkErrorException>(soft.lastError)) << soft.errors[0];

    driver.RunFor(TimeSpan::FromSeconds(4.9));
    EXPECT_FALSE(receipt.Ended()) << "still waiting at 15 s";
    Api::PurchaseValidationResponse valid;
    valid.add_processed_items();
    // The purchase has ended by now, so this reply serves the receipt, which has to accept it even
    // 15 seconds after it was asked for.
    server.Release(ScriptedReply::Protobuf(valid));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return receipt.Ended(); }));
    // The condition keeps the failure text from indexing an empty list: the call could also have
    // ended without a value and without an error.
    ASSERT_EQ(receipt.values.size(), 1u) << (receipt.errors.empty() ? "" : receipt.errors[0]);
    EXPECT_EQ(receipt.values[0]->processed_items_size(), 1);
    EXPECT_EQ(server.RequestsTo("/store/validate-soft-purchase/").size(), 1u)
        << "a purchase is never sent twice";
    EXPECT_EQ(server.RequestsTo("/store/validate-android-purchase/").size(), 1u);
}

TEST_F(EndpointTest, DataSegmentsReachTheServerAsOneSegmentAndAnEmptyOneSendsNothing) {
    struct Case {
        std::string id;
        std::string target;
    };
    // The same escaping as in the endpoint's own tests, but followed through to the server: a
    // slash in an id must not add a segment, and ".." must not climb out of "/rewards". The emoji
    // is four UTF-8 bytes and so four escapes, F0 9F 8E 89.
    const Case cases[] = {
        {"a/b", "/rewards/a%2Fb/collect"},
        {"../x?y#z", "/rewards/..%2Fx%3Fy%23z/collect"},
        {"..", "/rewards/%2E%2E/collect"},
        {" ", "/rewards/%20/collect"},
        {"Zoë 🎉", "/rewards/Zo%C3%AB%20%F0%9F%8E%89/collect"},
    };
    for (const Case& c : cases) {
        // The fixture scripted only the targets of the table, so each escaped target needs an
        // answer of its own.
        server.Script(c.target, {ScriptStep::Answer(200)});
        Recorder<std::shared_ptr<Api::CollectRewardsResponse>> call;
        (void)call.Watch(session->CollectReward(c.id, nullptr));
        ASSERT_TRUE(driver.PumpIoUntil([&] { return call.Ended(); })) << c.id;
        EXPECT_TRUE(call.errors.empty()) << c.id << ": " << call.errors[0];
        // The calls run one after another, each to its end, so the last request received is the
        // one of this case.
        EXPECT_EQ(server.Requests().back().target, c.target) << c.id;
    }

    struct Empty {
        // The name the error has to mention, so that whoever made the call learns which argument
        // was empty.
        std::string argument;
        std::function<Rx::Observable<Unit>()> call;
    };
    const Empty empties[] = {
        {"eventId", [&] { return Done(session->UpdateEventData("")); }},
        {"rewardId", [&] { return Done(session->CollectReward("", nullptr)); }},
        {"roundId", [&] { return Done(session->ApplyBooster("", Api::ApplyBoosterRequest())); }},
        {"code", [&] { return Done(session->ApplyReferralCode("")); }},
        {"catalogueId", [&] { return Done(session->RequestStoreOffersLimits("")); }},
        {"albumId", [&] { return Done(session->FetchAlbumById("")); }},
    };
    const std::size_t before = server.RequestCount();
    for (const Empty& e : empties) {
        Recorder<Unit> call;
        (void)call.Watch(e.call());
        // The refusal is checked right after the subscription. It comes as an error of the stream
        // and not as an exception from the call, which would leave the loop.
        ASSERT_EQ(call.errors.size(), 1u) << e.argument;
        EXPECT_TRUE(Rx::IsError<std::invalid_argument>(call.lastError)) << e.argument;
        EXPECT_NE(call.errors[0].find(e.argument), std::string::npos) << call.errors[0];
    }
    // Lets anything still under way arrive first; without the pump, a request sent by mistake
    // could miss the count below.
    ASSERT_TRUE(driver.PumpIo());
    EXPECT_EQ(server.RequestCount(), before);
}

TEST_F(EndpointTest, FailedMessageCallsAreLoggedAndCompleteEmpty) {
    server.Script("/player_messages/", {ScriptStep::Answer(404)});
    server.Script("/player_messages/read", {ScriptStep::Answer(404)});
    Recorder<std::shared_ptr<Api::UnreadPlayerMessagesResponse>> unread;
    (void)unread.Watch(session->GetUnreadPlayerMessages());
    Recorder<std::shared_ptr<Api::ReadPlayerMessageResponse>> read;
    (void)read.Watch(session->ReadDirectMessage("msg-1"));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return unread.Ended() && read.Ended(); }));
    // Both calls turn the failure into a completion without a value, so the log is the one place
    // where it can be seen.
    EXPECT_EQ(unread.completions, 1);
    EXPECT_TRUE(unread.values.empty());
    EXPECT_EQ(read.completions, 1);
    EXPECT_EQ(server.RequestsTo("/player_messages/read").size(), 3u) << "read tries three times";
    const auto lines = LogTexts();
    // Counts the lines that begin with the given text, level included, so a warning with the same
    // words would not match.
    auto logged = [&](std::string_view start) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.starts_with(start); });
    };
    EXPECT_EQ(logged("ERROR|GetUnreadPlayerMessages failed"), 1);
    // Three attempts with a line each, plus one for the call as a whole. GetUnreadPlayerMessages
    // above has just one line.
    EXPECT_EQ(logged("ERROR|ReadDirectMessage failed"), 4) << "each attempt, then the end";
}

TEST_F(EndpointTest, ADismissedEggWarnsOnTheConsole) {
    // The call is guarded and has a body, so without a log-in it would fail and no request would
    // go out.
    LogInWith("token-live");
    Recorder<Unit> call;
    (void)call.Watch(session->DismissEgg("egg-1"));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return call.Ended(); }));
    EXPECT_EQ(call.values.size(), 1u);
    const auto lines = LogTexts();
    // Looks for the whole line, level and text, and not for a part of it.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "WARN|unallocated egg responded"), lines.end());
}

TEST_F(EndpointTest, EveryLogInSetsAnEqualBaseConfigurationRaisesItsEventAndReportsTheBalance) {
    EXPECT_EQ(session->BaseClientConfig(), nullptr) << "none before the first log-in";
    int raised = 0;
    // Connected before the first log-in, so that the count covers both of them.
    const Core::EventConnection connection = session->BaseClientConfigUpdated().Connect([&] { ++raised; });
    LogInWith("token-1");
    const std::shared_ptr<const BaseClientConfig> first = session->BaseClientConfig();
    ASSERT_NE(first, nullptr);
    // Compares the contents, not the pointers. The expected record is built here from the same
    // invite link setting.
    EXPECT_EQ(*first, BaseClientConfig::Fixed(Framework::Config::InviteLink));
    EXPECT_EQ(raised, 1);
    LogInWith("token-2");
    const std::shared_ptr<const BaseClientConfig> second = session->BaseClientConfig();
    ASSERT_NE(second, nullptr);
    // The pointers have to differ while the contents in the next check are equal: a log-in puts a
    // new record in place and leaves the one handed out before as it was for those who still hold
    // it.
    EXPECT_NE(second, first) << "a new record";
    EXPECT_EQ(*second, *first);
    EXPECT_EQ(raised, 2);
    const auto lines = LogTexts();
    // Two log-ins, two lines that mention the balance: each reports it once, the repeated one
    // included.
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& line) { return line.find("game_balance") != std::string::npos; }),
        2);
}

}  // namespace
}  // namespace Tovak::Net::Testing
