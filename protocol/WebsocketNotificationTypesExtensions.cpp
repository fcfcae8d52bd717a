/*
 * Converts between notification kinds and their wire names through the functions that protobuf
 * generates from the schema, so no separate table has to be kept in step with it.
 */
#include "protocol/WebsocketNotificationTypesExtensions.h"

#include "protocol/common.pb.h"

namespace Tovak::Api {

std::optional<WebsocketNotificationTypes> WebsocketNotificationTypesExtensions::TryParseWireName(
    std::string_view text) {
    WebsocketNotificationTypes type = not_set;
    // The result of the parse decides, not the value of type: the text "not_set" is a name too and
    // gives a kind, while an unknown text gives nullopt.
    if (!WebsocketNotificationTypes_Parse(std::string(text), &type)) {
        return std::nullopt;
    }
    return type;
}

std::string WebsocketNotificationTypesExtensions::GetWireName(WebsocketNotificationTypes type) {
    return WebsocketNotificationTypes_Name(type);
}

}  // namespace Tovak::Api
