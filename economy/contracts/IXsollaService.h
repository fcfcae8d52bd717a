#pragma once

namespace Tovak::Application {

// The web shop.
class IXsollaService {
public:
    virtual ~IXsollaService() = default;
    // Starts loading the web shop's configuration; the caller does not wait.
    virtual void LoadConfig() = 0;
};

}  // namespace Tovak::Application
