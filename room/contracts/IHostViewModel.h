#pragma once

#include <string>

namespace Tovak::Application {

// A live host as the room's screens show it.
class IHostViewModel {
public:
    virtual ~IHostViewModel() = default;
    virtual std::string HostId() const = 0;
    virtual std::string DisplayName() const = 0;
};

}  // namespace Tovak::Application
