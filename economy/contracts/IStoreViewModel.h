#pragma once

namespace Tovak::Economy {

// The store as its views see it.
class IStoreViewModel {
public:
    virtual ~IStoreViewModel() = default;
};

}  // namespace Tovak::Economy
