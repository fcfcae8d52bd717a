#pragma once

namespace Tovak::Social {

// The inbox.
class IInboxService {
public:
    virtual ~IInboxService() = default;
};

}  // namespace Tovak::Social
