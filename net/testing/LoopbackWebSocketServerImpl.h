#pragma once

// The loopback websocket server's state and its session template, shared by the server's own unit and the
// units that build its sessions.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "net/testing/LoopbackWebSocketServer.h"
#include "net/testing/ServerTlsContext.h"
#include "platform/core/FrameLoop.h"

namespace Tovak::Net::Testing {

// Private to the server's units, which all spell Asio and Beast this way.
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using PlainStream = websocket::stream<beast::tcp_stream>;
using TlsStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

struct LoopbackWebSocketServer::Impl {
    class ISession {
    public:
        virtual ~ISession() = default;
        virtual void Accept() = 0;
        virtual void Send(std::string text) = 0;
        virtual void Close(websocket::close_reason reason) = 0;
        virtual void Drop() = 0;
        // Raw bytes on the stream, then, with reset, a reset of the connection.
        virtual void WriteRaw(std::string bytes, bool reset) = 0;
    };
    template <class Stream>
    class Session;

    Impl(Options options, const TestCertificate& certificate)
        : options(options),
          context(ssl::context::tls_server),
          acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        if (options.tls) {
            UseServerCertificate(context, certificate);
        }
        port = acceptor.local_endpoint().port();
        AcceptNext();
        thread = std::thread([this] { io.run(); });
    }

    ~Impl() {
        io.stop();
        thread.join();
    }

    void AcceptNext();

    // Each defined in its own unit, so that the two stream types' templates compile apart.
    void StartPlainSession(tcp::socket socket);
    void StartTlsSession(tcp::socket socket);

    // Server thread: the step for one more upgrade request, recorded first.
    UpgradeStep Decide(const std::string& target) {
        std::lock_guard lock(mutex);
        targets.push_back(target);
        const UpgradeStep step =
            script.empty() ? UpgradeStep::Accept : script[std::min(next, script.size() - 1)];
        ++next;
        Core::WakeMainThread();
        return step;
    }

    // Server thread: records a client frame; true when it drops the connection.
    bool Record(const std::string& text) {
        std::function<bool(const std::string&)> matches;
        {
            std::lock_guard lock(mutex);
            frames.push_back(text);
            matches = dropOn;
        }
        Core::WakeMainThread();
        return matches && matches(text);
    }

    // Server thread: an upgrade accepted, the connection numbered in order of opening.
    void Opened(const std::shared_ptr<ISession>& session, std::string target) {
        std::lock_guard lock(mutex);
        ++opened;
        open.push_back(OpenSession{session, Connection{opened, std::move(target)}});
    }
    void Ended(const ISession* session) {
        std::lock_guard lock(mutex);
        std::erase_if(open, [session](const OpenSession& item) { return item.session.get() == session; });
    }

    // The action on the server's thread for each connection open now that the filter takes (by its id).
    template <class F, class Taken = bool (*)(std::uint64_t)>
    void ForEachOpen(
        F action, Taken taken = [](std::uint64_t) { return true; }) {
        std::vector<std::shared_ptr<ISession>> sessions;
        {
            std::lock_guard lock(mutex);
            for (const OpenSession& item : open) {
                if (taken(item.connection.id)) {
                    sessions.push_back(item.session);
                }
            }
        }
        for (auto& session : sessions) {
            asio::post(io, [session, action] { action(*session); });
        }
    }

    Options options;
    asio::io_context io;
    ssl::context context;
    tcp::acceptor acceptor;
    unsigned short port = 0;
    std::thread thread;

    mutable std::mutex mutex;
    std::vector<UpgradeStep> script;
    std::size_t next = 0;
    std::function<bool(const std::string&)> dropOn;
    std::vector<std::string> targets;
    std::vector<std::string> frames;
    struct OpenSession {
        std::shared_ptr<ISession> session;
        Connection connection;
    };
    std::vector<OpenSession> open;
    std::uint64_t opened = 0;
    std::vector<std::shared_ptr<ISession>> held;
    std::vector<std::uint16_t> closeCodes;
    int refusalStatus = 403;
    std::string refusalContentType = "text/plain";
    std::string refusalBody = "Forbidden";
};

// The session's members are defined in LoopbackWebSocketSession.h and each compiled in one unit, for one
// stream type: the two streams' handshakes, reads and writes are Beast's largest templates.
template <class Stream>
class LoopbackWebSocketServer::Impl::Session final : public ISession,
                                                     public std::enable_shared_from_this<Session<Stream>> {
public:
    static constexpr bool kSecure = !std::is_same_v<Stream, PlainStream>;

    Session(Impl& server, Stream stream) : server_(server), ws_(std::move(stream)) {}

    void Start();
    void Accept() override;
    void Send(std::string text) override;
    void Close(websocket::close_reason reason) override;
    void WriteRaw(std::string bytes, bool reset) override;
    void Drop() override;

private:
    void Reset();
    void ReadUpgrade();
    void Upgrade();
    void Read();
    void WriteFront();

    Impl& server_;
    Stream ws_;
    beast::flat_buffer buffer_;
    beast::flat_buffer frame_;
    http::request<http::string_body> request_;
    std::deque<std::string> writes_;
};

}  // namespace Tovak::Net::Testing
