/*
 * Describes REST calls as compile-time constants and holds the templates that send them. A feature
 * method picks a constant, wraps its message with Body and calls Send, or SendAt when the path has
 * a {} to fill; Send itself goes through SendAt. From there the path is composed, SendEndpoint
 * does the sending, and the reply comes back as a stream of the type the caller named. SendAt and
 * Send are member templates of ApplicationApiService, so a source file that calls them includes
 * this header to instantiate them.
 */
#pragma once

#include <exception>
#include <memory>

#include "net/ApiEndpoint.h"
#include "net/ApplicationApiService.h"

// The REST endpoints the features use: verb, path, kind, time-out and whether a possibly delivered failure
// may be sent again. The leaderboard's path comes from LeaderboardHelper::ToBoardPath.
namespace Tovak::Net::Endpoints {

using enum Framework::HttpApiMethod;
using enum EndpointKind;

// The values are positional: verb, path, kind, then an optional time-out in seconds and an
// optional resend flag. An entry that stops after the kind takes the defaults of ApiEndpoint for
// the rest.
inline constexpr ApiEndpoint FetchHostFollowsList{GET, "profile/follows", Direct};
inline constexpr ApiEndpoint FollowHost{POST, "hosts/follow", Direct};
inline constexpr ApiEndpoint UnfollowHost{POST, "hosts/unfollow", Direct};
// Shares the path "dips" with the entry below; the verb alone tells reading the pop-ups from
// reporting what the player did with one.
inline constexpr ApiEndpoint UpdateCrmPopupsData{GET, "dips", Direct};
inline constexpr ApiEndpoint SendCrmPopupUserAction{POST, "dips", Direct};
inline constexpr ApiEndpoint ClaimChainOffer{POST, "/chain-offers/claim-item/", Direct};
inline constexpr ApiEndpoint ValidateName{POST, "profile/validate-name", Direct};
inline constexpr ApiEndpoint UpdatePlayerProfile{POST, "profile", Direct};
inline constexpr ApiEndpoint UpdatePlayerInventory{GET, "inventory/", Direct};
inline constexpr ApiEndpoint GeneratePlayerName{POST, "profile/generate-name", Direct};
inline constexpr ApiEndpoint RewardsList{GET, "rewards/", Direct};
// The {} is a slot for one path segment, so this entry has to go through SendAt: a reward id of 42
// gives rewards/42/collect. Send passes no segments and suits the paths without a slot.
inline constexpr ApiEndpoint CollectReward{POST, "rewards/{}/collect", Direct};
inline constexpr ApiEndpoint SendDeepLinkToServer{POST, "deep-link/", Direct};
inline constexpr ApiEndpoint RegisterPushNotifications{POST, "push/register", Guarded};
inline constexpr ApiEndpoint DisablePushNotifications{POST, "/push/disable", Guarded};
inline constexpr ApiEndpoint ConfirmPushNotification{POST, "push/confirm", Guarded};
inline constexpr ApiEndpoint ApplyRewardForVideo{POST, "rewarded-videos/show", Direct};
inline constexpr ApiEndpoint UpdateEventsData{GET, "events/", Direct};
inline constexpr ApiEndpoint UpdateEventData{GET, "events/{}", Direct};
inline constexpr ApiEndpoint GetStageEventData{POST, "events/get-single-stage", Direct};
inline constexpr ApiEndpoint StartStream{POST, "zuv/start-stream", Direct};
inline constexpr ApiEndpoint StopStream{POST, "zuv/stop-stream", Direct};
// The false stops a resend after a failure that may have reached the server, because a repeat
// could apply the booster twice. The 10 is written out only because the flag comes after it and
// cannot be given alone.
inline constexpr ApiEndpoint ApplyBooster{POST, "/rounds/{}/apply-booster-v2", Direct, 10, false};
// The constant and its path use different words for the same call, so search for both when tracing
// it.
inline constexpr ApiEndpoint LuckyBingoCall{POST, "/rounds/{}/apply-lucky-rocket", Direct, 10, false};
inline constexpr ApiEndpoint GetUnreadPlayerMessages{GET, "player_messages/", Direct};
inline constexpr ApiEndpoint ReadDirectMessage{POST, "player_messages/read", Direct};
inline constexpr ApiEndpoint UpdateLeaderboardInfo{GET, "/leaderboard/info", Direct};
inline constexpr ApiEndpoint ApplyReferralCode{POST, "referral-code/{}", Direct};
inline constexpr ApiEndpoint FetchAppConfig{POST, "authorization/system-state/", Direct};
// Reading the bonus and collecting it use one path; changing GET to POST here would turn a look
// into a claim.
inline constexpr ApiEndpoint GetDailyBonusInfo{GET, "/rewards/daily-bonus/", Direct};
inline constexpr ApiEndpoint CollectDailyBonus{POST, "/rewards/daily-bonus/", Direct};
inline constexpr ApiEndpoint GetBankruptcyBonusInfo{GET, "subscriptions/get-bankruptcy-protection-info",
                                                    Direct};
inline constexpr ApiEndpoint CollectBankruptcyBonus{POST, "subscriptions/collect-bankruptcy-protection",
                                                    Direct};
inline constexpr ApiEndpoint GetReferralTrack{GET, "referral-code/player-referral-track", Direct};
inline constexpr ApiEndpoint GetFriendsLeaderboard{POST, "referral-code/get-friends-leaderboard", Direct};
inline constexpr ApiEndpoint UpdateFriendshipStatus{POST, "referral-code/update-friendship-status", Direct};
inline constexpr ApiEndpoint UpdateReferralLink{POST, "referral-code/add-referral-link", Guarded};
inline constexpr ApiEndpoint GetInviterInfo{GET, "referral-code/inviter-info", Guarded};
inline constexpr ApiEndpoint GetFriendshipStatus{POST, "referral-code/check-friendship-status", Guarded};
inline constexpr ApiEndpoint SetInviterInfo{POST, "referral-code/add-referral-link-inviter", Guarded};
inline constexpr ApiEndpoint SendAnalyticsEvent{POST, "analytics/events/", Direct};
inline constexpr ApiEndpoint UpdatePlayerInventoryV2{POST, "inventory/v2", Direct};
inline constexpr ApiEndpoint GetEventsStatus{GET, "events/status-and-balances", Guarded};
inline constexpr ApiEndpoint GetPullTabEventConfig{GET, "pull-tab/event-data", Guarded};
// Buying cards must not be repeated blindly, hence the false; revealing a row, just below, keeps
// the default.
inline constexpr ApiEndpoint SendPullTabPurchaseRequest{POST, "pull-tab/purchase-cards", Direct, 10, false};
inline constexpr ApiEndpoint SendPullTabRevealRequest{POST, "pull-tab/reveal-card-row", Direct};
inline constexpr ApiEndpoint RequestCollectionsInfo{POST, "collections/get-paginated", Direct};
// Store receipts get 20 seconds, twice the 10 written out in other entries. The resend flag is
// left at its default, unlike for the soft purchase further down.
inline constexpr ApiEndpoint ValidateAndroidPurchase{POST, "/store/validate-android-purchase/", Direct, 20};
inline constexpr ApiEndpoint ValidateIosPurchase{POST, "/store/validate-ios-purchase/", Direct, 20};
inline constexpr ApiEndpoint ValidateSubscriptionReceipt{POST, "subscriptions/validate-subscription-receipt/",
                                                         Direct};
// A soft purchase that timed out may still have been booked, so it is not sent a second time on
// its own.
inline constexpr ApiEndpoint RequestStorePurchaseItem{POST, "/store/validate-soft-purchase/", Direct, 10,
                                                      false};
inline constexpr ApiEndpoint RequestStoreOffersLimits{GET, "store/get-purchase-limits/{}", Direct};
inline constexpr ApiEndpoint RequestStoreCatalogItems{GET, "/store/all-items/", Direct};
inline constexpr ApiEndpoint RequestStoreData{GET, "/store/items/", Direct};
inline constexpr ApiEndpoint FetchMomentsData{GET, "moments/get-active-album", Guarded};
inline constexpr ApiEndpoint SetDisplayed{POST, "moments/mark-set-as-displayed", Guarded};
inline constexpr ApiEndpoint FetchMomentsConfig{GET, "moments/get-moments-status", Guarded};
inline constexpr ApiEndpoint FetchHistory{POST, "moments/get-cards-history", Guarded};
inline constexpr ApiEndpoint FetchPastAlbums{GET, "moments/get-player-album-history", Guarded};
inline constexpr ApiEndpoint FetchAlbumById{GET, "moments/get-album-by-id/{}", Guarded};
inline constexpr ApiEndpoint GetConfig{GET, "/eggs/get_config", Guarded};
inline constexpr ApiEndpoint GetEggs{GET, "/eggs/list", Guarded};
inline constexpr ApiEndpoint OpenEgg{POST, "/eggs/open", Guarded};
inline constexpr ApiEndpoint StartIncubating{POST, "/eggs/start_incubation", Guarded};
// Same path family as the other egg actions, but the only one of them that refuses a resend.
inline constexpr ApiEndpoint InstantOpenEgg{POST, "/eggs/instant_open", Guarded, 10, false};
inline constexpr ApiEndpoint DismissEgg{POST, "/eggs/dismiss_unallocated_egg", Guarded};
inline constexpr ApiEndpoint GetPartnersStatus{GET, "partners/event-status", Guarded};
inline constexpr ApiEndpoint GetPartnersEventData{GET, "partners/event-data", Guarded};
inline constexpr ApiEndpoint GetPartnershipInvites{POST, "partners/invites", Guarded};
inline constexpr ApiEndpoint GetPartnersSuggestions{POST, "partners/suggestions", Guarded};
inline constexpr ApiEndpoint PlayGame{POST, "partners/play", Guarded, 10, false};
inline constexpr ApiEndpoint UpdateRelation{POST, "partners/update-relation-status", Guarded};
inline constexpr ApiEndpoint SetTutorialShown{POST, "partners/seen-onboarding", Guarded};
inline constexpr ApiEndpoint GetBingoHallProgress{GET, "bingo-halls/progress", Direct};
inline constexpr ApiEndpoint GetBingoHallCode{POST, "bingo-halls/code", Direct};
inline constexpr ApiEndpoint LinkBingoHall{POST, "bingo-halls/link", Direct};
inline constexpr ApiEndpoint ActivateBingoHallCode{POST, "bingo-halls/validate-code", Direct};
inline constexpr ApiEndpoint GetGoldenBallEventConfig{GET, "/golden-ball/event-data", Guarded};
// The drop is sent at most once after a doubtful failure, while the result that follows it keeps
// the default.
inline constexpr ApiEndpoint SendGoldenBallDropRequest{POST, "golden-ball/drop", Guarded, 10, false};
inline constexpr ApiEndpoint SendGoldenBallResult{POST, "golden-ball/drop-result", Guarded};

}  // namespace Tovak::Net::Endpoints

namespace Tovak::Net {

// The request message as the body a send keeps.
template <class TMessage>
std::shared_ptr<const google::protobuf::Message> Body(TMessage message) {
    // Callers that pass a const reference pay for one copy at the parameter; those that pass
    // std::move do not. The shared pointer then keeps the message alive after the caller returns,
    // which the send needs because it finishes later.
    return std::make_shared<const TMessage>(std::move(message));
}

// The endpoint methods' one way to the HTTP layer: the path composed from the segments (a failure to compose
// fails the call, nothing sent), then the send by the endpoint's kind, the reply as its own type.
template <class TReply>
ApiReply<TReply> ApplicationApiService::SendAt(const ApiEndpoint& endpoint, PathSegments segments,
                                               std::shared_ptr<const google::protobuf::Message> body) {
    std::string path;
    try {
        // Composed at the call, not at the subscription. Only std::invalid_argument becomes a
        // stream error; any other exception leaves this method directly.
        path = endpoint.Path(segments);
    } catch (const std::invalid_argument&) {
        return Rx::Observable<>::Throw<std::shared_ptr<TReply>>(std::current_exception());
    }
    // The default instance serves as the pattern for the reply. Protobuf keeps it for the whole
    // run, so a reference to it still holds when the answer arrives later.
    return SendEndpoint(endpoint, std::move(path), std::move(body), TReply::default_instance())
        .Select([](const std::shared_ptr<google::protobuf::Message>& reply) {
            // An unchecked cast: it is right only because the reply was asked for with the
            // prototype of this same TReply. Passing another prototype above would break it
            // without a compile error.
            return std::static_pointer_cast<TReply>(reply);
        });
}

// For fixed paths. Leaving the body out sends no message at all, which is different from sending
// an empty one.
template <class TReply>
ApiReply<TReply> ApplicationApiService::Send(const ApiEndpoint& endpoint,
                                             std::shared_ptr<const google::protobuf::Message> body) {
    return SendAt<TReply>(endpoint, {}, std::move(body));
}

}  // namespace Tovak::Net
