#pragma once

namespace Tovak::Application {

// The moments' shadow mode.
class IMomentsShadowService {
public:
    virtual ~IMomentsShadowService() = default;
};

}  // namespace Tovak::Application
