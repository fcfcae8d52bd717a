#pragma once

#include "framework/api/NetworkErrorException.h"
#include "net/DeliveredNetworkErrorException.h"

namespace Tovak::Net {

// What every time-out of a request shares, caught as `const NetworkTimeout&` whether or not the request had
// reached the server: the request got no reply within its own time-out on the frame clock.
class NetworkTimeout {
public:
    virtual ~NetworkTimeout() = default;
};

// A request given up at its time-out before it reached the server.
class NetworkTimeoutException final : public Framework::NetworkErrorException, public NetworkTimeout {
public:
    using NetworkErrorException::NetworkErrorException;
};

// A request given up at its time-out after it reached the server: the server may have acted on it.
class DeliveredNetworkTimeoutException final : public DeliveredNetworkErrorException, public NetworkTimeout {
public:
    using DeliveredNetworkErrorException::DeliveredNetworkErrorException;
};

}  // namespace Tovak::Net
