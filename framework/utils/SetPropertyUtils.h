#pragma once

#include <memory>

#include "platform/engine/math/Color.h"
#include "platform/engine/ui/SetProperty.h"

namespace Tovak::Framework {

// Change-detecting setters: each stores the new value only when it differs and says whether it stored.

// A shared object differs unless both are absent or the stored one equals the new one.
template <class T>
bool SetClass(std::shared_ptr<T>& stored, std::shared_ptr<T> value) {
    if (!stored && !value) {
        return false;
    }
    if (stored && value && (stored == value || *stored == *value)) {
        return false;
    }
    stored = std::move(value);
    return true;
}

// By the type's own equality (flags, enumerations, colour blocks, sprite sets).
template <class T>
bool SetStruct(T& stored, T value) {
    return Engine::SetProperty(stored, std::move(value));
}

// Exactly, channel by channel (Color's own equality has a tolerance).
bool SetColor(Engine::Color& stored, Engine::Color value);

}  // namespace Tovak::Framework
