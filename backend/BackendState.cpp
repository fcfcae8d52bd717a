/*
 * Ties the areas together without their knowing each other: they register callbacks here, and the
 * area that owns a reply or an event runs them through the Fill and Tell methods. It also sends
 * the room socket's frames, choosing the listeners by the target each socket connected with. The
 * mutex is never taken in this code, so callers must hold it where shared state is read.
 */
#include "backend/BackendState.h"

#include "net/SocketFrame.h"
#include "net/testing/LoopbackWebSocketServer.h"
#include "net/testing/TestKeyPair.h"
#include "platform/core/Base64.h"
#include "platform/url/UrlText.h"
#include "protocol/WireEncoding.h"

namespace Tovak::Backend {

// The parameter is moved from first, so the seed has to be read through this->options. That works
// because options is declared before random and members are initialised in that order.
BackendState::BackendState(LocalBackendOptions options, Net::Testing::LoopbackWebSocketServer& socket)
    : options(std::move(options)),
      random(this->options.seed),
      socket_(socket),
      key_(std::make_unique<Net::Testing::KeyPair>()) {}

// Defined here because KeyPair is only declared in the header and unique_ptr needs the full type
// to delete it.
BackendState::~BackendState() = default;

std::string BackendState::PublicKeyXml() const {
    return key_->PublicXml();
}

std::string BackendState::OpenDeviceToken(const std::string& base64) const {
    return key_->Decrypt(base64);
}

std::string BackendState::SocketUrl() const {
    return socket_.BaseUrl() + "socket";
}

namespace {

// The message is encoded to bytes and then to Base64, since the frame itself is JSON text and
// cannot hold raw bytes.
std::string FrameText(const std::string& type, const google::protobuf::Message& message) {
    Net::SocketFrame frame;
    frame.type = type;
    frame.payload = Core::Base64::Encode(Api::Encode(message));
    return frame.ToJson();
}

}  // namespace

void BackendState::Send(const std::string& type, const google::protobuf::Message& message) const {
    socket_.Send(FrameText(type, message));
}

void BackendState::SendTo(const std::vector<std::uint64_t>& sockets, const std::string& type,
                          const google::protobuf::Message& message) const {
    socket_.SendTo(sockets, FrameText(type, message));
}

// A missing token and an empty one are treated alike: both stand for the player's session token.
std::string BackendState::SocketBearer(const std::string& socketTarget) const {
    const std::string token = Url::UrlText::QueryValue(socketTarget, "token").value_or("");
    return token.empty() ? options.sessionToken : token;
}

void BackendState::SendToRoom(const std::string& type, const google::protobuf::Message& message,
                              Room room) const {
    // The rule may give no room; an empty optional equals neither room, so such a socket is left
    // out.
    SendWhere(type, message, [this, room](const std::string& target) { return roomRule_(target) == room; });
}

void BackendState::SendToPlayerInRoom(const std::string& type, const google::protobuf::Message& message,
                                      Room room) const {
    SendWhere(type, message, [this, room](const std::string& target) {
        // Both tests must hold: another bearer's socket in the same room is skipped, and so is the
        // player's socket in the other room.
        return SocketBearer(target) == options.sessionToken && roomRule_(target) == room;
    });
}

void BackendState::SendWhere(const std::string& type, const google::protobuf::Message& message,
                             const std::function<bool(const std::string& socketTarget)>& heard) const {
    // Returning here also keeps the tests passed in from calling an unset roomRule_, which would
    // throw std::bad_function_call.
    if (!roomRule_) {
        Send(type, message);
        return;
    }
    std::vector<std::uint64_t> sockets;
    for (const Net::Testing::LoopbackWebSocketServer::Connection& socket : socket_.OpenConnections()) {
        if (heard(socket.target)) {
            sockets.push_back(socket.id);
        }
    }
    SendTo(sockets, type, message);
}

// The parts run in the order they were added, on the same reply, so a later one sees and may
// overwrite what an earlier one wrote.
void BackendState::FillJoin(Api::JoinGameNotificationV2& reply) const {
    for (const JoinPart& part : joinParts_) {
        part(reply);
    }
}

void BackendState::FillLogIn(Api::ClientConfig& configs) const {
    for (const LogInPart& part : logInParts_) {
        part(configs);
    }
}

// Each registered entry holds three callbacks, and this method, FillCard and TellDaub call theirs
// without testing it. AddRoundPart therefore needs all three callable, a lambda that does nothing
// where an area has no use for one.
void BackendState::FillRules(const std::string& roundId, Api::RoundRules& rules) const {
    for (const RoundParts& parts : roundParts_) {
        parts.rules(roundId, rules);
    }
}

void BackendState::FillCard(Api::Card& card) const {
    for (const RoundParts& parts : roundParts_) {
        parts.card(card);
    }
}

void BackendState::TellDaub(const Api::Card& card, int cellIndex, const std::vector<int>& called) const {
    for (const RoundParts& parts : roundParts_) {
        parts.daub(card, cellIndex, called);
    }
}

void BackendState::TellRoundEnd(const std::string& roundId, bool playerPlayed) const {
    for (const RoundEndPart& part : roundEndParts_) {
        part(roundId, playerPlayed);
    }
}

// One handler per type: registering a type again replaces the earlier handler. The payload is
// passed on as received, so any decoding is the handler's work.
bool BackendState::DispatchClientFrame(const std::string& type, const std::string& payload) const {
    const auto found = frameHandlers_.find(type);
    if (found == frameHandlers_.end()) {
        return false;
    }
    found->second(payload);
    return true;
}

// Skips FrameText, so the text goes out without the type and payload wrapping, and without regard
// to rooms.
void BackendState::SendRaw(const std::string& text) const {
    socket_.Send(text);
}

}  // namespace Tovak::Backend
