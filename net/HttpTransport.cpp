#include "net/HttpTransport.h"

#include <openssl/ssl.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/url/parse.hpp>

#include <chrono>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "framework/logging/Log.h"
#include "net/ClientTls.h"
#include "net/TrustStore.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/IoActivity.h"
#include "platform/core/Liveness.h"

namespace Tovak::Net {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using Stream = beast::ssl_stream<beast::tcp_stream>;

// Beast's own time-outs lie far beyond the system's own time-outs on the frame clock: only a safety net for
// a transfer that nothing else ends.
constexpr std::chrono::seconds kSafetyNetTimeout{600};
constexpr std::chrono::seconds kConnectSafetyNet{120};
// A reply's status line and headers may take this much; its body is not limited.
constexpr std::uint32_t kHeaderLimit = 100 * 1024;
// Idle connections kept open per server for the next requests.
constexpr std::size_t kIdlePerServer = 4;

constexpr std::string_view kTimedOut = "Timeout was reached";

struct Address : ServerAddress {
    std::string Server() const { return host + ":" + port; }
};

// The address of an "https" URL; empty, with the reason in error, for any other.
std::optional<Address> ParseAddress(const std::string& text, std::string& error) {
    auto parsed = boost::urls::parse_uri(text);
    if (!parsed) {
        error = "URL rejected: Malformed input to a URL function";
        return std::nullopt;
    }
    const boost::urls::url_view& url = *parsed;
    if (url.scheme() != "https") {
        error = "Protocol \"" + std::string(url.scheme()) + "\" not supported";
        return std::nullopt;
    }
    if (!url.has_authority() || url.host().empty()) {
        error = "URL rejected: No host part in the URL";
        return std::nullopt;
    }
    return Address{ServerAddressOf(url, "443")};
}

// "Name: value" split at its first colon, the value without its surrounding blanks.
std::pair<std::string_view, std::string_view> SplitHeader(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        return {line, {}};
    }
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) {
        value.remove_prefix(1);
    }
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) {
        value.remove_suffix(1);
    }
    return {line.substr(0, colon), value};
}

// One transfer, owned by the network thread once begun; the handlers of its operations share it.
struct Transfer {
    HttpTransport::TransferId id = 0;
    Address address;
    http::request<http::string_body> request;
    std::optional<Stream> stream;
    std::optional<tcp::resolver> resolver;
    std::optional<http::response_parser<http::string_body>> parser;
    beast::flat_buffer buffer;
    HttpResend resend = HttpResend::IfIdempotent;
    // Sent over a connection kept from an earlier transfer, which the server may have closed meanwhile.
    bool reused = false;
    // Written whole: the server may have read it.
    bool delivered = false;
    // Its writing begun: once any of it may have left, the server may have read it whole before the write's
    // end is seen here, so a time-out from then on counts it delivered.
    bool writing = false;
    // Ended on the network thread: a handler that still comes does nothing.
    bool ended = false;
};

}  // namespace

// The main thread makes transfers and posts them, and their removals, to the network thread's io_context
// (asio's locked queue); everything else the network thread owns.
struct HttpTransport::Impl {
    explicit Impl(HttpTransportOptions options)
        : extraTrustedCertificatePem(std::move(options.extraTrustedCertificatePem)),
          refuseEveryRequest(options.refuseEveryRequest) {}

    ~Impl() {
        alive.Kill();
        if (!thread.joinable()) {
            return;
        }
        asio::post(io, [this] {
            for (auto& [id, transfer] : active) {
                Close(*transfer);
                Core::IoActivity::End();
            }
            active.clear();
            idle.clear();
            work.reset();
            io.stop();
        });
        thread.join();
    }

    // Builds the TLS context and starts the network thread at the first transfer; false, with the reason in
    // startError, when TLS cannot be set up.
    bool EnsureStarted() {
        if (thread.joinable()) {
            return true;
        }
        if (!startError.empty()) {
            return false;
        }
        try {
            tls.emplace(ssl::context::tls_client);
            ConfigureClientTls(tls->native_handle());
        } catch (const std::exception& error) {
            startError = std::string("TLS could not be set up: ") + error.what();
            tls.reset();
            return false;
        }
        work.emplace(io.get_executor());
        thread = std::thread([this] { io.run(); });
        return true;
    }

    // --- Main thread -----------------------------------------------------------------------------
    TransferId Start(HttpTransferRequest request, Callback onDone) {
        const TransferId id = ++lastId;
        callbacks.emplace(id, std::move(onDone));
        Core::IoActivity::Begin();
        if (refuseEveryRequest) {
            // The address without its query, which may carry a token.
            const std::string address = request.url.substr(0, request.url.find('?'));
            Framework::Log::Error("No network: " + request.method + " " + address + " was refused");
            Post(id, Failure("requests are refused: no network"));
            return id;
        }
        std::string error;
        std::optional<Address> address = ParseAddress(request.url, error);
        if (!address) {
            Post(id, Failure(std::move(error)));
            return id;
        }
        if (!EnsureStarted()) {
            Post(id, Failure(startError));
            return id;
        }
        auto transfer = std::make_shared<Transfer>();
        transfer->id = id;
        transfer->address = std::move(*address);
        transfer->resend = request.resend;
        transfer->request = MakeRequest(transfer->address, std::move(request));
        asio::post(io, [this, transfer] { Begin(transfer); });
        return id;
    }

    void Remove(TransferId id, bool report) {
        if (!report) {
            callbacks.erase(id);
        }
        if (!thread.joinable()) {
            return;  // nothing was begun: a transfer that failed to start has its outcome on its way
        }
        asio::post(io, [this, id, report] { Drop(id, report); });
    }

    void Deliver(TransferId id, HttpTransferOutcome outcome) {
        auto found = callbacks.find(id);
        if (found == callbacks.end()) {
            return;
        }
        Callback callback = std::move(found->second);
        callbacks.erase(found);
        callback(std::move(outcome));
    }

    static http::request<http::string_body> MakeRequest(const Address& address, HttpTransferRequest source) {
        http::request<http::string_body> request;
        const http::verb verb = http::string_to_verb(source.method);
        if (verb == http::verb::unknown) {
            request.method_string(source.method);
        } else {
            request.method(verb);
        }
        request.target(address.target);
        request.version(11);
        request.set(http::field::host, address.hostHeader);
        request.set(http::field::accept, "*/*");
        for (const std::string& line : source.headers) {
            const auto [name, value] = SplitHeader(line);
            request.insert(name, value);
        }
        // The verb is the caller's: a GET may carry a body, and any other verb without one says its length.
        if (source.body) {
            request.body() = std::move(*source.body);
            request.prepare_payload();
        } else if (verb != http::verb::get) {
            request.content_length(0);
        }
        return request;
    }

    // --- Network thread --------------------------------------------------------------------------
    void Begin(const std::shared_ptr<Transfer>& transfer) {
        active.emplace(transfer->id, transfer);
        auto kept = idle.find(transfer->address.Server());
        if (kept != idle.end() && !kept->second.empty()) {
            transfer->stream = std::move(kept->second.back());
            kept->second.pop_back();
            transfer->reused = true;
            return Write(transfer);
        }
        Resolve(transfer);
    }

    void Resolve(const std::shared_ptr<Transfer>& transfer) {
        transfer->resolver.emplace(io);
        transfer->resolver->async_resolve(
            transfer->address.host, transfer->address.port,
            [this, transfer](beast::error_code error, const tcp::resolver::results_type& results) {
                if (transfer->ended) {
                    return;
                }
                if (error) {
                    return Fail(transfer, "Could not resolve host: " + transfer->address.host);
                }
                Connect(transfer, results);
            });
    }

    void Connect(const std::shared_ptr<Transfer>& transfer, const tcp::resolver::results_type& results) {
        if (!trustStoreSet) {
            // The store built once for the process, read on this thread rather than in a frame, and only once
            // a server's address is known: a run that reaches no server (offline, or no server configured)
            // never reads the system bundle. An extra certificate that is not one leaves the store empty, and
            // each handshake then fails on the server's certificate.
            trustStoreSet = true;
            try {
                SSL_CTX_set1_cert_store(tls->native_handle(), TrustStore::For(extraTrustedCertificatePem));
            } catch (const std::exception&) {
            }
        }
        transfer->stream.emplace(io, *tls);
        beast::tcp_stream& socket = beast::get_lowest_layer(*transfer->stream);
        socket.expires_after(kConnectSafetyNet);
        socket.async_connect(results, [this, transfer](beast::error_code error, const tcp::endpoint&) {
            if (transfer->ended) {
                return;
            }
            if (error) {
                return Fail(transfer, "Failed to connect to " + transfer->address.host + " port " +
                                          transfer->address.port + ": " + error.message());
            }
            Handshake(transfer);
        });
    }

    void Handshake(const std::shared_ptr<Transfer>& transfer) {
        ExpectServer(transfer->stream->native_handle(), transfer->address);
        beast::get_lowest_layer(*transfer->stream).expires_after(kSafetyNetTimeout);
        transfer->stream->async_handshake(
            ssl::stream_base::client, [this, transfer](beast::error_code error) {
                if (transfer->ended) {
                    return;
                }
                if (error) {
                    return Fail(transfer, "TLS handshake with " + transfer->address.host +
                                              " failed: " + error.message());
                }
                Write(transfer);
            });
    }

    void Write(const std::shared_ptr<Transfer>& transfer) {
        beast::get_lowest_layer(*transfer->stream).expires_after(kSafetyNetTimeout);
        transfer->writing = true;
        http::async_write(*transfer->stream, transfer->request,
                          [this, transfer](beast::error_code error, std::size_t) {
                              if (transfer->ended) {
                                  return;
                              }
                              if (error) {
                                  return Lost(transfer, "Send failure: " + error.message());
                              }
                              transfer->delivered = true;
                              Read(transfer);
                          });
    }

    void Read(const std::shared_ptr<Transfer>& transfer) {
        transfer->parser.emplace();
        transfer->parser->header_limit(kHeaderLimit);
        transfer->parser->body_limit(boost::none);
        transfer->parser->skip(transfer->request.method() == http::verb::head);
        http::async_read(
            *transfer->stream, transfer->buffer, *transfer->parser,
            [this, transfer](beast::error_code error, std::size_t) {
                if (transfer->ended) {
                    return;
                }
                // A connection closed before any byte of the reply, with or without TLS's own
                // closing message.
                if ((error == http::error::end_of_stream || error == ssl::error::stream_truncated) &&
                    !transfer->parser->got_some()) {
                    return Lost(transfer, "Empty reply from server");
                }
                if (error) {
                    return Lost(transfer, "Recv failure: " + error.message());
                }
                const unsigned status = transfer->parser->get().result_int();
                if (status >= 100 && status < 200) {
                    return Read(transfer);  // an interim reply: the final one follows
                }
                Finish(transfer);
            });
    }

    // Whether the request may go out once more after it was written whole (RFC 9110, 9.2.2).
    static bool MayWriteAgain(const Transfer& transfer) {
        switch (transfer.resend) {
            case HttpResend::Never:
                return false;
            case HttpResend::Allowed:
                return true;
            case HttpResend::IfIdempotent:
                break;
        }
        const http::verb verb = transfer.request.method();
        return verb == http::verb::get || verb == http::verb::head;
    }

    // The connection failed before any reply came: a kept one the server had closed is replaced once by a
    // new one and the request sent again, unless it was written whole and may not be repeated; any other
    // ends the transfer, delivered when it was written whole.
    void Lost(const std::shared_ptr<Transfer>& transfer, std::string error) {
        const bool nothingCame = !transfer->parser || !transfer->parser->got_some();
        if (transfer->reused && nothingCame && (!transfer->delivered || MayWriteAgain(*transfer))) {
            Close(*transfer);
            transfer->stream.reset();
            transfer->parser.reset();
            transfer->buffer.clear();
            transfer->reused = false;
            transfer->delivered = false;
            transfer->writing = false;
            return Resolve(transfer);
        }
        Fail(transfer, std::move(error));
    }

    void Finish(const std::shared_ptr<Transfer>& transfer) {
        End(*transfer);
        http::response<http::string_body> response = transfer->parser->release();
        HttpTransferOutcome outcome;
        outcome.delivered = true;
        outcome.statusCode = static_cast<long>(response.result_int());
        if (auto type = response.find(http::field::content_type); type != response.end()) {
            outcome.contentType = std::string(type->value());
        }
        outcome.body = std::move(response.body());
        std::vector<std::optional<Stream>>& kept = idle[transfer->address.Server()];
        if (response.keep_alive() && transfer->buffer.size() == 0 && kept.size() < kIdlePerServer) {
            beast::get_lowest_layer(*transfer->stream).expires_never();
            kept.push_back(std::move(transfer->stream));
        } else {
            Close(*transfer);
        }
        Post(transfer->id, std::move(outcome));
    }

    void Fail(const std::shared_ptr<Transfer>& transfer, std::string error) {
        End(*transfer);
        Close(*transfer);
        HttpTransferOutcome outcome = Failure(std::move(error));
        outcome.delivered = transfer->delivered;
        Post(transfer->id, std::move(outcome));
    }

    void Drop(TransferId id, bool report) {
        auto found = active.find(id);
        if (found == active.end()) {
            return;  // already ended, its outcome on its way (or not begun: it failed at once)
        }
        std::shared_ptr<Transfer> transfer = found->second;
        End(*transfer);
        Close(*transfer);
        if (report) {
            HttpTransferOutcome outcome = Failure(std::string(kTimedOut));
            outcome.delivered = transfer->delivered || transfer->writing;
            outcome.timedOut = true;
            Post(id, std::move(outcome));
        } else {
            Core::IoActivity::End();
        }
    }

    void End(Transfer& transfer) {
        transfer.ended = true;
        active.erase(transfer.id);
    }

    static void Close(Transfer& transfer) {
        if (transfer.resolver) {
            transfer.resolver->cancel();
        }
        if (transfer.stream) {
            beast::error_code ignored;
            beast::get_lowest_layer(*transfer.stream).socket().close(ignored);
        }
    }

    static HttpTransferOutcome Failure(std::string error) {
        HttpTransferOutcome outcome;
        outcome.transportFailed = true;
        outcome.errorText = std::move(error);
        return outcome;
    }

    // Posts the outcome, then ends the transfer's I/O, so that a wait for I/O sees the posted work.
    void Post(TransferId id, HttpTransferOutcome outcome) {
        Core::PostToMainThread(alive.Token(), [this, id, outcome = std::move(outcome)]() mutable {
            Deliver(id, std::move(outcome));
        });
        Core::IoActivity::End();
    }

    const std::string extraTrustedCertificatePem;
    const bool refuseEveryRequest;
    Core::Liveness alive;
    std::string startError;

    // Made by the first transfer on the main thread, before the network thread starts; the thread's own
    // after that.
    asio::io_context io{1};
    std::optional<ssl::context> tls;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread thread;

    // Main thread only.
    TransferId lastId = 0;
    std::unordered_map<TransferId, Callback> callbacks;

    // Network thread only.
    bool trustStoreSet = false;
    std::map<TransferId, std::shared_ptr<Transfer>> active;
    // Idle connections by "host:port", ready for the next request to the same server.
    std::map<std::string, std::vector<std::optional<Stream>>> idle;
};

HttpTransport::HttpTransport(HttpTransportOptions options)
    : impl_(std::make_unique<Impl>(std::move(options))) {}

HttpTransport::~HttpTransport() = default;

HttpTransport::TransferId HttpTransport::Start(HttpTransferRequest request, Callback onDone) {
    return impl_->Start(std::move(request), std::move(onDone));
}

void HttpTransport::Cancel(TransferId id) {
    impl_->Remove(id, false);
}

void HttpTransport::TimeOut(TransferId id) {
    impl_->Remove(id, true);
}

}  // namespace Tovak::Net
