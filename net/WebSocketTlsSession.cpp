/*
 * Compiles nine of the TLS session's members: the way from lookup to upgrade, and the endings. The
 * other four are in WebSocketTlsTraffic.cpp; each member belongs in just one of the two, since a
 * program may explicitly instantiate it only once.
 */
#include "net/WebSocketSession.h"

namespace Tovak::Net {

template void WebSocketConnection::Impl::Session<TlsWebSocket>::Start();
template void WebSocketConnection::Impl::Session<TlsWebSocket>::Connect(const tcp::resolver::results_type&);
template void WebSocketConnection::Impl::Session<TlsWebSocket>::Secure();
template void WebSocketConnection::Impl::Session<TlsWebSocket>::Upgrade();
template void WebSocketConnection::Impl::Session<TlsWebSocket>::FailWrites();
template void WebSocketConnection::Impl::Session<TlsWebSocket>::Fail(const char*, const beast::error_code&);
template void WebSocketConnection::Impl::Session<TlsWebSocket>::Closed(WebSocketCloseEvent);
template void WebSocketConnection::Impl::Session<TlsWebSocket>::Refused();
template void WebSocketConnection::Impl::Session<TlsWebSocket>::Drop();

}  // namespace Tovak::Net
