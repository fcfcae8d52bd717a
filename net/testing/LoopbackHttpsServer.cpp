/*
 * Runs a small HTTPS server on one background thread, so client code can be tested over real
 * sockets and TLS. Accept gives each connection a Session, which shakes hands, reads a request,
 * has Decide record it and pick a step, then replies, parks itself in held or closes. A kept
 * connection goes back to reading after its reply. The test's thread shares handlers, requests and
 * held with the server's thread, and the mutex guards all three. Sessions are driven on the
 * server's thread alone, which is why Release posts its replies there.
 */
#include "net/testing/LoopbackHttpsServer.h"

#include <google/protobuf/message.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "net/testing/ServerTlsContext.h"
#include "platform/core/FrameLoop.h"
#include "protocol/WireEncoding.h"

namespace Tovak::Net::Testing {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

// The lookup is exact and names were lowered when recorded: "content-type" finds the header,
// "Content-Type" gives nullopt. An empty value means the header was sent without one.
std::optional<std::string> RecordedRequest::Header(const std::string& lowerCaseName) const {
    auto found = headers.find(lowerCaseName);
    if (found == headers.end()) {
        return std::nullopt;
    }
    return found->second;
}

void RecordedRequest::ParseBody(google::protobuf::Message& message) const {
    const Api::ParseResult parsed = Api::Parse(body, message);
    if (!parsed) {
        throw std::runtime_error(parsed.Error());
    }
}

ScriptedReply ScriptedReply::Protobuf(const google::protobuf::Message& message) {
    return ScriptedReply{200, "application/protobuf", Api::Encode(message)};
}

ScriptedReply ScriptedReply::Json(int status, std::string json, std::string contentType) {
    return ScriptedReply{status, std::move(contentType), std::move(json)};
}

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "/inventory/v2?full=1" gives "/inventory/v2". Without a '?' find returns npos, and substr then
// keeps the whole target.
std::string PathOf(const std::string& target) {
    return target.substr(0, target.find('?'));
}

}  // namespace

struct LoopbackHttpsServer::Impl {
    class Session;

    // Port 0 lets the system choose a free port, which is read back before the thread starts and
    // stays fixed. Accept must come before run(), which returns at once when it has no work. The
    // acceptor already listens here, so a client may connect as soon as the constructor returns.
    Impl(const TestCertificate& certificate, bool readsHeadersOnly)
        : readsHeadersOnly(readsHeadersOnly),
          context(ssl::context::tls_server),
          acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        UseServerCertificate(context, certificate);
        port = acceptor.local_endpoint().port();
        Accept();
        thread = std::thread([this] { io.run(); });
    }

    // The thread's callbacks use this object through a raw pointer, so it must be joined before
    // the members go.
    ~Impl() {
        io.stop();
        thread.join();
    }

    void Accept();

    // Records the request and chooses its step (under the lock; the handler runs outside it).
    ScriptStep Decide(const RecordedRequest& request) {
        Handler handler;
        {
            std::lock_guard lock(mutex);
            requests.push_back(request);
            auto found = handlers.find(PathOf(request.target));
            if (found != handlers.end()) {
                // Copied so it can run after the lock is released: a handler may then call the
                // server's own members, which take this non-recursive mutex.
                handler = found->second;
            } else {
                handler = otherPaths;
            }
        }
        // An empty handler counts as none, so it leads to the 404 as well.
        return handler ? handler(request) : ScriptStep::Answer(ScriptedReply{404, "text/plain", "Not Found"});
    }

    const bool readsHeadersOnly;
    asio::io_context io;
    ssl::context context;
    tcp::acceptor acceptor;
    unsigned short port = 0;
    std::thread thread;

    mutable std::mutex mutex;
    std::map<std::string, Handler> handlers;
    Handler otherPaths;
    std::vector<RecordedRequest> requests;
    // Holding the pointer keeps a parked session alive, as it has no pending operation to do so.
    // Declared after io, so these sockets are destroyed while their io_context still exists.
    std::vector<std::shared_ptr<Session>> held;
};

// One connection. Each pending operation captures a shared pointer to the session, which lives
// until no operation and no entry in held refers to it; it must therefore be created with
// make_shared.
class LoopbackHttpsServer::Impl::Session : public std::enable_shared_from_this<Session> {
public:
    Session(Impl& server, tcp::socket socket) : server_(server), stream_(std::move(socket), server.context) {}

    void Start() {
        stream_.async_handshake(ssl::stream_base::server,
                                [self = shared_from_this()](beast::error_code error) {
                                    // On a failed handshake, such as a client that rejects the
                                    // certificate, the last pointer goes and the socket closes
                                    // with it; no request is recorded.
                                    if (!error) {
                                        self->Read();
                                    }
                                });
    }

    void Reply(const ScriptedReply& reply) {
        // Shared with the completion callback because async_write needs the message to exist until
        // it finishes.
        auto response = std::make_shared<http::response<http::string_body>>();
        response->version(11);
        response->result(static_cast<unsigned>(reply.status));
        if (!reply.contentType.empty()) {
            response->set(http::field::content_type, reply.contentType);
        }
        response->body() = reply.body;
        // Follows the client's wish, and comes after version(11) because the meaning of keep-alive
        // depends on the HTTP version.
        response->keep_alive(request_.keep_alive());
        // Sets Content-Length from the body, so the body must be in place first.
        response->prepare_payload();
        http::async_write(stream_, *response,
                          [self = shared_from_this(), response](beast::error_code error, std::size_t) {
                              if (!error && response->keep_alive()) {
                                  self->Read();
                              } else {
                                  self->Close();
                              }
                          });
    }

    // Drops the TCP connection without a TLS closing exchange. The shutdown error is ignored
    // because the client may already have gone.
    void Close() {
        beast::error_code ignored;
        beast::get_lowest_layer(stream_).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(stream_).close();
    }

private:
    void Read() {
        request_ = {};
        buffer_.clear();
        if (server_.readsHeadersOnly) {
            return ReadHeader();
        }
        http::async_read(stream_, buffer_, request_,
                         [self = shared_from_this()](beast::error_code error, std::size_t) {
                             // Also reached when the client ends a kept connection between
                             // requests, which is a normal finish.
                             if (error) {
                                 self->Close();
                                 return;
                             }
                             self->Serve();
                         });
    }

    void ReadHeader() {
        // A parser handles a single message, so each request gets a new one.
        header_.emplace();
        // With Beast's default limit, a large Content-Length would fail the header read, before
        // the request could be recorded.
        header_->body_limit(boost::none);
        http::async_read_header(stream_, buffer_, *header_,
                                [self = shared_from_this()](beast::error_code error, std::size_t) {
                                    if (error) {
                                        self->Close();
                                        return;
                                    }
                                    // Copies the header part alone: the recorded body stays empty,
                                    // and Reply can still read keep-alive from request_.
                                    self->request_.base() = self->header_->get().base();
                                    self->Serve(ScriptStep::Hold());
                                });
    }

    void Serve(std::optional<ScriptStep> chosen = std::nullopt) {
        RecordedRequest recorded;
        recorded.method = std::string(request_.method_string());
        recorded.target = std::string(request_.target());
        for (const auto& field : request_) {
            // A repeated header keeps its last value.
            recorded.headers[Lower(std::string(field.name_string()))] = std::string(field.value());
        }
        recorded.body = request_.body();
        recorded.onConnection = ++served_;
        // Runs even when a step was passed in, because it is what records the request; the path's
        // handler is called too and its step is then replaced.
        ScriptStep step = server_.Decide(recorded);
        if (chosen) {
            step = *chosen;
        }
        switch (step.kind) {
            case ScriptStep::Kind::Answer:
                Reply(step.reply);
                break;
            case ScriptStep::Kind::Hold: {
                std::lock_guard lock(server_.mutex);
                server_.held.push_back(shared_from_this());
                break;
            }
            case ScriptStep::Kind::Close:
                Close();
                break;
        }
        // Woken once the step is taken, so a test that waits for a held request sees it held.
        Core::WakeMainThread();
    }

    Impl& server_;
    beast::ssl_stream<beast::tcp_stream> stream_;
    beast::flat_buffer buffer_;
    http::request<http::string_body> request_;
    std::optional<http::request_parser<http::string_body>> header_;
    std::size_t served_ = 0;
};

void LoopbackHttpsServer::Impl::Accept() {
    acceptor.async_accept(asio::make_strand(io), [this](beast::error_code error, tcp::socket socket) {
        if (!error) {
            // The callback holds a raw pointer to Impl, while the session owns itself from Start
            // onwards. A failed accept starts no session, and the server goes on accepting.
            std::make_shared<Session>(*this, std::move(socket))->Start();
        }
        if (acceptor.is_open()) {
            Accept();
        }
    });
}

LoopbackHttpsServer::LoopbackHttpsServer() : LoopbackHttpsServer(Options{}) {}

// certificate_ is declared before impl_ and so is ready when Impl loads it. A supplied certificate
// makes certificateHost irrelevant.
LoopbackHttpsServer::LoopbackHttpsServer(Options options)
    : certificate_(options.certificate ? *options.certificate
                                       : TestCertificate::Make(options.certificateHost)),
      impl_(std::make_unique<Impl>(certificate_, options.readsHeadersOnly)) {}

LoopbackHttpsServer::~LoopbackHttpsServer() = default;

std::string LoopbackHttpsServer::BaseUrl() const {
    return "https://127.0.0.1:" + std::to_string(impl_->port) + "/";
}

void LoopbackHttpsServer::Script(const std::string& path, std::vector<ScriptStep> steps) {
    // Without this check, steps.size() - 1 would wrap around for an empty list.
    if (steps.empty()) {
        throw std::invalid_argument("A script needs a step");
    }
    // Decide copies the handler for each request, so the position lives behind a shared pointer; a
    // counter stored in the lambda would start over in every copy.
    auto next = std::make_shared<std::size_t>(0);
    // Called on the server's one thread only.
    Handle(path, [steps = std::move(steps), next](const RecordedRequest&) {
        // With two steps, requests one to four take indexes 0, 1, 1, 1.
        const std::size_t index = std::min(*next, steps.size() - 1);
        ++*next;
        return steps[index];
    });
}

void LoopbackHttpsServer::Handle(const std::string& path, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->handlers[path] = std::move(handler);
}

void LoopbackHttpsServer::HandleOtherPaths(Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->otherPaths = std::move(handler);
}

void LoopbackHttpsServer::Release(ScriptedReply reply) {
    std::vector<std::shared_ptr<Impl::Session>> held;
    {
        std::lock_guard lock(impl_->mutex);
        // Emptying the list under the lock gives each session one reply; a request held after this
        // point waits for the next Release.
        held.swap(impl_->held);
    }
    for (auto& session : held) {
        // A single thread runs io, so posting keeps this write from overlapping other work on the
        // session. HeldCount is already 0 before any reply is written.
        asio::post(impl_->io, [session, reply] { session->Reply(reply); });
    }
}

std::size_t LoopbackHttpsServer::HeldCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->held.size();
}

std::vector<RecordedRequest> LoopbackHttpsServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    // Returns a copy, as the server's thread may append while the test reads.
    return impl_->requests;
}

std::size_t LoopbackHttpsServer::RequestCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests.size();
}

std::vector<RecordedRequest> LoopbackHttpsServer::RequestsTo(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    std::vector<RecordedRequest> matching;
    for (const RecordedRequest& request : impl_->requests) {
        // Queries are cut from the recorded target but not from the argument: "/a" matches
        // "/a?x=1", while passing "/a?x=1" matches nothing.
        if (PathOf(request.target) == path) {
            matching.push_back(request);
        }
    }
    return matching;
}

}  // namespace Tovak::Net::Testing
