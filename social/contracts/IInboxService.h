#pragma once

namespace Tovak::Application {

// The inbox.
class IInboxService {
public:
    virtual ~IInboxService() = default;
};

}  // namespace Tovak::Application
