#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Tovak::WebShop {

// How a token request ended, as a web request reports it.
enum class WebRequestResult {
    Success,
    // No reply: no connection, name resolution, TLS, a lost reply, or no token service set.
    ConnectionError,
    // The service answered with a status outside 2xx.
    ProtocolError,
    // The reply came but could not be read.
    DataProcessingError,
};

struct WebShopReply {
    WebRequestResult result = WebRequestResult::ConnectionError;
    // The HTTP status; 0 when no reply came.
    long statusCode = 0;
    // Why the request failed; empty on success.
    std::string error;
    // The reply's body as it came; never logged here, since a token rides in it.
    std::string body;
};

// The outside payment vendor's web shop as the game calls it: the vendor's user-id token service and the
// pages of the game's web-store site, opened in the system's browser. The token request sits behind this
// interface so that the game server can take it over. Main thread only.
class IWebShopSdk {
public:
    using RequestId = std::uint64_t;

    virtual ~IWebShopSdk() = default;

    // Posts the JSON body to the token service ("/api/v1/user-id/token" on the vendor's host). The callback
    // runs once on the main thread, possibly inside this call when the request cannot start, and never after
    // Cancel.
    virtual RequestId RequestToken(std::string jsonBody, std::function<void(WebShopReply)> onDone) = 0;
    // Drops the request; its callback is never called.
    virtual void Cancel(RequestId id) = 0;
    // Opens the web-store site's page "/" with the query given (already escaped, without the "?") in the
    // browser. False when it could not be handed over. Once handed over, `opened` runs once on the main
    // thread, never during the call and never once the shop is gone: false when the program that took the
    // page opened nothing. The address is never logged: the shop page's query carries the player's token.
    virtual bool OpenPage(std::string_view query, std::function<void(bool opened)> opened) = 0;
};

}  // namespace Tovak::WebShop
