#pragma once

namespace Tovak::Framework {

// Something the device's back key can close (a pop-up, a closable scene service).
class IClosable {
public:
    virtual ~IClosable() = default;
    virtual void Close() = 0;
};

}  // namespace Tovak::Framework
