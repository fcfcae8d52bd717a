#pragma once

namespace Tovak::Application {

// Purchases in the platform store.
class IInAppService {
public:
    virtual ~IInAppService() = default;
};

}  // namespace Tovak::Application
