#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/core/Liveness.h"
#include "platform/core/MainThread.h"
#include "platform/engine/scene/MissingReferenceException.h"

namespace Tovak::Engine {

class Component;

namespace Detail {
struct RefAccess;
Core::LivenessToken TokenOfComponent(const Component& component);

// The liveness token of a reference's target: its own (scene objects, components), or, for an
// interface that a component implements, the component's.
template <class T>
Core::LivenessToken TokenOf(T* target) {
    if (target == nullptr) {
        return {};
    }
    if constexpr (requires { target->Token(); }) {
        return target->Token();
    } else {
        static_assert(std::is_polymorphic_v<T>,
                      "A Ref to an interface needs an interface with virtual members");
        const auto* component = dynamic_cast<const Component*>(target);
        return component != nullptr ? TokenOfComponent(*component) : Core::LivenessToken();
    }
}
}  // namespace Detail

// A reference from one scene object or component to another (T is SceneObject or a component class). It
// never owns its target and never dangles: once the target is destroyed it reads as missing (Get() is
// null), through the target's liveness token. Copies of a template remap the references their components
// declare (see References.h). T may be an interface that a component implements (Ref<IClosable>): the
// reference then follows the component that implements it. Main thread only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), token_(Detail::TokenOf(target)) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : target_(other.target_), token_(other.token_) {}

    // The target, or null when none was set or it has been destroyed. From another thread it throws
    // Core::WrongThreadException.
    T* Get() const {
        Core::CheckMainThread("Ref::Get");
        return token_.IsAlive() ? target_ : nullptr;
    }
    // The target; throws MissingReferenceException when there is none.
    T& Value() const {
        T* target = Get();
        if (target == nullptr) {
            throw MissingReferenceException(target_ == nullptr ? "The reference was not set"
                                                               : "The referenced object has been destroyed");
        }
        return *target;
    }
    T* operator->() const { return &Value(); }
    T& operator*() const { return Value(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Set once, and its target destroyed since.
    bool IsMissing() const { return target_ != nullptr && !token_.IsAlive(); }
    void Reset() { *this = Ref(); }

    // References compare by what they read now: two missing references are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ref;
    friend struct Detail::RefAccess;

    T* target_ = nullptr;
    Core::LivenessToken token_;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(T&) -> Ref<T>;

}  // namespace Tovak::Engine
