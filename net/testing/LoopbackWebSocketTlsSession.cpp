#include "net/testing/LoopbackWebSocketServerImpl.h"

namespace Tovak::Net::Testing {

void LoopbackWebSocketServer::Impl::StartTlsSession(tcp::socket socket) {
    using Stream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;
    std::make_shared<Session<Stream>>(*this, Stream(std::move(socket), context))->Start();
}

}  // namespace Tovak::Net::Testing
