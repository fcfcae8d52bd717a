#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tovak::Api {

enum WebsocketNotificationTypes : int;

// The wire names of room frame kinds: a frame's "type" text is the schema's name of the kind's
// value, exactly as written there (lower case with underscores, such as "ball_call").
class WebsocketNotificationTypesExtensions {
public:
    // The kind whose wire name the text is, matched exactly: another letter case, a blank or any
    // other difference names no kind.
    static std::optional<WebsocketNotificationTypes> TryParseWireName(std::string_view text);
    // The wire name of the kind; empty for a number that the schema does not name.
    static std::string GetWireName(WebsocketNotificationTypes type);
};

}  // namespace Tovak::Api
