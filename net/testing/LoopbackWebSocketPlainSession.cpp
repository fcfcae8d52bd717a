#include "net/testing/LoopbackWebSocketSession.h"

namespace Tovak::Net::Testing {

template void LoopbackWebSocketServer::Impl::Session<PlainStream>::Start();
template void LoopbackWebSocketServer::Impl::Session<PlainStream>::Drop();
template void LoopbackWebSocketServer::Impl::Session<PlainStream>::Reset();
template void LoopbackWebSocketServer::Impl::Session<PlainStream>::ReadUpgrade();
template void LoopbackWebSocketServer::Impl::Session<PlainStream>::Upgrade();
template void LoopbackWebSocketServer::Impl::Session<PlainStream>::Accept();

void LoopbackWebSocketServer::Impl::StartPlainSession(tcp::socket socket) {
    std::make_shared<Session<PlainStream>>(*this, PlainStream(std::move(socket)))->Start();
}

}  // namespace Tovak::Net::Testing
