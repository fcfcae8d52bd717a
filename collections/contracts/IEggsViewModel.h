#pragma once

namespace Tovak::Application {

// The eggs and their incubator.
class IEggsViewModel {
public:
    virtual ~IEggsViewModel() = default;
};

}  // namespace Tovak::Application
