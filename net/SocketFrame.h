#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tovak::Net {

// The JSON envelope of every room websocket frame, both ways: the notification type's wire name, the
// standard base64 of the payload message's encoding, and an unused message id.
struct SocketFrame {
    std::string type;
    std::string payload;
    std::int32_t message_id = 0;

    // Compact JSON with the members in order: {"type":"…","payload":"…","message_id":0}.
    std::string ToJson() const;
    // None unless the text is a JSON object with "type" and "payload" strings (and, when present, an integer
    // "message_id"); other members are ignored. The reason goes to error when given.
    static std::optional<SocketFrame> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace Tovak::Net
