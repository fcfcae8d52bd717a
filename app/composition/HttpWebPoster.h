#pragma once

#include <memory>

#include "net/HttpTransport.h"
#include "platform/webshop/IWebPoster.h"

namespace Tovak::Application {

// The web shop's posts over an HTTPS transport of their own (TLS 1.2 or newer, the peer verified), made at
// the first post so that a run that never opens the shop starts no network thread. Main thread only.
class HttpWebPoster final : public WebShop::IWebPoster {
public:
    explicit HttpWebPoster(Net::HttpTransportOptions options = {});
    ~HttpWebPoster() override;

    PostId Post(WebShop::WebPost post, std::function<void(WebShop::WebPostOutcome)> onDone) override;
    void Cancel(PostId id) override;

private:
    Net::HttpTransportOptions options_;
    std::unique_ptr<Net::HttpTransport> transport_;
};

}  // namespace Tovak::Application
