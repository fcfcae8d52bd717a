#pragma once

#include <utility>

namespace Tovak::Engine {

// Sets the field to the value when they differ; whether it changed. The UI components' setters act (a state
// transition, a layout rebuild) only on a change.
template <class T>
bool SetProperty(T& field, T value) {
    if (field == value) {
        return false;
    }
    field = std::move(value);
    return true;
}

}  // namespace Tovak::Engine
