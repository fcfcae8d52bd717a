#pragma once

namespace Tovak::Collections {

// The eggs and their incubator.
class IEggsViewModel {
public:
    virtual ~IEggsViewModel() = default;
};

}  // namespace Tovak::Collections
