#pragma once

// The loopback websocket server's state and its session template, shared by the server's own unit and the
// two that build its sessions: a session over TCP and one over TLS compile apart, each about half the
// memory and time of both together.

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

    void Opened(const std::shared_ptr<ISession>& session) {
        std::lock_guard lock(mutex);
        open.push_back(session);
        ++opened;
    }
    void Ended(const ISession* session) {
        std::lock_guard lock(mutex);
        std::erase_if(open, [session](const auto& item) { return item.get() == session; });
    }

    template <class F>
    void ForEachOpen(F action) {
        std::vector<std::shared_ptr<ISession>> sessions;
        {
            std::lock_guard lock(mutex);
            sessions = open;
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
    std::vector<std::shared_ptr<ISession>> open;
    std::size_t opened = 0;
    std::vector<std::shared_ptr<ISession>> held;
    std::vector<std::uint16_t> closeCodes;
    int refusalStatus = 403;
    std::string refusalContentType = "text/plain";
    std::string refusalBody = "Forbidden";
};

template <class Stream>
class LoopbackWebSocketServer::Impl::Session final : public ISession,
                                                     public std::enable_shared_from_this<Session<Stream>> {
public:
    static constexpr bool kSecure = !std::is_same_v<Stream, websocket::stream<beast::tcp_stream>>;

    Session(Impl& server, Stream stream) : server_(server), ws_(std::move(stream)) {}

    void Start() {
        if constexpr (kSecure) {
            ws_.next_layer().async_handshake(ssl::stream_base::server,
                                             [self = this->shared_from_this()](beast::error_code error) {
                                                 if (!error) {
                                                     self->ReadUpgrade();
                                                 }
                                             });
        } else {
            ReadUpgrade();
        }
    }

    void Accept() override {
        ws_.async_accept(request_, [self = this->shared_from_this()](beast::error_code error) {
            if (error) {
                return self->Drop();
            }
            self->server_.Opened(self);
            Core::WakeMainThread();
            if (!self->server_.options.deaf) {
                self->Read();
            }
        });
    }

    void Send(std::string text) override {
        writes_.push_back(std::move(text));
        if (writes_.size() == 1) {
            WriteFront();
        }
    }

    void Close(websocket::close_reason reason) override {
        ws_.async_close(reason, [self = this->shared_from_this()](beast::error_code) {
            self->server_.Ended(self.get());
            Core::WakeMainThread();
        });
    }

    void WriteRaw(std::string bytes, bool reset) override {
        auto data = std::make_shared<std::string>(std::move(bytes));
        asio::async_write(
            ws_.next_layer(), asio::buffer(*data),
            [self = this->shared_from_this(), data, reset](beast::error_code error, std::size_t) {
                if (!error && reset) {
                    self->Reset();
                }
            });
    }

    void Drop() override {
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(ws_).socket().close(ignored);
        server_.Ended(this);
        Core::WakeMainThread();
    }

private:
    // Resets the connection (no FIN): what was written before still reaches the client, and whatever the
    // client sends next fails.
    void Reset() {
        beast::error_code ignored;
        auto& socket = beast::get_lowest_layer(ws_).socket();
        socket.set_option(asio::socket_base::linger(true, 0), ignored);
        socket.close(ignored);
        server_.Ended(this);
        Core::WakeMainThread();
    }

    void ReadUpgrade() {
        http::async_read(ws_.next_layer(), buffer_, request_,
                         [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                             if (error) {
                                 return;
                             }
                             self->Upgrade();
                         });
    }

    void Upgrade() {
        switch (server_.Decide(std::string(request_.target()))) {
            case UpgradeStep::Accept:
                return Accept();
            case UpgradeStep::Hold: {
                std::lock_guard lock(server_.mutex);
                server_.held.push_back(this->shared_from_this());
                return;
            }
            case UpgradeStep::Refuse: {
                auto response = std::make_shared<http::response<http::string_body>>();
                {
                    std::lock_guard lock(server_.mutex);
                    response->result(static_cast<unsigned>(server_.refusalStatus));
                    response->set(http::field::content_type, server_.refusalContentType);
                    response->body() = server_.refusalBody;
                }
                response->version(11);
                response->prepare_payload();
                http::async_write(ws_.next_layer(), *response,
                                  [self = this->shared_from_this(), response](beast::error_code,
                                                                              std::size_t) { self->Drop(); });
                return;
            }
        }
    }

    void Read() {
        ws_.async_read(frame_, [self = this->shared_from_this()](beast::error_code error, std::size_t) {
            if (error == websocket::error::closed) {
                std::lock_guard lock(self->server_.mutex);
                self->server_.closeCodes.push_back(static_cast<std::uint16_t>(self->ws_.reason().code));
            }
            if (error) {
                self->server_.Ended(self.get());
                Core::WakeMainThread();
                return;
            }
            const std::string text = beast::buffers_to_string(self->frame_.data());
            self->frame_.consume(self->frame_.size());
            if (self->server_.Record(text)) {
                return self->Drop();
            }
            self->Read();
        });
    }

    void WriteFront() {
        ws_.text(true);
        ws_.async_write(asio::buffer(writes_.front()),
                        [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                            self->writes_.pop_front();
                            if (!error && !self->writes_.empty()) {
                                self->WriteFront();
                            }
                        });
    }

    Impl& server_;
    Stream ws_;
    beast::flat_buffer buffer_;
    beast::flat_buffer frame_;
    http::request<http::string_body> request_;
    std::deque<std::string> writes_;
};

}  // namespace Tovak::Net::Testing
