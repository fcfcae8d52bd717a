#include "net/testing/LoopbackWebSocketSession.h"

namespace Tovak::Net::Testing {

template void LoopbackWebSocketServer::Impl::Session<TlsStream>::Accept();

}  // namespace Tovak::Net::Testing
