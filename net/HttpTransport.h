#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tovak::Net {

// Settings of the transport that are fixed when it is made.
struct HttpTransportOptions {
    // Tests only: one more certificate (PEM) trusted beside the system's authorities, for a loopback server.
    // Never read from the environment or the command line.
    std::string extraTrustedCertificatePem;
    // Nothing leaves the machine (the mock services): every request fails at once as a transport failure,
    // with an error logged, and no network thread starts.
    bool refuseEveryRequest = false;
};

// Whether a request may be written a second time, on a new connection, when the kept connection it was
// written on closes before any byte of a reply: the server may have read it and acted, or may have closed
// the idle connection just before it came.
enum class HttpResend {
    // Only GET and HEAD, whose repeat changes nothing on the server.
    IfIdempotent,
    // Never (a request that spends): it ends delivered with no reply, and its caller reads the server's
    // state to learn what became of it.
    Never,
    // Its caller knows a repeat to be harmless, whatever the verb.
    Allowed,
};

// One HTTP exchange to send.
struct HttpTransferRequest {
    std::string url;
    std::string method;
    // "Name: value" lines.
    std::vector<std::string> headers;
    // None sends no body and no "Content-Type".
    std::optional<std::string> body;
    HttpResend resend = HttpResend::IfIdempotent;
};

// How a transfer ended.
struct HttpTransferOutcome {
    // The request got no reply: no connection, name resolution, TLS, time-out, a lost reply.
    bool transportFailed = false;
    // The transport's error text when it failed.
    std::string errorText;
    // Whether the request reached the server (connected and sent) before it ended.
    bool delivered = false;
    // The failure was the caller's time-out (TimeOut), not an error of the connection.
    bool timedOut = false;
    long statusCode = 0;
    // The reply's "Content-Type" exactly as sent; empty without one.
    std::string contentType;
    std::string body;
};

// HTTPS/1.1 over Boost.Beast on one network thread of its own, started by the first transfer; up to four
// idle connections per server are kept for the next requests. A kept one the server has closed is replaced
// once by a new one: before the request was written whole, always; after it, only as the request's
// HttpResend allows, so a request that may spend is never written twice. Transfers are begun and removed only
// on that thread; outcomes are posted to the main thread. Each transfer is an IoActivity from Start until its
// outcome is posted or it is removed. Only "https" is spoken, TLS 1.2 or newer, with the peer's certificate
// and host name always verified against the system's authorities. Start, Cancel and TimeOut are called on the
// main thread; callbacks come there too, never after the transport is gone.
class HttpTransport {
public:
    using TransferId = std::uint64_t;
    using Callback = std::function<void(HttpTransferOutcome)>;

    explicit HttpTransport(HttpTransportOptions options = {});
    ~HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    TransferId Start(HttpTransferRequest request, Callback onDone);
    // Removes the transfer; its callback is never called.
    void Cancel(TransferId id);
    // Removes the transfer; its callback gets a time-out transport failure.
    void TimeOut(TransferId id);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Tovak::Net
