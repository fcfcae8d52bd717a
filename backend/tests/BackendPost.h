#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "backend/LocalBackend.h"
#include "net/HttpTransport.h"
#include "net/SecurityUtils.h"
#include "net/SocketFrame.h"
#include "platform/core/Base64.h"
#include "platform/core/TestDriver.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/AuthorizationRequest.pb.h"
#include "protocol/api/AuthorizationResponse.pb.h"
#include "protocol/api/ChatMessageRequest.pb.h"
#include "protocol/api/DaubWebsocketNotification.pb.h"

namespace Tovak::Backend::Testing {

// A request to the back end as the client's transport sends it, with that bearer token (none when empty) and
// a protobuf body, pumped until its outcome arrives.
inline Net::HttpTransferOutcome SendAs(Core::TestDriver& driver, Net::HttpTransport& transport,
                                       const LocalBackend& backend, const std::string& token,
                                       const std::string& method, const std::string& path,
                                       const std::optional<std::string>& body) {
    Net::HttpTransferRequest request;
    request.url = backend.Environment().ApiEndpointUri + path;
    request.method = method;
    request.headers = {"Content-Type: application/protobuf"};
    if (!token.empty()) {
        request.headers.push_back("Authorization: Bearer " + token);
    }
    request.body = body;
    std::optional<Net::HttpTransferOutcome> outcome;
    transport.Start(request, [&](Net::HttpTransferOutcome done) { outcome = std::move(done); });
    EXPECT_TRUE(driver.PumpIoUntil([&] { return outcome.has_value(); }));
    return outcome.value_or(Net::HttpTransferOutcome{});
}

// The same with the player's session token.
inline Net::HttpTransferOutcome SendTo(Core::TestDriver& driver, Net::HttpTransport& transport,
                                       const LocalBackend& backend, const std::string& method,
                                       const std::string& path, const std::optional<std::string>& body) {
    return SendAs(driver, transport, backend, backend.SessionToken(), method, path, body);
}

// Logs the device in as the host application does (a guest token signed with a fresh secret, the secret
// sealed with the server's key); the token handed out, empty when refused.
inline std::string LogInHostDevice(Core::TestDriver& driver, Net::HttpTransport& transport,
                                   const LocalBackend& backend, const std::string& deviceId) {
    const std::string secret = Net::SecurityUtils::GenerateSecret();
    Api::AuthorizationRequest asked;
    asked.set_device_id(deviceId);
    asked.set_application_type(Api::host_app);
    asked.set_guest_token(Net::SecurityUtils::GenerateJwt(deviceId, secret, driver.Clock().UtcNow()));
    asked.set_device_token(Net::SecurityUtils::EncryptSecret(secret, backend.Environment().DevicePublicKey));
    const Net::HttpTransferOutcome outcome =
        SendAs(driver, transport, backend, "", "POST", "authorization/", Api::Encode(asked));
    Api::AuthorizationResponse reply;
    return outcome.statusCode == 200 && Api::Parse(outcome.body, reply) ? reply.token() : std::string();
}

// A room socket's frame of the type carrying the message, as the client sends it.
inline std::string ClientFrame(const std::string& type, const google::protobuf::Message& message) {
    Net::SocketFrame frame;
    frame.type = type;
    frame.payload = Core::Base64::Encode(Api::Encode(message));
    return frame.ToJson();
}

// The room socket's frame of a player's chat line in the room, as the client sends it.
inline std::string ChatLineFrame(const std::string& text, const std::string& gameId = "room-1") {
    Api::ChatMessageRequest request;
    request.set_message(text);
    request.set_game_id(gameId);
    return ClientFrame("chat_msg", request);
}

// The room socket's frame of the player's daubs on a card's cells, as the client's daub frames send them.
inline std::string DaubFrame(const std::string& cardId, const std::vector<int>& cells) {
    Api::DaubWebsocketNotification daubs;
    for (const int cell : cells) {
        Api::DaubCellRequest& daub = *daubs.add_daubs();
        daub.set_card_id(cardId);
        daub.set_cell_index(cell);
    }
    return ClientFrame("daub", daubs);
}

inline Net::HttpTransferOutcome PostTo(Core::TestDriver& driver, Net::HttpTransport& transport,
                                       const LocalBackend& backend, const std::string& path,
                                       const std::optional<std::string>& body) {
    return SendTo(driver, transport, backend, "POST", path, body);
}

// The server error's `code` of a refused request's JSON body; -1 without one.
inline int ErrorCodeOf(const Net::HttpTransferOutcome& outcome) {
    const std::size_t at = outcome.body.find("\"code\":");
    return at == std::string::npos ? -1 : std::stoi(outcome.body.substr(at + 7));
}

inline Net::HttpTransferOutcome GetFrom(Core::TestDriver& driver, Net::HttpTransport& transport,
                                        const LocalBackend& backend, const std::string& path) {
    return SendTo(driver, transport, backend, "GET", path, std::nullopt);
}

}  // namespace Tovak::Backend::Testing
