#pragma once

namespace Tovak::Application {

// The purchase triggers.
class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;
};

}  // namespace Tovak::Application
