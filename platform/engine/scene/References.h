#pragma once

#include <iterator>
#include <optional>
#include <type_traits>

#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/ReferenceMap.h"

// The one declaration a component (or a plain struct held by one) makes of the references it holds, so that a
// copy of a template points into the copy:
//
//   class PopUpView : public Engine::Component {
//   public:
//       Engine::Ref<Button> closeButton;
//       std::vector<Engine::Ref<Engine::SceneObject>> pages;
//       using References = Engine::References<&PopUpView::closeButton, &PopUpView::pages>;
//   };
//
//   class RewardPopUpView : public PopUpView {
//   public:
//       std::optional<Entry> reward;  // Entry declares References of its own
//       // This level's references after its base's: a class that declares its own list must name the base
//       // whose list comes first, or the base's references are not remapped.
//       using References = Engine::References<&RewardPopUpView::reward>::After<PopUpView>;
//   };
//
// A declared member is a Ref, a list or array or optional of declared members, or a type that declares
// References itself. Members that are not declared are copied as they stand.

namespace Tovak::Engine {

class SceneObject;

namespace Detail {

template <class T, class = void>
inline constexpr bool hasReferences = false;
template <class T>
inline constexpr bool hasReferences<T, std::void_t<typename T::References>> = true;

template <class T>
inline constexpr bool isRef = false;
template <class T>
inline constexpr bool isRef<Ref<T>> = true;

template <class T>
inline constexpr bool isOptional = false;
template <class T>
inline constexpr bool isOptional<std::optional<T>> = true;

template <class>
inline constexpr bool alwaysFalse = false;

// Calls onRef on every Ref the field holds.
template <class Field, class OnRef>
void VisitReferenceField(Field& field, OnRef& onRef) {
    if constexpr (isRef<Field>) {
        onRef(field);
    } else if constexpr (hasReferences<Field>) {
        Field::References::Visit(field, onRef);
    } else if constexpr (isOptional<Field>) {
        if (field) {
            VisitReferenceField(*field, onRef);
        }
    } else if constexpr (requires {
                             std::begin(field);
                             std::end(field);
                         }) {
        for (auto& element : field) {
            VisitReferenceField(element, onRef);
        }
    } else {
        static_assert(
            alwaysFalse<Field>,
            "A declared reference is a Ref, a list, array or optional of them, or a type that declares "
            "its own References");
    }
}

template <class Base, auto... Members>
struct ReferenceList {
    template <class Object, class OnRef>
    static void Visit(Object& object, OnRef& onRef) {
        if constexpr (!std::is_void_v<Base>) {
            static_assert(hasReferences<Base>, "The base named in After declares no References");
            Base::References::Visit(object, onRef);
        }
        (VisitReferenceField(object.*Members, onRef), ...);
    }
};

struct RefAccess {
    template <class T>
    static void Remap(Ref<T>& ref, const ReferenceMap& map) {
        // A missing reference stays missing; its old address is never looked at.
        if (!ref.token_.IsAlive()) {
            return;
        }
        using Plain = std::remove_const_t<T>;
        Plain* copy;
        if constexpr (std::is_same_v<Plain, SceneObject>) {
            copy = map.CopyOf(static_cast<const SceneObject*>(ref.target_));
        } else {
            copy = map.CopyOfComponent<Plain>(ref.target_);
        }
        if (copy != nullptr) {
            ref = Ref<T>(copy);
        }
    }
};

// Remaps every reference that T declares (at every declared level) on an object of class T.
template <class T>
void RemapReferences(T& object, const ReferenceMap& map) {
    if constexpr (hasReferences<T>) {
        auto remap = [&map](auto& ref) { RefAccess::Remap(ref, map); };
        T::References::Visit(object, remap);
    }
}

}  // namespace Detail

template <auto... Members>
struct References : Detail::ReferenceList<void, Members...> {
    template <class Base>
    using After = Detail::ReferenceList<Base, Members...>;
};

}  // namespace Tovak::Engine
