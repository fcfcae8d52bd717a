#pragma once

namespace Tovak::Framework {

// The loading screen.
class ILoadingScreenService {
public:
    virtual ~ILoadingScreenService() = default;
    virtual void SetLoadingScreenActive(bool active) = 0;
};

}  // namespace Tovak::Framework
