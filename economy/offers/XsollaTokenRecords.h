#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tovak::Core {
class Random;
}  // namespace Tovak::Core

namespace Tovak::Application {

// The vendor's token request and answer, and the operation payload that ties a token to one shop visit.
// Written as compact JSON with the members in this order; a missing text is written as null.
struct XsollaSettings {
    std::int32_t projectId = 0;
    std::int32_t merchantId = 0;
};

struct XsollaUser {
    std::optional<std::string> id;
    std::optional<std::string> country;
};

struct XsollaTokenRequest {
    std::optional<std::string> LoginId;
    XsollaSettings Settings;
    XsollaUser User;
    std::optional<std::string> OperationPayload;

    std::string ToJson() const;
};

namespace XsollaTokenResponse {

inline constexpr std::string_view InvalidTokenMessage = "Invalid token response from server";
// A fixed text: the parser's own message quotes what it read, and a malformed answer may hold the token.
inline constexpr std::string_view UnreadableTokenMessage = "Failed to parse response: the answer is not JSON";

// The answer's "token" (other members ignored). Throws std::runtime_error with InvalidTokenMessage when the
// body is no object or its token is missing or empty, and UnreadableTokenMessage when it is no JSON.
std::string ReadToken(const std::string& body);

}  // namespace XsollaTokenResponse

namespace XsollaOperationPayload {

// The base64 of {"xsollaUid":"<32 lower-case hex digits of a new GUID>"}: always 64 characters.
std::string Generate();
std::string Generate(Core::Random& random);
// Whether the text is such a payload exactly (upper- or lower-case digits); anything else from a link is
// not sent to the vendor.
bool IsWellFormed(std::string_view payload);

}  // namespace XsollaOperationPayload

}  // namespace Tovak::Application
