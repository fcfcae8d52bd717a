#include <utility>

#include "framework/Config.h"
#include "framework/api/NetworkErrorException.h"
#include "framework/api/SessionExceptions.h"
#include "framework/logging/Log.h"
#include "framework/rx/ObservableUtils.h"
#include "net/PathSegment.h"
#include "platform/rx/Exceptions.h"
#include "platform/url/UrlText.h"
#include "protocol/api/JoinGameNotificationV2.pb.h"
#include "slots/room/SlotApiService.h"

// Joining a slot room: the socket, the REST join, the retries, and the reply applied in one go.
namespace Tovak::SlotClient {

namespace {

using Framework::Config;
using Framework::Log;
using Framework::NetworkErrorException;
using JoinReply = std::shared_ptr<Api::JoinGameNotificationV2>;

constexpr int kTimeoutsInARow = Config::SocketConnectRetryCount;
constexpr int kNetworkErrorsInAll = Config::SocketRequestRetryCount;

// The configured room socket address with its query replaced by the room's id.
std::string SocketUri(const std::string& gameId) {
    const std::optional<std::string>& configured = Config::GameWebSocketUri();
    if (!configured) {
        throw std::logic_error("No game websocket address is configured");
    }
    return configured->substr(0, configured->find_first_of("?#")) +
           "?game_id=" + Url::UrlText::EscapeDataString(gameId);
}

std::string SocketErrorText(const Net::WebSocketErrorEvent& error) {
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
struct SlotApiService::JoinAttempts {
    int timeoutsInARow = 0;
    int networkErrors = 0;
};

Rx::Observable<Rx::Unit> SlotApiService::JoinGame(const std::string& gameId) {
    BeginJoin(gameId);
    return Rx::Observable<>::Defer(
        [this, gameId] { return JoinWithRetries(SocketUri(gameId), std::make_shared<JoinAttempts>()); });
}

// Time-outs are retried inside the network-error retries: a network error starts the time-outs' count
// again.
Rx::Observable<Rx::Unit> SlotApiService::JoinWithRetries(std::string uri,
                                                         std::shared_ptr<JoinAttempts> attempts) {
    auto connect = Framework::Timeout(Connect(uri), Config::SocketConnectRetryTimeout,
                                      "SlotApiService.JoinGame", Core::TimeKind::Unscaled);
    auto attempt = connect.ContinueWith([this](const Rx::Unit&) { return RestJoin(); })
                       .Select([this](const JoinReply& reply) {
                           ApplyJoinReply(reply);
                           return Rx::UnitValue;
                       });
    return attempt.Catch(
        [this, uri = std::move(uri), attempts](std::exception_ptr error) -> Rx::Observable<Rx::Unit> {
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
                return Rx::Observable<>::Throw<Rx::Unit>(error);
            }
            return Rx::Observable<>::Timer(Config::SocketRequestRetryDelay, Core::TimeKind::Unscaled)
                .ContinueWith(
                    [this, uri, attempts](const std::int64_t&) { return JoinWithRetries(uri, attempts); });
        });
}

Rx::Observable<JoinReply> SlotApiService::RestJoin() {
    auto reply = ApplicationApiService()
                     ->SendApiRequest<Api::JoinGameNotificationV2>(
                         "games/" + Net::PathSegment(GameId()) + "/join", Framework::HttpApiMethod::POST)
                     // A join that ends without a reply fails at once rather than leave the socket open.
                     .Concat(Rx::Observable<>::Defer(
                         [] { return Rx::Observable<>::Throw<JoinReply>(Framework::LoggedOutException()); }))
                     .Take(1);
    auto socketError = OnError().Take(1).SelectMany([](const Net::WebSocketErrorEvent& error) {
        return Rx::Observable<>::Throw<JoinReply>(
            NetworkErrorException(SocketErrorText(error), error.exception));
    });
    auto socketClose = OnClose().Take(1).SelectMany([](const Net::WebSocketCloseEvent& close) {
        return Rx::Observable<>::Throw<JoinReply>(NetworkErrorException(
            "WebSocket closed unexpected: reason=" + close.reason + ", code=" + std::to_string(close.code) +
            ", wasClean=" + (close.wasClean ? "True" : "False")));
    });
    return Rx::Observable<>::Amb(reply, socketError, socketClose);
}

void SlotApiService::ApplyJoinReply(const JoinReply& reply) {
    try {
        // Checked before anything changes: a bad time fails the join with the room untouched.
        std::optional<Core::DateTime> serverTime;
        if (!reply->server_time().empty()) {
            serverTime = Core::DateTime::ParseIso(reply->server_time());
        }
        SilentChangeRoomIfNeeded(reply->game_id());
        SetVideoChannel(reply->agora_token(), reply->agora_uid());
        SetGameJoined(true);
        SetIsLiveShow(reply->live_show());
        if (serverTime) {
            Config::SetServerTime(*serverTime);
        }
        gameJoined_.Raise(reply->has_slot_room_state()
                              ? std::shared_ptr<Api::SlotRoomState>(reply, reply->mutable_slot_room_state())
                              : std::shared_ptr<Api::SlotRoomState>());
        GetUnreadPlayerMessages(reply->unread_player_messages())
            .Subscribe([](const Rx::Unit&) {}, [](std::exception_ptr error) { Log::Error(error); })
            .AddTo(*DisposeWithService);
        std::vector<std::shared_ptr<Api::ChatMessage>> history;
        history.reserve(static_cast<std::size_t>(reply->chat_history_size()));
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

}  // namespace Tovak::SlotClient
