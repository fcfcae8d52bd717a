/*
 * Opens the room's socket and then posts the join over REST, so the reply is applied only while a
 * connection is there to deliver the room's frames. JoinRoom starts the chain, JoinWithRetries
 * runs one attempt and calls itself again after a failure it may retry, RestJoin races the reply
 * against the socket, and ApplyJoinReply hands the result to the room's state and listeners. The
 * attempts of one subscription share a JoinAttempts, which bounds the retries. The lambdas hold a
 * bare this, so the service has to outlive the subscription.
 */
#include <utility>

#include "framework/Config.h"
#include "framework/api/NetworkErrorException.h"
#include "framework/api/SessionExceptions.h"
#include "framework/logging/Log.h"
#include "framework/rx/ObservableUtils.h"
#include "net/PathSegment.h"
#include "net/RoomApiService.h"
#include "platform/rx/Exceptions.h"
#include "platform/url/UrlText.h"
#include "protocol/api/JoinGameNotificationV2.pb.h"

// Joining a room: the socket, the REST join, the retries, and the reply applied in one go.
namespace Tovak::Net {

namespace {

using Framework::Config;
using Framework::Log;
using Framework::NetworkErrorException;
using JoinReply = std::shared_ptr<Api::JoinGameNotificationV2>;

// Both limits count failed attempts, the first one included: with a limit of 3, the third failure
// is passed on, after two retries.
constexpr int kTimeoutsInARow = Config::SocketConnectRetryCount;
constexpr int kNetworkErrorsInAll = Config::SocketRequestRetryCount;

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

// The configured room socket address with its query replaced by the game's id.
std::string SocketUri(const std::string& gameId) {
    // The cut drops a configured query or fragment, so "base?x=1#y" and the id "7" give
    // "base?game_id=7"; with neither present, find_first_of returns npos and the whole address is
    // kept.
    const std::optional<std::string>& configured = Config::GameWebSocketUri();
    if (!configured) {
        throw std::logic_error("No game websocket address is configured");
    }
    std::string uri = configured->substr(0, configured->find_first_of("?#"));
    return uri + "?game_id=" + Url::UrlText::EscapeDataString(gameId);
}

// Prefers the text of the carried exception; one that does not derive from std::exception has no
// text to read and falls through to the event's own message.
std::string ErrorText(const WebSocketErrorEvent& error) {
    if (error.exception) {
        try {
            std::rethrow_exception(error.exception);
        } catch (const std::exception& exception) {
            return exception.what();
        } catch (...) {
        }
    }
    return error.message;
}

}  // namespace

// The failures of one JoinGame call so far.
struct RoomApiService::JoinAttempts {
    // Set back to zero by a network error, whereas networkErrors is never set back. With limits of
    // 3 time-outs and 2 network errors, the longest run is two time-outs, an error, two time-outs
    // and the final error: six attempts.
    int timeoutsInARow = 0;
    int networkErrors = 0;
};

// BeginJoin runs at the call itself, while the address is read and the counters are created at
// subscription, so a second subscription starts again from zero failures.
Rx::Observable<Rx::Unit> RoomApiService::JoinRoom(const std::string& gameId) {
    BeginJoin(gameId);
    return Rx::Observable<>::Defer(
        [this, gameId] { return JoinWithRetries(SocketUri(gameId), std::make_shared<JoinAttempts>()); });
}

Rx::Observable<Rx::Unit> RoomApiService::JoinWithRetries(std::string uri,
                                                         std::shared_ptr<JoinAttempts> attempts) {
    // The time limit covers the connect alone; the REST join that follows is not under it.
    auto connect = Framework::Timeout(Connect(uri), Config::SocketConnectRetryTimeout,
                                      ClassName() + ".JoinGame", Core::TimeKind::Unscaled);
    // ApplyJoinReply runs inside the attempt, so what it throws also reaches the Catch below and
    // is sorted there by its type.
    auto attempt = connect.ContinueWith([this](const Rx::Unit&) { return RestJoin(); })
                       .Select([this](const JoinReply& reply) {
                           ApplyJoinReply(reply);
                           return Rx::UnitValue;
                       });
    return attempt.Catch(
        [this, uri = std::move(uri), attempts](std::exception_ptr error) -> Rx::Observable<Rx::Unit> {
            // The order of the steps matters: the failure is counted before the limit is checked,
            // and the retry passes on the same attempts object, so the counts carry over.
            if (Rx::IsError<Rx::TimeoutException>(error)) {
                ++attempts->timeoutsInARow;
                Log::Debug(error);
                if (attempts->timeoutsInARow >= kTimeoutsInARow) {
                    return Rx::Observable<>::Throw<Rx::Unit>(error);
                }
            } else if (Rx::IsError<NetworkErrorException>(error)) {
                ++attempts->networkErrors;
                attempts->timeoutsInARow = 0;
                Log::Debug(error);
                if (attempts->networkErrors >= kNetworkErrorsInAll) {
                    return Rx::Observable<>::Throw<Rx::Unit>(error);
                }
            } else {
                // Other failures, such as the LoggedOutException from RestJoin, end the join at
                // once because another attempt is not expected to change them.
                return Rx::Observable<>::Throw<Rx::Unit>(error);
            }
            // Each retry starts with the connect, which closes the socket of the failed attempt first.
            return Rx::Observable<>::Timer(Config::SocketRequestRetryDelay, Core::TimeKind::Unscaled)
                .ContinueWith(
                    [this, uri, attempts](const std::int64_t&) { return JoinWithRetries(uri, attempts); });
        });
}

Rx::Observable<JoinReply> RoomApiService::RestJoin() {
    auto reply = ApplicationApiService()
                     ->SendApiRequest<Api::JoinGameNotificationV2>("games/" + PathSegment(GameId()) + "/join",
                                                                   Framework::HttpApiMethod::POST)
                     // A join that ends without a reply (no session, or a silent log-in that gave up) fails
                     // at once: the socket would otherwise wait open for nothing.
                     .Concat(Rx::Observable<>::Defer(
                         [] { return Rx::Observable<>::Throw<JoinReply>(Framework::LoggedOutException()); }))
                     .Take(1);
    // An error or close yields no value but a NetworkErrorException, the type that JoinWithRetries
    // counts and retries.
    auto socketError = OnError().Take(1).SelectMany([](const WebSocketErrorEvent& error) {
        return Rx::Observable<>::Throw<JoinReply>(NetworkErrorException(ErrorText(error), error.exception));
    });
    auto socketClose = OnClose().Take(1).SelectMany([](const WebSocketCloseEvent& close) {
        return Rx::Observable<>::Throw<JoinReply>(NetworkErrorException(
            "WebSocket closed unexpected: reason=" + close.reason + ", code=" + std::to_string(close.code) +
            ", wasClean=" + BoolText(close.wasClean)));
    });
    // Amb follows whichever source reacts first and drops the others, so a close that comes after
    // the reply no longer fails this join.
    return Rx::Observable<>::Amb(reply, socketError, socketClose);
}

void RoomApiService::ApplyJoinReply(const JoinReply& reply) {
    try {
        // Checked before anything changes: a bad time fails the join with the room untouched.
        std::optional<Core::DateTime> serverTime;
        if (!reply->server_time().empty()) {
            serverTime = Core::DateTime::ParseIso(reply->server_time());
        }
        // Listeners told by RaiseGameJoined may read the room, the video channel and the live-show
        // flag, so these are set before it.
        SilentChangeRoomIfNeeded(reply->game_id());
        SetVideoChannel(reply->agora_token(), reply->agora_uid());
        SetGameJoined(true);
        SetIsLiveShow(reply->live_show());
        if (serverTime) {
            Config::SetServerTime(*serverTime);
        }
        RaiseGameJoined(reply);
        // Runs beside the join: a failed fetch is logged and does not fail the join, and the
        // subscription ends with the service.
        GetUnreadPlayerMessages(reply->unread_player_messages())
            .Subscribe([](const Rx::Unit&) {}, [](std::exception_ptr error) { Log::Error(error); })
            .AddTo(*DisposeWithService);
        std::vector<std::shared_ptr<Api::ChatMessage>> history;
        history.reserve(static_cast<std::size_t>(reply->chat_history_size()));
        // Each pointer aliases a line inside the reply and shares ownership of the whole reply, so
        // nothing is copied and the reply lives as long as a listener keeps one line.
        for (Api::ChatMessage& line : *reply->mutable_chat_history()) {
            history.emplace_back(reply, &line);
        }
        SetChatHistory(history);
        SetChatConfig(reply->game_id(), reply->chat_delay());
        UpdateLiveShowStatus(Services().applicationService ? Services().applicationService->CurrentRoomGame()
                                                           : std::nullopt);
    } catch (...) {
        // No frame reaches the room's listeners without the join that they were told of.
        SetGameJoined(false);
        throw;
    }
}

}  // namespace Tovak::Net
