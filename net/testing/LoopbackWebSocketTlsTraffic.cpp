#include "net/testing/LoopbackWebSocketSession.h"

namespace Tovak::Net::Testing {

template void LoopbackWebSocketServer::Impl::Session<TlsStream>::Read();
template void LoopbackWebSocketServer::Impl::Session<TlsStream>::Send(std::string);
template void LoopbackWebSocketServer::Impl::Session<TlsStream>::WriteFront();
template void LoopbackWebSocketServer::Impl::Session<TlsStream>::Close(websocket::close_reason);
template void LoopbackWebSocketServer::Impl::Session<TlsStream>::WriteRaw(std::string, bool);

}  // namespace Tovak::Net::Testing
