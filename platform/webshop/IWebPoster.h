#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Tovak::WebShop {

// One HTTPS POST.
struct WebPost {
    std::string url;
    // "Name: value" lines.
    std::vector<std::string> headers;
    std::string body;
};

struct WebPostOutcome {
    // No reply came (no connection, TLS, a lost reply).
    bool transportFailed = false;
    std::string errorText;
    long statusCode = 0;
    std::string body;
};

// What carries the web shop's requests: the program's HTTPS layer, with the peer's certificate verified.
// The callback runs on the main thread, never after Cancel.
class IWebPoster {
public:
    using PostId = std::uint64_t;

    virtual ~IWebPoster() = default;
    virtual PostId Post(WebPost post, std::function<void(WebPostOutcome)> onDone) = 0;
    virtual void Cancel(PostId id) = 0;
};

}  // namespace Tovak::WebShop
