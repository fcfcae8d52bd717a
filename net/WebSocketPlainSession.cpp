/*
 * Compiles the thirteen Session members for the plain TCP stream, so that other units link to
 * these copies instead of instantiating them. A member added to the template needs a line here and
 * a matching extern declaration in the header. With the extern declaration alone, the units that
 * call it would not link.
 */
#include "net/WebSocketSession.h"

namespace Tovak::Net {

template void WebSocketConnection::Impl::Session<PlainWebSocket>::Start();
template void WebSocketConnection::Impl::Session<PlainWebSocket>::Write(std::string, std::uint64_t);
template void WebSocketConnection::Impl::Session<PlainWebSocket>::Close(std::uint16_t);
template void WebSocketConnection::Impl::Session<PlainWebSocket>::Connect(const tcp::resolver::results_type&);
// The body is empty where kSecure is false, and Connect then goes straight to Upgrade.
template void WebSocketConnection::Impl::Session<PlainWebSocket>::Secure();
template void WebSocketConnection::Impl::Session<PlainWebSocket>::Upgrade();
template void WebSocketConnection::Impl::Session<PlainWebSocket>::Read();
template void WebSocketConnection::Impl::Session<PlainWebSocket>::WriteFront();
template void WebSocketConnection::Impl::Session<PlainWebSocket>::FailWrites();
template void WebSocketConnection::Impl::Session<PlainWebSocket>::Fail(const char*, const beast::error_code&);
template void WebSocketConnection::Impl::Session<PlainWebSocket>::Closed(WebSocketCloseEvent);
template void WebSocketConnection::Impl::Session<PlainWebSocket>::Refused();
template void WebSocketConnection::Impl::Session<PlainWebSocket>::Drop();

}  // namespace Tovak::Net
