/*
 * Turns receipt JSON into plain structs without throwing on bad input. Both readers parse with
 * exceptions switched off, refuse anything but a JSON object, then fetch each text through TextOf,
 * so a missing or mistyped key costs that field alone. The payload text of the outer receipt is
 * itself the input for the Google Play reader, which makes the parse two separate steps.
 */
#include "economy/contracts/store/PurchaseReceipt.h"

#include <nlohmann/json.hpp>

namespace Tovak::Application {

namespace {

// The type check comes before the conversion because get<std::string>() throws on a number, null
// or object.
std::string TextOf(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

PurchaseReceipt PurchaseReceipt::Read(std::string_view text) {
    PurchaseReceipt receipt;
    // With exceptions off, malformed text gives a discarded value, which fails the object test
    // below just as an array or a bare string does.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        return receipt;
    }
    receipt.Store = TextOf(json, "Store");
    receipt.TransactionID = TextOf(json, "TransactionID");
    receipt.OriginalTransactionID = TextOf(json, "OriginalTransactionID");
    receipt.Payload = TextOf(json, "Payload");
    return receipt;
}

// The dots are added whatever the length, so a payload of "abc" reads "abc...". An empty payload
// is fine too, as substr accepts position 0.
std::string PurchaseReceipt::ToString() const {
    return "Store: '" + Store + "', TransactionID: '" + TransactionID + "', OriginalTransactionID: '" +
           OriginalTransactionID + "', Payload: '" + Payload.substr(0, 10) + "...'.";
}

std::optional<GooglePayload> GooglePayload::Read(std::string_view payload) {
    const nlohmann::json json = nlohmann::json::parse(payload, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    GooglePayload google;
    google.json = TextOf(json, "json");
    google.signature = TextOf(json, "signature");
    google.skuDetails = TextOf(json, "skuDetails");
    const auto history = json.find("isPurchaseHistorySupported");
    // Counts only a real JSON true; the text "true" or the number 1 leaves the flag false.
    google.isPurchaseHistorySupported = history != json.end() && history->is_boolean() && history->get<bool>();
    return google;
}

}  // namespace Tovak::Application
