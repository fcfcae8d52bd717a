#pragma once

// The websocket connection's socket-thread side: its state shared with the main thread and its session
// template, for the connection's own unit and the units that compile the sessions (WebSocketSession.h).
// Private to those units.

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

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>

#include "net/ClientTls.h"
#include "net/TrustStore.h"
#include "net/WebSocketConnection.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/IoActivity.h"
#include "platform/core/Liveness.h"

namespace Tovak::Net {

// The websocket units spell Asio and Beast this way.
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using PlainWebSocket = websocket::stream<beast::tcp_stream>;

// Whether a TLS shutdown that failed still ended a connection we had closed: once our close frame went
// out, the server went on writing ("application data after close notify"), or it dropped the connection
// without its own close notify.
inline bool EndsAClosedConnection(const beast::error_code& error) {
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

using TlsWebSocket = websocket::stream<SecureStream>;

constexpr std::uint16_t kAbnormalClosure = 1006;
constexpr std::uint16_t kMessageTooBig = 1009;
constexpr std::uint16_t kNormalClosure = 1000;

// A websocket server's address, and whether it speaks TLS.
struct Address : ServerAddress {
    bool secure = false;
};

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

// The session's members are defined in WebSocketSession.h and each compiled in one unit, for one stream type:
// the two streams' handshakes, reads and writes are Beast's largest templates.
template <class Stream>
class WebSocketConnection::Impl::Session final : public ISession,
                                                 public std::enable_shared_from_this<Session<Stream>> {
public:
    static constexpr bool kSecure = !std::is_same_v<Stream, websocket::stream<beast::tcp_stream>>;

    Session(Impl& impl, Stream stream) : impl_(impl), resolver_(impl.io_), ws_(std::move(stream)) {}

    void Start() override;
    void Write(std::string text, std::uint64_t id) override;
    void Close(std::uint16_t code) override;

private:
    void Connect(const tcp::resolver::results_type& results);
    void Secure();
    void Upgrade();
    void Read();
    void WriteFront();
    void FailWrites();
    void Fail(const char* what, const beast::error_code& error);
    // The connection ended with a close that is not an error.
    void Closed(WebSocketCloseEvent event);
    void Refused();
    void Drop();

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

}  // namespace Tovak::Net
