#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/rx/Observable.h"

namespace Tovak::Engine {
class Texture;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// The HTTP verbs the API uses, sent as the value's name.
enum class HttpApiMethod { GET = 0, POST = 1 };

std::string_view ToString(HttpApiMethod method);

// The one place where the client speaks HTTP. Every operation is lazy: each subscription sends one request
// (retries re-send), and disposing it aborts the request in flight. Replies complete on the main thread.
class IHttpApiRequestService {
public:
    virtual ~IHttpApiRequestService() = default;

    // Downloads the picture at the absolute address and emits it once. A transport failure ends the stream
    // with a network error ("<error text> <url>"), an HTTP error status with an HTTP API error.
    virtual Rx::Observable<std::shared_ptr<Engine::Texture>> SendImageRequest(std::string uri,
                                                                              HttpApiMethod method) = 0;
    // A retry delay below zero means the configured one.
    virtual Rx::Observable<std::string> SendGetJsonRequest(std::string uri, int retryCount,
                                                           double retryDelaySeconds, int timeoutSeconds) = 0;
    virtual Rx::Observable<std::string> SendPostJsonRequest(std::string uri, std::string json,
                                                            std::string token, int retryCount,
                                                            double retryDelaySeconds, int timeoutSeconds) = 0;
};

}  // namespace Tovak::Framework
