/*
 * Runs the main-thread side of a websocket connection: it checks the address, starts the socket
 * thread and posts sends and closes to the session there. Outcomes return as main-thread tasks,
 * where pending_ holds each send's callback under its id until Finish or FailPending takes it out.
 * A connection left while open moves to a list that owns it until its close arrives or its timer
 * fires.
 */
#include "net/WebSocketConnection.h"

#include <boost/url/parse.hpp>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "net/WebSocketConnectionImpl.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/FrameScheduler.h"

namespace Tovak::Net {

namespace {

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
    // Assigns the base part alone, so the secure flag set above stays.
    static_cast<ServerAddress&>(address) = ServerAddressOf(url, address.secure ? "443" : "80");
    return address;
}

}  // namespace

void WebSocketConnection::Impl::Start() {
    if (address_.secure) {
        session_ = std::make_shared<Session<TlsWebSocket>>(*this, TlsWebSocket(io_, tls_));
    } else {
        session_ = std::make_shared<Session<PlainWebSocket>>(*this, PlainWebSocket(io_));
    }
    // Balanced by one End, in PostClose or, if no close was posted, in Stop; ioEnded_ keeps it to
    // one.
    Core::IoActivity::Begin();
    asio::post(io_, [session = session_] { session->Start(); });
    thread_ = std::thread([this] {
        // Without the guard, run would return whenever no work was left, and later posts would
        // never execute. The thread therefore ends when Stop stops io_.
        auto guard = asio::make_work_guard(io_);
        io_.run();
    });
}

// A refused address throws before the socket thread or the IoActivity has begun, so there is
// nothing to undo.
WebSocketConnection::WebSocketConnection(const std::string& url, WebSocketHandlers handlers,
                                         const WebSocketOptions& options)
    : handlers_(std::make_shared<const WebSocketHandlers>(std::move(handlers))),
      impl_(std::make_shared<Impl>(*this, ParseAddress(url), options)) {
    // Must precede Start, because the socket thread reads url_ for its error messages.
    impl_->url_ = url;
    impl_->Start();
}

WebSocketConnection::~WebSocketConnection() {
    // Stop joins the socket thread first. The waiting callbacks then get false inside this
    // destructor, so they must not use the connection.
    impl_->Stop();
    FailPending();
}

void WebSocketConnection::Send(std::string text, SendCallback done) {
    const std::uint64_t id = ++lastSendId_;
    if (done) {
        pending_.emplace(id, std::move(done));
    }
    if (state_ != State::Open) {
        // Posted rather than called, so a callback never runs inside Send.
        impl_->PostSent(id, false);
        return;
    }
    asio::post(impl_->io_, [session = impl_->session_, text = std::move(text), id]() mutable {
        session->Write(std::move(text), id);
    });
}

void WebSocketConnection::Close(std::uint16_t code) {
    // A repeated close is ignored, so the first code stands.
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
    // Returning destroys the connection held by the parameter, which drops it.
    if (!connection || connection->state_ != State::Open) {
        return;
    }
    WebSocketConnection* closing = connection.get();
    // The caller's callbacks end here, as they would with the connection: none outlives its owner.
    closing->FailPending();
    WebSocketHandlers handlers;
    handlers.onClose = [closing](const WebSocketCloseEvent&) { ForgetClosing(closing); };
    // Events already queued read handlers_ when they run, so they too meet the new set, where only
    // onClose is filled.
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

// Reached from onClose or from the timer, whichever comes first.
void WebSocketConnection::ForgetClosing(const WebSocketConnection* connection) {
    auto& closing = Closing();
    auto found = std::find_if(closing.begin(), closing.end(), [connection](const ClosingConnection& item) {
        return item.connection.get() == connection;
    });
    if (found == closing.end()) {
        return;
    }
    // Moved out before the erase, so the list is already consistent when the connection is
    // destroyed at the end of this function.
    ClosingConnection item = std::move(*found);
    closing.erase(found);
    item.bound.Dispose();
}

void WebSocketConnection::Finish(std::uint64_t id, bool written) {
    auto found = pending_.find(id);
    if (found == pending_.end()) {
        return;
    }
    // Taken out before the call, because the callback may send again or destroy this connection.
    SendCallback done = std::move(found->second);
    pending_.erase(found);
    done(written);
}

void WebSocketConnection::FailPending() {
    // Callbacks run from a local map in the order of sending. One that sends again adds to
    // pending_, not to the map being walked.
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
    // Leaves out user info, query and fragment: "/room?token=x" is shown as "/room".
    std::string text = std::string(parsed->scheme()) + "://" + std::string(parsed->encoded_host_and_port());
    text += parsed->encoded_path();
    return text;
}

}  // namespace Tovak::Net
