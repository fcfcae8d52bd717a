/*
 * Turns a room frame into JSON text and back. Writing joins the members by hand; reading parses
 * without exceptions and gives an empty optional, with a reason, for text it refuses.
 */
#include "net/SocketFrame.h"

#include <nlohmann/json.hpp>

namespace Tovak::Net {

std::string SocketFrame::ToJson() const {
    // Joined by hand because nlohmann's default object sorts its keys, which would put message_id
    // first. dump adds the quotes and escapes, and throws for text that is not UTF-8.
    return "{\"type\":" + nlohmann::json(type).dump() + ",\"payload\":" + nlohmann::json(payload).dump() +
           ",\"message_id\":" + std::to_string(message_id) + "}";
}

std::optional<SocketFrame> SocketFrame::Parse(std::string_view text, std::string* error) {
    auto fail = [error](std::string reason) -> std::optional<SocketFrame> {
        if (error) {
            *error = std::move(reason);
        }
        return std::nullopt;
    };
    // With exceptions off, malformed text comes back as a discarded value, tested next.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return fail("not a JSON object");
    }
    auto type = json.find("type");
    auto payload = json.find("payload");
    if (type == json.end() || !type->is_string() || payload == json.end() || !payload->is_string()) {
        return fail("no \"type\" and \"payload\" strings");
    }
    SocketFrame frame;
    frame.type = type->get<std::string>();
    frame.payload = payload->get<std::string>();
    auto id = json.find("message_id");
    // A frame without an id keeps the default 0.
    if (id != json.end()) {
        if (!id->is_number_integer()) {
            return fail("\"message_id\" is not an integer");
        }
        frame.message_id = static_cast<std::int32_t>(id->get<std::int64_t>());
    }
    return frame;
}

}  // namespace Tovak::Net
