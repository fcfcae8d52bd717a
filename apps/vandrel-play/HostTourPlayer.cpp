/*
 * Connects to the room's socket as a client and records what arrives there. Frames pass through
 * OnFrame, which picks out a few types, decodes their payloads and appends one value per event to
 * the matching list. The Heard queries search those lists, and nothing here removes an entry, so
 * an answer that has turned true stays true however late a tour step asks.
 */
#include "apps/vandrel-play/HostTourPlayer.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "backend/LocalBackend.h"
#include "framework/logging/Log.h"
#include "net/SocketFrame.h"
#include "net/WebSocketConnection.h"
#include "platform/core/Base64.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/BatchedNotification.pb.h"
#include "protocol/api/ChatMessageRequest.pb.h"
#include "protocol/api/LiveShowGameNotification.pb.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/common/ChatMessage.pb.h"

namespace Tovak::Play {

namespace {

template <class T>
bool Holds(const std::vector<T>& heard, const T& value) {
    return std::find(heard.begin(), heard.end(), value) != heard.end();
}

// The payload is Base64 text around an encoded message, so it is undone in two stages; a failure
// in either gives nullopt, and OnFrame then records nothing for that frame.
template <class Message>
std::optional<Message> PayloadOf(const Net::SocketFrame& frame) {
    Message message;
    const std::optional<std::string> bytes = Core::Base64::Decode(frame.payload);
    if (!bytes || !Api::Parse(*bytes, message)) {
        return std::nullopt;
    }
    return message;
}

}  // namespace

// The handlers capture this object, which is one reason it must stay in place and is not copyable.
// They are filled in before the connection is built because its constructor takes them.
HostTourPlayer::HostTourPlayer(const Backend::LocalBackend& backend) : backend_(backend) {
    Net::WebSocketHandlers handlers;
    handlers.onOpen = [this] { open_ = true; };
    handlers.onMessage = [this](const std::string& text) { OnFrame(text); };
    handlers.onClose = [this](const Net::WebSocketCloseEvent&) { open_ = false; };
    socket_ =
        std::make_unique<Net::WebSocketConnection>(backend_.SocketUrl(), handlers, Net::WebSocketOptions{});
}

// Defined here, where WebSocketConnection is a complete type, since the header only declares it
// and the unique_ptr needs the full type to delete it.
HostTourPlayer::~HostTourPlayer() = default;

void HostTourPlayer::Say(const std::string& text) {
    // The exchange sets the flag and returns its old value: the first call sees false and sends,
    // the next sees true and returns. The tour's step can thus repeat Say while it waits for Said.
    if (std::exchange(saying_, true)) {
        return;
    }
    Api::ChatMessageRequest request;
    request.set_message(text);
    request.set_game_id(backend_.GameId());
    Net::SocketFrame frame;
    frame.type = "chat_msg";
    frame.payload = Core::Base64::Encode(Api::Encode(request));
    socket_->Send(frame.ToJson(), [this](bool written) { said_ = written; });
}

bool HostTourPlayer::HeardBall(int number) const {
    return Holds(balls_, number);
}

bool HostTourPlayer::HeardRoundEnd(const std::string& roundId) const {
    return Holds(roundEnds_, roundId);
}

bool HostTourPlayer::HeardLine(const std::string& text) const {
    return Holds(lines_, text);
}

bool HostTourPlayer::HeardRemovalOf(const std::string& playerId) const {
    return Holds(removals_, playerId);
}

bool HostTourPlayer::HeardShowGame(const std::string& gameId) const {
    return Holds(games_, gameId);
}

void HostTourPlayer::OnFrame(const std::string& text) {
    const std::optional<Net::SocketFrame> frame = Net::SocketFrame::Parse(text);
    if (!frame) {
        Framework::Log::Warn("The tour's player heard a frame it cannot read");
        return;
    }
    if (frame->type == "ball_call") {
        if (const auto ball = PayloadOf<Api::BallCallNotification>(*frame)) {
            balls_.push_back(ball->ball_call());
        }
    } else if (frame->type == "round_finished") {
        if (const auto finished = PayloadOf<Api::RoundFinishedNotification>(*frame)) {
            roundEnds_.push_back(finished->round_id());
        }
    } else if (frame->type == "live_show_game_notification") {
        if (const auto game = PayloadOf<Api::LiveShowGameNotification>(*frame)) {
            games_.push_back(game->live_show_game_id());
        }
    } else if (frame->type == "batched") {
        // One batch can add several lines but at most one removal. An empty id means no removal,
        // so it is not recorded.
        if (const auto batched = PayloadOf<Api::BatchedNotification>(*frame)) {
            for (const Api::ChatMessage& line : batched->chat_messages()) {
                lines_.push_back(line.message());
            }
            if (!batched->remove_player_messages().empty()) {
                removals_.push_back(batched->remove_player_messages());
            }
        }
    }
}

}  // namespace Tovak::Play
