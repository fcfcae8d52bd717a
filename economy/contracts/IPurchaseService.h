#pragma once

namespace Tovak::Economy {

// The purchase triggers.
class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;
};

}  // namespace Tovak::Economy
