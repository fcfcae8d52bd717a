#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/contracts/IHttpApiRequestService.h"
#include "net/HttpApiSettings.h"
#include "net/HttpTransport.h"

namespace Tovak::Net {

// The one place where the client speaks HTTP: REST requests with Protocol Buffers bodies, JSON posts and
// picture downloads, over HttpTransport. Each attempt has its time-out on the unscaled frame clock (at the
// time-out the transfer is removed: a transport failure); network errors (transport failures and statuses
// of 500 and above) are tried again after the retry pause, every other HTTP error goes to the caller with the
// server's JSON error body. Only https addresses are fetched: any other scheme fails at once. Main thread.
class HttpApiRequestService final : public Framework::IHttpApiRequestService {
public:
    explicit HttpApiRequestService(HttpApiSettings settings, HttpTransportOptions transportOptions = {});
    ~HttpApiRequestService() override;

    Rx::Observable<std::shared_ptr<google::protobuf::Message>> SendApiMessageRequest(
        Framework::ApiRequest request) override;
    Rx::Observable<std::shared_ptr<Engine::Texture>> SendImageRequest(
        std::string uri, Framework::HttpApiMethod method) override;
    Rx::Observable<std::string> SendGetJsonRequest(std::string uri, int retryCount, double retryDelaySeconds,
                                                   int timeoutSeconds) override;
    Rx::Observable<std::string> SendPostJsonRequest(std::string uri, std::string json, std::string token,
                                                    int retryCount, double retryDelaySeconds,
                                                    int timeoutSeconds) override;

    // The path resolved against the API endpoint (RFC 3986); none when either does not parse.
    std::optional<std::string> ComposeApiUri(const std::string& path) const;

private:
    HttpApiSettings settings_;
    std::shared_ptr<HttpTransport> transport_;
};

}  // namespace Tovak::Net
