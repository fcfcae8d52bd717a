// The friendship half of FriendInviteService: friendship changes and queries, and the friends leaderboard.
#include <exception>
#include <memory>
#include <string>

#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/logging/Log.h"
#include "net/IApplicationApiService.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/ExceptionText.h"
#include "protocol/api/FriendsLeaderboardRequest.pb.h"
#include "protocol/api/FriendsLeaderboardResponse.pb.h"
#include "protocol/api/FriendshipStatusRequest.pb.h"
#include "protocol/api/FriendshipStatusResponse.pb.h"
#include "protocol/api/UpdateFriendshipStatusRequest.pb.h"
#include "protocol/api/UpdateFriendshipStatusResponse.pb.h"
#include "social/friends/FriendInviteService.h"

namespace Tovak::Application {

namespace {

using Framework::Log;

// The chat's bots are answered on the device.
bool IsBot(const std::string& playerId) {
    // A case-sensitive prefix test: "bot42" is a bot, "Bot42" is not.
    return playerId.starts_with("bot");
}

// Matched whole, and only when a friendship is changed; a status query for this id still goes to
// the server.
constexpr const char* RefusedPlayerId = "admin";

}  // namespace

Rx::Observable<bool> FriendInviteService::UpdateFriendshipStatus(const std::string& friendId,
                                                                 Api::FriendshipOperation operation) {
    // Only an invitation from the chat is answered here; other operations on a bot go on to the
    // server. This branch runs at the call and not on subscription, so the invitation is stored
    // even if nobody listens to the result.
    if (IsBot(friendId) && operation == Api::add_from_chat) {
        // The save is written only when AddInvite reports true; the caller gets true either way.
        if (SaveData().AddInvite(friendId)) {
            StoreSaveData();
        }
        return Rx::Observable<>::Return(true);
    }
    if (friendId == RefusedPlayerId) {
        return Rx::Observable<>::Return(false);
    }
    const Core::LivenessToken alive = alive_.Token();
    // Deferred, so the request goes out and the loading screen shows on subscription, once for
    // each subscriber. The service may be gone by then, so the token is checked before any member
    // is touched.
    return Rx::Observable<>::Defer([this, alive, friendId, operation]() -> Rx::Observable<bool> {
        if (!alive.IsAlive()) {
            return Rx::Observable<>::Return(false);
        }
        Api::UpdateFriendshipStatusRequest request;
        request.set_player_id(friendId);
        request.set_operation(operation);
        // One request can call hide more than once: on the reply or the error, and again when the
        // stream ends. It must therefore bear repeated calls. The last hook also covers a
        // subscriber that cancels before an answer.
        auto hide = ShowLoading();
        return deps_.Api
            ->SendApiRequest<Api::UpdateFriendshipStatusResponse>(UpdateFriendshipPath, request,
                                                                  Framework::HttpApiMethod::POST)
            .Select([hide](const auto&) {
                hide();
                // The reply's content is not read: a delivered reply counts as success.
                return true;
            })
            .Catch([hide](std::exception_ptr error) {
                Log::Error("UpdateFriendshipStatus: " + Core::ExceptionMessage(error));
                hide();
                // A failed request becomes a plain false, the same answer as for a refused id or a
                // service that is gone, so subscribers cannot tell these apart.
                return Rx::Observable<>::Return(false);
            })
            .DoOnCancelOrTerminate(hide);
    });
}

// Unlike the two calls around it, this one shows no loading screen and catches nothing, so a
// failed request reaches the subscriber as an error.
Rx::Observable<Api::FriendshipStatus> FriendInviteService::GetFriendshipStatus(const std::string& friendId) {
    if (IsBot(friendId)) {
        // Reads what UpdateFriendshipStatus saved: a bot invited from the chat stays pending, as
        // no server answers for it.
        return Rx::Observable<>::Return(SaveData().IsInvited(friendId) ? Api::pending : Api::absent);
    }
    Api::FriendshipStatusRequest request;
    request.set_friend_id(friendId);
    return deps_.Api
        ->SendApiRequest<Api::FriendshipStatusResponse>(CheckFriendshipPath, request,
                                                        Framework::HttpApiMethod::POST)
        .Select([](const std::shared_ptr<Api::FriendshipStatusResponse>& reply) {
            // A null reply is read as no friendship.
            return reply != nullptr ? reply->status() : Api::absent;
        });
}

Rx::Observable<std::shared_ptr<const Api::FriendsLeaderboardResponse>>
FriendInviteService::UpdateLeaderboards(int startPosition, int endPosition) {
    using Reply = std::shared_ptr<const Api::FriendsLeaderboardResponse>;
    const Core::LivenessToken alive = alive_.Token();
    return Rx::Observable<>::Defer([this, alive, startPosition, endPosition]() -> Rx::Observable<Reply> {
        if (!alive.IsAlive()) {
            // With the service gone the stream completes without a value, as it does after a
            // failed request.
            return Rx::Observable<>::Empty<Reply>();
        }
        Log::Warn(Core::Format("UpdateLeaderboards({0}, {1})", startPosition, endPosition));
        Api::FriendsLeaderboardRequest request;
        request.set_start_position(startPosition);
        request.set_end_position(endPosition);
        auto hide = ShowLoading();
        return deps_.Api
            ->SendApiRequest<Api::FriendsLeaderboardResponse>(LeaderboardPath, request,
                                                              Framework::HttpApiMethod::POST)
            .Select([hide](const std::shared_ptr<Api::FriendsLeaderboardResponse>& reply) {
                // Hidden before the reply is passed on, so subscribers handle it with the loading
                // screen already told to go.
                hide();
                return Reply(reply);
            })
            .Catch([hide](std::exception_ptr error) {
                Log::Error("GetFriendsLeaderboard: " + Core::ExceptionMessage(error));
                hide();
                // The error ends here in the log; a subscriber notices the failure only by a
                // completion with no value before it.
                return Rx::Observable<>::Empty<Reply>();
            })
            .DoOnCancelOrTerminate(hide);
    });
}

}  // namespace Tovak::Application
