#include "net/testing/LoopbackWebSocketServerImpl.h"

namespace Tovak::Net::Testing {

void LoopbackWebSocketServer::Impl::StartPlainSession(tcp::socket socket) {
    using Stream = websocket::stream<beast::tcp_stream>;
    std::make_shared<Session<Stream>>(*this, Stream(std::move(socket)))->Start();
}

}  // namespace Tovak::Net::Testing
