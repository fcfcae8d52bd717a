#pragma once

namespace Tovak::Collections {

// The moments' shadow mode.
class IMomentsShadowService {
public:
    virtual ~IMomentsShadowService() = default;
};

}  // namespace Tovak::Collections
