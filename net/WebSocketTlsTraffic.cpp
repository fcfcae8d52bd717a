/*
 * Compiles the TLS session's remaining four members, which queue, write and read messages and run
 * the closing handshake.
 */
#include "net/WebSocketSession.h"

namespace Tovak::Net {

template void WebSocketConnection::Impl::Session<TlsWebSocket>::Write(std::string, std::uint64_t);
template void WebSocketConnection::Impl::Session<TlsWebSocket>::Close(std::uint16_t);
template void WebSocketConnection::Impl::Session<TlsWebSocket>::Read();
template void WebSocketConnection::Impl::Session<TlsWebSocket>::WriteFront();

}  // namespace Tovak::Net
