#pragma once

#include "framework/api/NetworkErrorException.h"

namespace Tovak::Net {

// A network error that came after the request reached the server (a time-out, a lost reply, a status of 500
// or above): sending it again may repeat what the server did.
class DeliveredNetworkErrorException : public Framework::NetworkErrorException {
public:
    using NetworkErrorException::NetworkErrorException;
};

}  // namespace Tovak::Net
