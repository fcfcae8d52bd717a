#include "net/testing/LoopbackWebSocketSession.h"

namespace Tovak::Net::Testing {

template void LoopbackWebSocketServer::Impl::Session<TlsStream>::Upgrade();

}  // namespace Tovak::Net::Testing
