/*
 * Turns a call into an https transfer and the reply into a message, a texture or text. The Send
 * methods return observables that work at subscription: they check the address, build the request
 * with MakeRequest and pass it to Attempt, which runs one transfer and its time-out. For message
 * and JSON calls WithRetry wraps the attempt, turns bad outcomes into typed exceptions through
 * CheckError and MapServerFailure, and lets MayRetry decide on another try; pictures get a single
 * attempt. The body is converted last. The observables capture the transport and settings, not the
 * service, so they can outlive it.
 */
#include "net/HttpApiRequestService.h"

#include <google/protobuf/message.h>

#include <boost/url/parse.hpp>

#include <span>
#include <stdexcept>
#include <utility>

#include "framework/api/ApiServerError.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/api/NetworkErrorException.h"
#include "framework/logging/Log.h"
#include "framework/storage/JsonSerializer.h"
#include "net/ApiErrorReply.h"
#include "net/DeliveredNetworkErrorException.h"
#include "net/MessageRedaction.h"
#include "net/NetworkTimeoutException.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/rx/FrameScheduler.h"
#include "platform/url/UrlText.h"
#include "protocol/MessageText.h"
#include "protocol/WireEncoding.h"

namespace Tovak::Net {

namespace {

using Framework::HttpApiErrorException;
using Framework::HttpApiMethod;
using Framework::NetworkErrorException;
using MessagePtr = std::shared_ptr<google::protobuf::Message>;

constexpr std::string_view kProtobufContentType = "application/protobuf";
constexpr std::string_view kJsonContentType = "application/json";

// parse_uri takes absolute addresses, so a bare path fails here. The scheme alone is not enough:
// an address can lack an authority, or have one with an empty host.
bool IsHttps(const std::string& uri) {
    auto parsed = boost::urls::parse_uri(uri);
    return parsed && parsed->scheme_id() == boost::urls::scheme::https && parsed->has_authority() &&
           !parsed->host().empty();
}

// Fails at once, before anything is sent, for an address that is not https.
void RequireHttps(const std::string& uri) {
    if (!IsHttps(uri)) {
        throw NetworkErrorException("Only https addresses are allowed " + uri);
    }
}

// A body that is present but empty still gets its Content-Type; no body gets none. The resend rule
// stays at its default, and the callers that send a body set it afterwards.
HttpTransferRequest MakeRequest(const std::string& uri, HttpApiMethod method, const std::string& token,
                                std::optional<std::string> body, std::string_view contentType) {
    HttpTransferRequest request;
    request.url = uri;
    request.method = std::string(ToString(method));
    if (body) {
        request.headers.push_back("Content-Type: " + std::string(contentType));
    }
    if (!token.empty()) {
        request.headers.push_back("Authorization: Bearer " + token);
    }
    request.body = std::move(body);
    return request;
}

// Fails the attempt for a transport failure (a network error) and an HTTP error status (an HTTP API error
// with the server's error body when the reply is "application/json", parameters ignored).
void CheckError(const HttpTransferOutcome& outcome, const std::string& uri) {
    // Timed out and delivered are separate facts, so the case with both is tested before either
    // alone; testing timedOut first would lose the delivery that MayRetry looks at.
    if (outcome.transportFailed) {
        const std::string message = outcome.errorText + " " + uri;
        if (outcome.timedOut && outcome.delivered) {
            throw DeliveredNetworkTimeoutException(message);
        }
        if (outcome.timedOut) {
            throw NetworkTimeoutException(message);
        }
        if (outcome.delivered) {
            throw DeliveredNetworkErrorException(message);
        }
        throw NetworkErrorException(message);
    }
    if (outcome.statusCode < 400) {
        return;
    }
    throw HttpApiErrorFromReply("HTTP/1.1 " + std::to_string(outcome.statusCode) + " " + uri,
                                outcome.statusCode, outcome.contentType, outcome.body);
}

// The server says it did nothing and may be asked again later.
constexpr long kServiceUnavailable = 503;
constexpr long kTooManyRequests = 429;

// A status of 500 or above is a network error holding the HTTP error; lower ones pass unchanged. A 503 says
// the server did not act; any other may come after it acted.
std::exception_ptr MapServerFailure(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const HttpApiErrorException& http) {
        // Tested before the wider range below: as a delivered error, a 503 would keep a request
        // that forbids repeats from being tried again.
        if (http.StatusCode() == kServiceUnavailable) {
            return std::make_exception_ptr(NetworkErrorException(http.what(), error));
        }
        if (http.StatusCode() >= 500) {
            return std::make_exception_ptr(DeliveredNetworkErrorException(http.what(), error));
        }
    } catch (...) {
    }
    return error;
}

// Network errors are sent again, except one that came after the request reached the server when the
// request forbids that. A request that forbids it (one that spends) is also sent again after a 429, which
// says the server did nothing.
bool MayRetry(std::exception_ptr error, bool retryAfterDelivery) {
    try {
        // Handlers are tried in order, so the delivered case stands before the general network
        // one, which would otherwise take it and return true even for a request that must not be
        // repeated.
        std::rethrow_exception(error);
    } catch (const DeliveredNetworkErrorException&) {
        return retryAfterDelivery;
    } catch (const NetworkErrorException&) {
        return true;
    } catch (const HttpApiErrorException& http) {
        return !retryAfterDelivery && http.StatusCode() == kTooManyRequests;
    } catch (...) {
        return false;
    }
}

// One attempt: one transfer, removed at the time-out (none for a time-out of 0 or less) or when the
// subscription is disposed.
Rx::Observable<HttpTransferOutcome> Attempt(std::shared_ptr<HttpTransport> transport,
                                            HttpTransferRequest request, int timeoutSeconds) {
    return Rx::Observable<>::Create<HttpTransferOutcome>(
        [transport = std::move(transport), request = std::move(request),
         timeoutSeconds](Rx::Observer<HttpTransferOutcome> observer) {
            // The request is copied into each Start, so a later subscription to the same attempt
            // sends it afresh under a new id.
            const HttpTransport::TransferId id = transport->Start(
                request, [observer](HttpTransferOutcome outcome) { observer.EmitAndComplete(outcome); });
            Rx::Disposable timer;
            if (timeoutSeconds > 0) {
                // The timer emits nothing itself. TimeOut makes the transport report a failure
                // marked timedOut through the callback above, and does nothing when the transfer
                // has already ended.
                timer = Rx::FrameScheduler::Schedule(Core::TimeKind::Unscaled,
                                                     Core::TimeSpan::FromSeconds(timeoutSeconds),
                                                     [transport, id] { transport->TimeOut(id); });
            }
            return Rx::Disposable::Create([transport, id, timer] {
                // Cancel forgets the callback, so an outcome still on its way is not delivered
                // after disposal; once the outcome has been delivered it changes nothing.
                timer.Dispose();
                transport->Cancel(id);
            });
        });
}

// The attempt, checked, then tried again after the pause while it fails with a network error that may be
// retried, up to `attempts` in all; the last failure reaches the caller.
Rx::Observable<HttpTransferOutcome> WithRetry(Rx::Observable<HttpTransferOutcome> attempt, std::string uri,
                                              int attempts, Core::TimeSpan delay, bool retryAfterDelivery) {
    // The recursion below subscribes to the unchecked attempt again and adds these two steps
    // itself; passing on the checked one would stack them anew with each try.
    Rx::Observable<HttpTransferOutcome> checked =
        attempt
            .Select([uri](const HttpTransferOutcome& outcome) {
                CheckError(outcome, uri);
                return outcome;
            })
            .Catch([](std::exception_ptr error) {
                // Mapping precedes the retry decision, so MayRetry sees a 502 as a delivered
                // network error. The caller gets that mapped form too when the tries run out.
                return Rx::Observable<>::Throw<HttpTransferOutcome>(MapServerFailure(error));
            });
    return checked.Catch([=](std::exception_ptr error) -> Rx::Observable<HttpTransferOutcome> {
        // The count includes this try: 4 gives tries with 4, 3, 2 and 1 left, thus three pauses,
        // and the failure at 1 is passed on. A count of 0 or less still makes one try.
        if (attempts <= 1 || !MayRetry(error, retryAfterDelivery)) {
            return Rx::Observable<>::Throw<HttpTransferOutcome>(error);
        }
        Framework::Log::Debug(error);
        return Rx::Observable<>::Timer(delay, Core::TimeKind::Unscaled).SelectMany([=](std::int64_t) {
            return WithRetry(attempt, uri, attempts - 1, delay, retryAfterDelivery);
        });
    });
}

// A negative pause means the configured one: with the default settings -1 gives 2 seconds, while
// 0.5 gives half a second and 0 asks for no pause.
Core::TimeSpan RetryDelay(double seconds, Core::TimeSpan configured) {
    return seconds < 0 ? configured : Core::TimeSpan::FromSeconds(seconds);
}

// The path of the address, for the reply's log line.
std::string AbsolutePath(const std::string& uri) {
    // Leaves out the query: /v1/user?id=7 is logged as /v1/user.
    auto parsed = boost::urls::parse_uri(uri);
    return parsed ? std::string(parsed->encoded_path()) : uri;
}

MessagePtr DeserializeResponse(const HttpTransferOutcome& outcome, const google::protobuf::Message& prototype,
                               const std::string& uri) {
    MessagePtr reply(prototype.New());
    const Api::ParseResult parsed = Api::Parse(outcome.body, *reply);
    // This throw comes after the retry stage, so a reply that does not parse is not asked for
    // again.
    if (!parsed) {
        throw std::runtime_error(parsed.Error());
    }
    if (!Api::IsNeverLogged(*reply)) {
        Framework::Log::Info("API Response " + AbsolutePath(uri) + ": " + RedactedLogText(*reply));
    }
    return reply;
}

}  // namespace

HttpApiRequestService::HttpApiRequestService(HttpApiSettings settings, HttpTransportOptions transportOptions)
    : settings_(std::move(settings)),
      transport_(std::make_shared<HttpTransport>(std::move(transportOptions))) {}

HttpApiRequestService::~HttpApiRequestService() = default;

std::optional<std::string> HttpApiRequestService::ComposeApiUri(const std::string& path) const {
    // An endpoint ending in /v1/ and the path "user" give /v1/user. Without the final slash "user"
    // would replace the last segment, and a path that starts with a slash drops /v1 too.
    const std::string base = settings_.apiEndpointUri ? settings_.apiEndpointUri() : std::string();
    return Url::UrlText::Resolve(base, path);
}

Rx::Observable<MessagePtr> HttpApiRequestService::SendApiMessageRequest(Framework::ApiRequest request) {
    if (request.replyPrototype == nullptr) {
        return Rx::Observable<>::Throw<MessagePtr>(
            std::invalid_argument("An API request needs its reply type"));
    }
    // The address is fixed here, at the call: retries and later subscriptions keep it even when
    // the endpoint switches meanwhile.
    std::string uri = request.address;
    if (!request.absolute) {
        std::optional<std::string> composed = ComposeApiUri(request.address);
        if (!composed) {
            return Rx::Observable<>::Throw<MessagePtr>(
                std::invalid_argument("The API path does not resolve: " + request.address));
        }
        uri = std::move(*composed);
    }
    return Rx::Observable<>::Defer(
        [transport = transport_, settings = settings_, request = std::move(request), uri = std::move(uri)]() {
            RequireHttps(uri);
            const std::string method(ToString(request.method));
            std::optional<std::string> bytes;
            if (request.body) {
                Framework::Log::Trace("API " + method + " Request: " + uri + "\n " +
                                      RedactedLogText(*request.body));
                bytes = Api::Encode(*request.body);
            } else {
                Framework::Log::Trace("API " + method + " Request: " + uri + "\n");
            }
            // The request's own time-out counts just when it has a body; there a value of 0 or
            // less means no time-out.
            const int timeout = request.body ? request.timeoutSeconds : settings.webRequestTimeoutSeconds;
            HttpTransferRequest transfer =
                MakeRequest(uri, request.method, request.token, std::move(bytes), kProtobufContentType);
            // What may be sent again after it reached the server may also be written again at once on a new
            // connection; a request that spends is written once.
            transfer.resend = request.retryAfterDelivery ? HttpResend::Allowed : HttpResend::Never;
            // Neither the request nor this chain owns the prototype; it must live until the reply
            // is parsed, as a generated message's default instance does.
            const google::protobuf::Message* prototype = request.replyPrototype;
            // With the default settings, a repeatable request without body that times out on each
            // try fails after about 46 seconds: 4 attempts of 10 and 3 pauses of 2.
            return WithRetry(Attempt(transport, std::move(transfer), timeout), uri, settings.retryCount,
                             settings.retryDelay, request.retryAfterDelivery)
                .Select([prototype, uri](const HttpTransferOutcome& outcome) {
                    return DeserializeResponse(outcome, *prototype, uri);
                });
        });
}

Rx::Observable<std::shared_ptr<Engine::Texture>> HttpApiRequestService::SendImageRequest(
    std::string uri, HttpApiMethod method) {
    return Rx::Observable<>::Defer([transport = transport_, uri = std::move(uri), method]() {
        RequireHttps(uri);
        // A time-out of 0 sets no timer: the transfer runs until the transport ends it or the
        // subscriber leaves.
        return Attempt(transport, MakeRequest(uri, method, {}, std::nullopt, {}), 0)
            .Select([uri](const HttpTransferOutcome& outcome) {
                // MapServerFailure is not applied here, so a 500 reaches the caller as an HTTP API
                // error, where the other requests give a network error.
                CheckError(outcome, uri);
                const auto* data = reinterpret_cast<const std::uint8_t*>(outcome.body.data());
                std::shared_ptr<Engine::Texture> texture =
                    Engine::Texture::Decode(std::span<const std::uint8_t>(data, outcome.body.size()), uri);
                if (!texture) {
                    throw std::runtime_error("The picture does not decode " + uri);
                }
                return texture;
            });
    });
}

Rx::Observable<std::string> HttpApiRequestService::SendGetJsonRequest(std::string uri, int retryCount,
                                                                      double retryDelaySeconds,
                                                                      int timeoutSeconds) {
    return Rx::Observable<>::Defer([transport = transport_, uri = std::move(uri), retryCount,
                                    delay = RetryDelay(retryDelaySeconds, settings_.retryDelay),
                                    timeoutSeconds]() {
        RequireHttps(uri);
        HttpTransferRequest transfer = MakeRequest(uri, HttpApiMethod::GET, {}, std::nullopt, {});
        // The final true lets the GET be repeated after delivery; it also means that a 429 goes
        // straight to the caller. The body comes back as text, unparsed.
        return WithRetry(Attempt(transport, std::move(transfer), timeoutSeconds), uri, retryCount, delay,
                         true)
            .Select([](const HttpTransferOutcome& outcome) { return outcome.body; });
    });
}

Rx::Observable<std::string> HttpApiRequestService::SendPostJsonRequest(std::string uri, std::string json,
                                                                       std::string token, int retryCount,
                                                                       double retryDelaySeconds,
                                                                       int timeoutSeconds) {
    return Rx::Observable<>::Defer(
        [transport = transport_, uri = std::move(uri), json = std::move(json), token = std::move(token),
         retryCount, delay = RetryDelay(retryDelaySeconds, settings_.retryDelay), timeoutSeconds]() {
            RequireHttps(uri);
            HttpTransferRequest transfer =
                MakeRequest(uri, HttpApiMethod::POST, token, json, kJsonContentType);
            // Sent again after delivery all the same (below).
            transfer.resend = HttpResend::Allowed;
            // The server can receive the same JSON more than once, for instance when it was
            // written whole and the reply then timed out.
            return WithRetry(Attempt(transport, std::move(transfer), timeoutSeconds), uri, retryCount, delay,
                             true)
                .Select([](const HttpTransferOutcome& outcome) { return outcome.body; });
        });
}

}  // namespace Tovak::Net
