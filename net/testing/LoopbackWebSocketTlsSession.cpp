#include "net/testing/LoopbackWebSocketSession.h"

namespace Tovak::Net::Testing {

template void LoopbackWebSocketServer::Impl::Session<TlsStream>::Start();
template void LoopbackWebSocketServer::Impl::Session<TlsStream>::Drop();
template void LoopbackWebSocketServer::Impl::Session<TlsStream>::Reset();
template void LoopbackWebSocketServer::Impl::Session<TlsStream>::ReadUpgrade();

void LoopbackWebSocketServer::Impl::StartTlsSession(tcp::socket socket) {
    std::make_shared<Session<TlsStream>>(*this, TlsStream(std::move(socket), context))->Start();
}

}  // namespace Tovak::Net::Testing
