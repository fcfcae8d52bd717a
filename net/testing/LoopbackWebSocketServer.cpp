#include "net/testing/LoopbackWebSocketServer.h"

#include <algorithm>

#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>

#include "net/testing/LoopbackWebSocketServerImpl.h"

namespace Tovak::Net::Testing {

void LoopbackWebSocketServer::Impl::AcceptNext() {
    acceptor.async_accept(asio::make_strand(io), [this](beast::error_code error, tcp::socket socket) {
        if (!error) {
            if (options.tls) {
                StartTlsSession(std::move(socket));
            } else {
                StartPlainSession(std::move(socket));
            }
        }
        if (acceptor.is_open()) {
            AcceptNext();
        }
    });
}

LoopbackWebSocketServer::LoopbackWebSocketServer() : LoopbackWebSocketServer(Options{}) {}

LoopbackWebSocketServer::LoopbackWebSocketServer(Options options)
    : certificate_(options.tls ? TestCertificate::Make() : TestCertificate{}),
      impl_(std::make_unique<Impl>(options, certificate_)) {}

LoopbackWebSocketServer::~LoopbackWebSocketServer() = default;

std::string LoopbackWebSocketServer::BaseUrl() const {
    return std::string(impl_->options.tls ? "wss" : "ws") + "://127.0.0.1:" + std::to_string(impl_->port) +
           "/";
}

void LoopbackWebSocketServer::ScriptUpgrades(std::vector<UpgradeStep> steps) {
    std::lock_guard lock(impl_->mutex);
    impl_->script = std::move(steps);
    impl_->next = 0;
}

void LoopbackWebSocketServer::ReleaseUpgrades() {
    std::vector<std::shared_ptr<Impl::ISession>> held;
    {
        std::lock_guard lock(impl_->mutex);
        held.swap(impl_->held);
    }
    for (auto& session : held) {
        asio::post(impl_->io, [session] { session->Accept(); });
    }
}

std::size_t LoopbackWebSocketServer::HeldCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->held.size();
}

void LoopbackWebSocketServer::DropOnClientFrame(std::function<bool(const std::string&)> matches) {
    std::lock_guard lock(impl_->mutex);
    impl_->dropOn = std::move(matches);
}

void LoopbackWebSocketServer::Send(const std::string& text) {
    impl_->ForEachOpen([text](Impl::ISession& session) { session.Send(text); });
}

void LoopbackWebSocketServer::SendTo(std::uint64_t id, const std::string& text) {
    SendTo(std::vector<std::uint64_t>{id}, text);
}

void LoopbackWebSocketServer::SendTo(const std::vector<std::uint64_t>& ids, const std::string& text) {
    impl_->ForEachOpen(
        [text](Impl::ISession& session) { session.Send(text); },
        [&ids](std::uint64_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); });
}

void LoopbackWebSocketServer::Close(std::uint16_t code, const std::string& reason) {
    websocket::close_reason closeReason(static_cast<websocket::close_code>(code), reason);
    impl_->ForEachOpen([closeReason](Impl::ISession& session) { session.Close(closeReason); });
}

void LoopbackWebSocketServer::Drop() {
    impl_->ForEachOpen([](Impl::ISession& session) { session.Drop(); });
}

void LoopbackWebSocketServer::CloseThenReset(std::uint16_t code, const std::string& reason) {
    std::string frame;
    frame += static_cast<char>(0x88);
    frame += static_cast<char>(2 + reason.size());
    frame += static_cast<char>(code >> 8);
    frame += static_cast<char>(code & 0xff);
    frame += reason;
    impl_->ForEachOpen([frame](Impl::ISession& session) { session.WriteRaw(frame, true); });
}

void LoopbackWebSocketServer::SendOversizedFrameHeader() {
    // FIN and text, the 64-bit length form, 2^62.
    std::string header = {static_cast<char>(0x81), static_cast<char>(127), static_cast<char>(0x40)};
    header.append(7, '\0');
    impl_->ForEachOpen([header](Impl::ISession& session) { session.WriteRaw(header, false); });
}

void LoopbackWebSocketServer::SetRefusal(int status, const std::string& contentType,
                                         const std::string& body) {
    std::lock_guard lock(impl_->mutex);
    impl_->refusalStatus = status;
    impl_->refusalContentType = contentType;
    impl_->refusalBody = body;
}

std::vector<std::string> LoopbackWebSocketServer::UpgradeTargets() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->targets;
}

std::size_t LoopbackWebSocketServer::OpenCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->open.size();
}

std::size_t LoopbackWebSocketServer::OpenedCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->opened;
}

std::vector<LoopbackWebSocketServer::Connection> LoopbackWebSocketServer::OpenConnections() const {
    std::lock_guard lock(impl_->mutex);
    std::vector<Connection> connections;
    for (const Impl::OpenSession& item : impl_->open) {
        connections.push_back(item.connection);
    }
    return connections;
}

std::vector<std::uint16_t> LoopbackWebSocketServer::ClientCloseCodes() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->closeCodes;
}

std::vector<std::string> LoopbackWebSocketServer::Frames() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->frames;
}

}  // namespace Tovak::Net::Testing
