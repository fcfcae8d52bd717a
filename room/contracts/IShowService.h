#pragma once

namespace Tovak::Application {

// The live show of the current room.
class IShowService {
public:
    virtual ~IShowService() = default;
};

}  // namespace Tovak::Application
