#pragma once

#include <memory>

namespace Tovak::Apps {

// A pointer the composition may hold that leaves the object to its owner (the programs' start-up objects).
template <class T>
std::shared_ptr<T> Borrowed(T& object) {
    return std::shared_ptr<T>(&object, [](T*) {});
}

}  // namespace Tovak::Apps
