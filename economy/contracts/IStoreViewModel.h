#pragma once

namespace Tovak::Application {

// The store as its views see it.
class IStoreViewModel {
public:
    virtual ~IStoreViewModel() = default;
};

}  // namespace Tovak::Application
