/*
 * Writes the token request as JSON for the vendor, takes the token out of the answer, and makes
 * and checks the operation payload. Making and checking share one head, tail and digit count, so a
 * change to any of them changes both sides together. No state is kept between calls.
 */
#include "economy/offers/XsollaTokenRecords.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/core/Base64.h"
#include "platform/core/Guid.h"

namespace Tovak::Application {

namespace {

nlohmann::ordered_json TextOrNull(const std::optional<std::string>& text) {
    return text.has_value() ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

constexpr std::string_view PayloadHead = R"({"xsollaUid":")";
constexpr std::string_view PayloadTail = R"("})";
constexpr std::size_t UidDigits = 32;

std::string PayloadOf(const std::string& uid) {
    return Core::Base64::Encode(std::string(PayloadHead) + uid + std::string(PayloadTail));
}

}  // namespace

// The ordered JSON type keeps members in the order they are assigned, where the plain one would
// sort them by name. dump() throws when a text is not valid UTF-8.
std::string XsollaTokenRequest::ToJson() const {
    nlohmann::ordered_json json;
    json["loginId"] = TextOrNull(LoginId);
    json["settings"]["projectId"] = Settings.projectId;
    json["settings"]["merchantId"] = Settings.merchantId;
    json["user"]["id"] = TextOrNull(User.id);
    json["user"]["country"] = TextOrNull(User.country);
    json["operationPayload"] = TextOrNull(OperationPayload);
    return json.dump();
}

std::string XsollaTokenResponse::ReadToken(const std::string& body) {
    // Read without exceptions: the parser's own message quotes what it read, which may hold the token.
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded()) {
        throw std::runtime_error(std::string(UnreadableTokenMessage));
    }
    const auto token = json.is_object() ? json.find("token") : json.end();
    // The tests run left to right: a body such as [1] stops at the first one, before the iterator
    // is dereferenced, and a numeric token stops before get<std::string>(), which would throw the
    // library's own error.
    if (!json.is_object() || token == json.end() || !token->is_string() ||
        token->get<std::string>().empty()) {
        throw std::runtime_error(std::string(InvalidTokenMessage));
    }
    return token->get<std::string>();
}

std::string XsollaOperationPayload::Generate() {
    return PayloadOf(Core::Guid::NewGuid().CompactText());
}

std::string XsollaOperationPayload::Generate(Core::Random& random) {
    return PayloadOf(Core::Guid::NewGuid(random).CompactText());
}

bool XsollaOperationPayload::IsWellFormed(std::string_view payload) {
    const std::optional<std::string> text = Core::Base64::Decode(payload);
    // 14 + 32 + 2 gives 48 characters. Checking the size first keeps the digit range below inside
    // the text.
    if (!text.has_value() || text->size() != PayloadHead.size() + UidDigits + PayloadTail.size() ||
        !text->starts_with(PayloadHead) || !text->ends_with(PayloadTail)) {
        return false;
    }
    const auto digits = text->begin() + static_cast<std::ptrdiff_t>(PayloadHead.size());
    return std::all_of(digits, digits + static_cast<std::ptrdiff_t>(UidDigits),
                       [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace Tovak::Application
