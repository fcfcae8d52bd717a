#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/rx/Observable.h"

namespace google::protobuf {
class Message;
}  // namespace google::protobuf

namespace Tovak::Engine {
class Texture;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// The HTTP verbs the API uses, sent as the value's name.
enum class HttpApiMethod { GET = 0, POST = 1 };

std::string_view ToString(HttpApiMethod method);

// One REST request with a Protocol Buffers reply (and body, when there is one).
struct ApiRequest {
    // A path under the API endpoint ("inventory/v2", "/store/items/"), or an absolute address.
    std::string address;
    bool absolute = false;
    HttpApiMethod method = HttpApiMethod::GET;
    // Sent as the bearer token unless empty.
    std::string token;
    // The body; none sends no body (and no "Content-Type").
    std::shared_ptr<const google::protobuf::Message> body;
    int timeoutSeconds = 10;
    // Whether a failure after the request reached the server (a time-out, a lost reply, a status of 500
    // or above) may send it again. Requests that spend turn it off; failures to connect always retry.
    bool retryAfterDelivery = true;
    // The reply's type: its default instance (TReply::default_instance()).
    const google::protobuf::Message* replyPrototype = nullptr;
};

// The one place where the client speaks HTTP. Every operation is lazy: each subscription sends one request
// (retries re-send), and disposing it aborts the request in flight. Replies complete on the main thread.
class IHttpApiRequestService {
public:
    virtual ~IHttpApiRequestService() = default;

    // Sends the request and emits the decoded reply (the all-default message for an empty body). A path is
    // resolved against the API endpoint when this is called, so an endpoint switch affects every request
    // composed after it and none composed before.
    virtual Rx::Observable<std::shared_ptr<google::protobuf::Message>> SendApiMessageRequest(
        ApiRequest request) = 0;

    // The typed forms: without a body (time-out 10 s), and with the request message as the body.
    template <class TReply>
    Rx::Observable<std::shared_ptr<TReply>> SendApiRequest(std::string path, std::string token,
                                                           HttpApiMethod method) {
        ApiRequest request;
        request.address = std::move(path);
        request.token = std::move(token);
        request.method = method;
        request.replyPrototype = &TReply::default_instance();
        return Typed<TReply>(SendApiMessageRequest(std::move(request)));
    }
    template <class TReply, class TRequest>
    Rx::Observable<std::shared_ptr<TReply>> SendApiRequest(std::string path, const TRequest& body,
                                                           std::string token, HttpApiMethod method,
                                                           int timeoutSeconds) {
        ApiRequest request;
        request.address = std::move(path);
        request.body = std::make_shared<TRequest>(body);
        request.token = std::move(token);
        request.method = method;
        request.timeoutSeconds = timeoutSeconds;
        request.replyPrototype = &TReply::default_instance();
        return Typed<TReply>(SendApiMessageRequest(std::move(request)));
    }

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

protected:
    template <class TReply>
    static Rx::Observable<std::shared_ptr<TReply>> Typed(
        Rx::Observable<std::shared_ptr<google::protobuf::Message>> reply) {
        return reply.Select([](const std::shared_ptr<google::protobuf::Message>& message) {
            return std::static_pointer_cast<TReply>(message);
        });
    }
};

}  // namespace Tovak::Framework
