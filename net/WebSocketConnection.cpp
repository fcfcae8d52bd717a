#include "net/WebSocketConnection.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/url/parse.hpp>

#include <algorithm>
#include <atomic>
#include <deque>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <utility>

#include "net/ClientTls.h"
#include "net/TrustStore.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/IoActivity.h"
#include "platform/core/Liveness.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/FrameScheduler.h"

namespace Tovak::Net {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

constexpr std::uint16_t kAbnormalClosure = 1006;
constexpr std::uint16_t kMessageTooBig = 1009;
constexpr std::uint16_t kNormalClosure = 1000;

struct Address : ServerAddress {
    bool secure = false;
};

bool IsLoopback(const boost::urls::url_view& url) {
    switch (url.host_type()) {
        case boost::urls::host_type::ipv4:
            return url.host_ipv4_address().is_loopback();
        case boost::urls::host_type::ipv6:
            return url.host_ipv6_address().is_loopback();
        default:
            return false;
    }
}

// Whether a TLS shutdown that failed still ended a connection we had closed: once our close frame went
// out, the server went on writing ("application data after close notify"), or it dropped the connection
// without its own close notify.
bool EndsAClosedConnection(const beast::error_code& error) {
    if (error == ssl::error::stream_truncated || error == asio::error::eof) {
        return true;
    }
    return error.category() == asio::error::get_ssl_category() &&
           ERR_GET_REASON(static_cast<unsigned long>(error.value())) ==
               SSL_R_APPLICATION_DATA_AFTER_CLOSE_NOTIFY;
}

// The TLS layer of a secure socket. Its one difference is the teardown that ends every close, ours or the
// stream's own answer to a frame over the limit: what the server writes after our close ends the connection
// as that close, not as an error.
class SecureStream : public beast::ssl_stream<beast::tcp_stream> {
public:
    using beast::ssl_stream<beast::tcp_stream>::ssl_stream;
};

// Found by the websocket stream through argument-dependent lookup, before Beast's own for its TLS stream.
template <class TeardownHandler>
void async_teardown(beast::role_type role, SecureStream& stream, TeardownHandler&& handler) {
    auto executor = asio::get_associated_executor(handler, stream.get_executor());
    beast::async_teardown(
        role, static_cast<beast::ssl_stream<beast::tcp_stream>&>(stream),
        asio::bind_executor(std::move(executor), [handler = std::forward<TeardownHandler>(handler)](
                                                     beast::error_code error) mutable {
            if (EndsAClosedConnection(error)) {
                error = {};
            }
            std::move(handler)(error);
        }));
}

Address ParseAddress(const std::string& text) {
    auto parsed = boost::urls::parse_uri(text);
    if (!parsed || !parsed->has_authority() || parsed->host().empty()) {
        throw std::invalid_argument("Not a websocket address: " + WebSocketConnection::Describe(text));
    }
    const boost::urls::url_view& url = *parsed;
    Address address;
    if (url.scheme() == "wss") {
        address.secure = true;
    } else if (url.scheme() != "ws" || !IsLoopback(url)) {
        throw std::invalid_argument("Only wss addresses, or ws to a loopback address, are allowed: " +
                                    WebSocketConnection::Describe(text));
    }
    static_cast<ServerAddress&>(address) = ServerAddressOf(url, address.secure ? "443" : "80");
    return address;
}

}  // namespace

// Shared by the main thread and the socket thread. The main thread only posts to `io` (asio's locked queue)
// and reads `alive`; every other member is the socket thread's own.
struct WebSocketConnection::Impl : std::enable_shared_from_this<WebSocketConnection::Impl> {
    class ISession {
    public:
        virtual ~ISession() = default;
        virtual void Start() = 0;
        virtual void Write(std::string text, std::uint64_t id) = 0;
        virtual void Close(std::uint16_t code) = 0;
    };
    template <class Stream>
    class Session;

    Impl(WebSocketConnection& owner, Address address, const WebSocketOptions& options)
        : owner_(owner), address_(std::move(address)), tls_(ssl::context::tls_client) {
        ConfigureClientTls(tls_.native_handle());
        // The store built once for the process: the system bundle is not read again per connection.
        SSL_CTX_set1_cert_store(tls_.native_handle(), TrustStore::For(options.extraTrustedCertificatePem));
    }

    void Start();

    void Stop() {
        alive_.Kill();
        io_.stop();
        if (thread_.joinable()) {
            thread_.join();
        }
        session_.reset();
        if (!ioEnded_) {
            ioEnded_ = true;
            Core::IoActivity::End();
        }
    }

    // Socket thread: hand an event to the main thread, bound to the owner's life.
    void PostOpen() {
        Core::PostToMainThread(alive_.Token(), [owner = &owner_] {
            owner->state_ = State::Open;
            auto handlers = owner->handlers_;
            if (handlers->onOpen) {
                handlers->onOpen();
            }
        });
    }
    void PostMessage(std::string text) {
        Core::PostToMainThread(alive_.Token(), [owner = &owner_, text = std::move(text)] {
            auto handlers = owner->handlers_;
            if (handlers->onMessage) {
                handlers->onMessage(text);
            }
        });
    }
    void PostError(const std::string& what, const beast::error_code& error) {
        std::string message =
            "WebSocket " + WebSocketConnection::Describe(url_) + " " + what + ": " + error.message();
        Core::PostToMainThread(alive_.Token(), [owner = &owner_, message = std::move(message)] {
            auto handlers = owner->handlers_;
            if (handlers->onError) {
                handlers->onError(message);
            }
        });
    }
    void PostRefused(WebSocketRefusal refusal) {
        Core::PostToMainThread(alive_.Token(), [owner = &owner_, refusal = std::move(refusal)] {
            auto handlers = owner->handlers_;
            if (handlers->onRefused) {
                handlers->onRefused(refusal);
            }
        });
    }
    void PostSent(std::uint64_t id, bool written) {
        Core::PostToMainThread(alive_.Token(),
                               [owner = &owner_, id, written] { owner->Finish(id, written); });
    }
    // The last event: the I/O ends after it is posted, so a wait for I/O sees it.
    void PostClose(WebSocketCloseEvent event) {
        if (closed_) {
            return;
        }
        closed_ = true;
        Core::PostToMainThread(alive_.Token(), [owner = &owner_, event = std::move(event)] {
            owner->state_ = State::Closed;
            owner->FailPending();
            auto handlers = owner->handlers_;
            if (handlers->onClose) {
                handlers->onClose(event);
            }
        });
        ioEnded_ = true;
        Core::IoActivity::End();
    }

    WebSocketConnection& owner_;
    Address address_;
    std::string url_;
    asio::io_context io_;
    ssl::context tls_;
    std::shared_ptr<ISession> session_;
    std::thread thread_;
    Core::Liveness alive_;
    bool closed_ = false;
    // Set on the socket thread before its last post, read on the main thread only after the join.
    std::atomic<bool> ioEnded_ = false;
};

template <class Stream>
class WebSocketConnection::Impl::Session final : public ISession,
                                                 public std::enable_shared_from_this<Session<Stream>> {
public:
    static constexpr bool kSecure = !std::is_same_v<Stream, websocket::stream<beast::tcp_stream>>;

    Session(Impl& impl, Stream stream) : impl_(impl), resolver_(impl.io_), ws_(std::move(stream)) {}

    void Start() override {
        auto self = this->shared_from_this();
        resolver_.async_resolve(impl_.address_.host, impl_.address_.port,
                                [self](beast::error_code error, tcp::resolver::results_type results) {
                                    if (error) {
                                        return self->Fail("resolve", error);
                                    }
                                    self->Connect(results);
                                });
    }

    void Write(std::string text, std::uint64_t id) override {
        if (!open_ || closing_) {
            impl_.PostSent(id, false);
            return;
        }
        writes_.emplace_back(std::move(text), id);
        if (writes_.size() == 1) {
            WriteFront();
        }
    }

    void Close(std::uint16_t code) override {
        if (closing_) {
            return;
        }
        closing_ = true;
        closeCode_ = code;
        if (!open_) {
            Drop();
            impl_.PostClose(WebSocketCloseEvent{kAbnormalClosure, {}, false});
            return;
        }
        ws_.async_close(static_cast<websocket::close_code>(closeCode_), [self = this->shared_from_this()](
                                                                            beast::error_code error) {
            self->FailWrites();
            if (error) {
                self->Drop();
                return self->impl_.PostClose(WebSocketCloseEvent{kAbnormalClosure, {}, false});
            }
            const websocket::close_reason& reason = self->ws_.reason();
            self->impl_.PostClose(WebSocketCloseEvent{static_cast<std::uint16_t>(reason.code),
                                                      std::string(reason.reason.data(), reason.reason.size()),
                                                      true});
        });
    }

private:
    void Connect(const tcp::resolver::results_type& results) {
        beast::get_lowest_layer(ws_).async_connect(
            results, [self = this->shared_from_this()](beast::error_code error, const tcp::endpoint&) {
                if (error) {
                    return self->Fail("connect", error);
                }
                if constexpr (kSecure) {
                    self->Secure();
                } else {
                    self->Upgrade();
                }
            });
    }

    void Secure() {
        if constexpr (kSecure) {
            ExpectServer(ws_.next_layer().native_handle(), impl_.address_);
            ws_.next_layer().async_handshake(ssl::stream_base::client,
                                             [self = this->shared_from_this()](beast::error_code error) {
                                                 if (error) {
                                                     return self->Fail("TLS handshake", error);
                                                 }
                                                 self->Upgrade();
                                             });
        }
    }

    void Upgrade() {
        // Beast's own time-outs are only a distant safety net: the callers time the connect themselves.
        beast::get_lowest_layer(ws_).expires_never();
        ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        ws_.async_handshake(
            upgradeReply_, impl_.address_.hostHeader, impl_.address_.target,
            [self = this->shared_from_this()](beast::error_code error) {
                if (error == websocket::error::upgrade_declined && self->upgradeReply_.result_int() != 101) {
                    return self->Refused();
                }
                if (error) {
                    return self->Fail("upgrade", error);
                }
                self->open_ = true;
                self->impl_.PostOpen();
                if (self->closing_) {
                    self->closing_ = false;
                    self->Close(self->closeCode_);
                }
                self->Read();
            });
    }

    void Read() {
        ws_.async_read(buffer_, [self = this->shared_from_this()](beast::error_code error, std::size_t) {
            if (error == websocket::error::closed) {
                const websocket::close_reason& reason = self->ws_.reason();
                self->FailWrites();
                return self->impl_.PostClose(
                    WebSocketCloseEvent{static_cast<std::uint16_t>(reason.code),
                                        std::string(reason.reason.data(), reason.reason.size()), true});
            }
            if (error && self->closing_) {
                // Our own closing handshake is under way: its end reports the close.
                return;
            }
            if (error == websocket::error::message_too_big) {
                // The stream answered the frame with a close 1009 of its own.
                return self->Closed(WebSocketCloseEvent{kMessageTooBig, {}, false});
            }
            if (error && self->ws_.reason().code != websocket::close_code::none) {
                // The server's close frame came first; its echo or the teardown failed. The close code is
                // still the server's.
                const websocket::close_reason& reason = self->ws_.reason();
                return self->Closed(
                    WebSocketCloseEvent{static_cast<std::uint16_t>(reason.code),
                                        std::string(reason.reason.data(), reason.reason.size()), false});
            }
            if (error) {
                return self->Fail("read", error);
            }
            // Pings and pongs are answered inside the stream and never reach here: only data frames.
            self->impl_.PostMessage(beast::buffers_to_string(self->buffer_.data()));
            self->buffer_.consume(self->buffer_.size());
            self->Read();
        });
    }

    void WriteFront() {
        ws_.text(true);
        ws_.async_write(asio::buffer(writes_.front().first),
                        [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                            const std::uint64_t id = self->writes_.front().second;
                            self->writes_.pop_front();
                            self->impl_.PostSent(id, !error);
                            if (error) {
                                return self->FailWrites();
                            }
                            if (!self->writes_.empty()) {
                                self->WriteFront();
                            }
                        });
    }

    void FailWrites() {
        for (const auto& [text, id] : writes_) {
            impl_.PostSent(id, false);
        }
        writes_.clear();
    }

    void Fail(const char* what, const beast::error_code& error) {
        FailWrites();
        if (!closing_ || !open_) {
            if (error != asio::error::operation_aborted) {
                impl_.PostError(what, error);
            }
        }
        Drop();
        impl_.PostClose(WebSocketCloseEvent{kAbnormalClosure, {}, false});
    }

    // The connection ended with a close that is not an error.
    void Closed(WebSocketCloseEvent event) {
        FailWrites();
        Drop();
        impl_.PostClose(std::move(event));
    }

    void Refused() {
        WebSocketRefusal refusal;
        refusal.status = static_cast<int>(upgradeReply_.result_int());
        refusal.contentType = std::string(upgradeReply_[beast::http::field::content_type]);
        refusal.body = upgradeReply_.body();
        impl_.PostRefused(std::move(refusal));
        Closed(WebSocketCloseEvent{kAbnormalClosure, {}, false});
    }

    void Drop() {
        beast::error_code ignored;
        resolver_.cancel();
        beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

    Impl& impl_;
    tcp::resolver resolver_;
    Stream ws_;
    beast::flat_buffer buffer_;
    websocket::response_type upgradeReply_;
    std::deque<std::pair<std::string, std::uint64_t>> writes_;
    bool open_ = false;
    bool closing_ = false;
    std::uint16_t closeCode_ = 0;
};

void WebSocketConnection::Impl::Start() {
    if (address_.secure) {
        using Stream = websocket::stream<SecureStream>;
        session_ = std::make_shared<Session<Stream>>(*this, Stream(io_, tls_));
    } else {
        using Stream = websocket::stream<beast::tcp_stream>;
        session_ = std::make_shared<Session<Stream>>(*this, Stream(io_));
    }
    Core::IoActivity::Begin();
    asio::post(io_, [session = session_] { session->Start(); });
    thread_ = std::thread([this] {
        auto guard = asio::make_work_guard(io_);
        io_.run();
    });
}

WebSocketConnection::WebSocketConnection(const std::string& url, WebSocketHandlers handlers,
                                         const WebSocketOptions& options)
    : handlers_(std::make_shared<const WebSocketHandlers>(std::move(handlers))),
      impl_(std::make_shared<Impl>(*this, ParseAddress(url), options)) {
    impl_->url_ = url;
    impl_->Start();
}

WebSocketConnection::~WebSocketConnection() {
    impl_->Stop();
    FailPending();
}

void WebSocketConnection::Send(std::string text, SendCallback done) {
    const std::uint64_t id = ++lastSendId_;
    if (done) {
        pending_.emplace(id, std::move(done));
    }
    if (state_ != State::Open) {
        impl_->PostSent(id, false);
        return;
    }
    asio::post(impl_->io_, [session = impl_->session_, text = std::move(text), id]() mutable {
        session->Write(std::move(text), id);
    });
}

void WebSocketConnection::Close(std::uint16_t code) {
    if (state_ == State::Closing || state_ == State::Closed) {
        return;
    }
    state_ = State::Closing;
    asio::post(impl_->io_, [session = impl_->session_, code] { session->Close(code); });
}

namespace {

// The connections closing in the background, each with its bound's timer. Main thread only; what is left
// at exit is dropped then.
struct ClosingConnection {
    std::unique_ptr<WebSocketConnection> connection;
    Rx::Disposable bound;
};
std::vector<ClosingConnection>& Closing() {
    static std::vector<ClosingConnection> closing;
    return closing;
}

}  // namespace

void WebSocketConnection::CloseInBackground(std::unique_ptr<WebSocketConnection> connection,
                                            double boundSeconds) {
    if (!connection || connection->state_ != State::Open) {
        return;
    }
    WebSocketConnection* closing = connection.get();
    // The caller's callbacks end here, as they would with the connection: none outlives its owner.
    closing->FailPending();
    WebSocketHandlers handlers;
    handlers.onClose = [closing](const WebSocketCloseEvent&) { ForgetClosing(closing); };
    closing->handlers_ = std::make_shared<const WebSocketHandlers>(std::move(handlers));
    closing->Close(kNormalClosure);
    Rx::Disposable bound =
        Rx::FrameScheduler::Schedule(Core::TimeKind::Unscaled, Core::TimeSpan::FromSeconds(boundSeconds),
                                     [closing] { ForgetClosing(closing); });
    Closing().push_back(ClosingConnection{std::move(connection), std::move(bound)});
}

std::size_t WebSocketConnection::ClosingInBackground() {
    return Closing().size();
}

void WebSocketConnection::ForgetClosing(const WebSocketConnection* connection) {
    auto& closing = Closing();
    auto found = std::find_if(closing.begin(), closing.end(), [connection](const ClosingConnection& item) {
        return item.connection.get() == connection;
    });
    if (found == closing.end()) {
        return;
    }
    ClosingConnection item = std::move(*found);
    closing.erase(found);
    item.bound.Dispose();
}

void WebSocketConnection::Finish(std::uint64_t id, bool written) {
    auto found = pending_.find(id);
    if (found == pending_.end()) {
        return;
    }
    SendCallback done = std::move(found->second);
    pending_.erase(found);
    done(written);
}

void WebSocketConnection::FailPending() {
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& [id, done] : pending) {
        done(false);
    }
}

std::string WebSocketConnection::Describe(const std::string& url) {
    auto parsed = boost::urls::parse_uri(url);
    if (!parsed) {
        return "(not an address)";
    }
    std::string text = std::string(parsed->scheme()) + "://" + std::string(parsed->encoded_host_and_port());
    text += parsed->encoded_path();
    return text;
}

}  // namespace Tovak::Net
