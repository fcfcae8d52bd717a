#include "net/testing/LoopbackWebSocketSession.h"

namespace Tovak::Net::Testing {

template void LoopbackWebSocketServer::Impl::Session<PlainStream>::Read();
template void LoopbackWebSocketServer::Impl::Session<PlainStream>::Send(std::string);
template void LoopbackWebSocketServer::Impl::Session<PlainStream>::WriteFront();
template void LoopbackWebSocketServer::Impl::Session<PlainStream>::Close(websocket::close_reason);
template void LoopbackWebSocketServer::Impl::Session<PlainStream>::WriteRaw(std::string, bool);

}  // namespace Tovak::Net::Testing
