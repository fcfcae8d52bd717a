#pragma once

namespace Tovak::Economy {

// Purchases in the platform store.
class IInAppService {
public:
    virtual ~IInAppService() = default;
};

}  // namespace Tovak::Economy
