#pragma once

#include <iterator>
#include <optional>
#include <type_traits>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/ReferenceMap.h"

// The one declaration a component (or a plain struct held by one) makes of the references it holds, so that a
// copy of a template points into the copy:
//
//   class PopUpView : public Engine::Component {
//   public:
//       using Level = Di::Level<PopUpView>;
//       Engine::Ref<Button> closeButton;
//       std::vector<Engine::Ref<Engine::SceneObject>> pages;
//       using References = Engine::References<&PopUpView::closeButton, &PopUpView::pages>;
//   };
//
//   class RewardPopUpView : public PopUpView {
//   public:
//       // The class's level names its base once: the base's references are remapped first (and its
//       // injection runs first). A class that declares references of its own without its level does not
//       // compile.
//       using Level = Di::Level<RewardPopUpView, PopUpView>;
//       std::optional<Entry> reward;  // Entry declares References of its own
//       using References = Engine::References<&RewardPopUpView::reward>;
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

template <class T, class Object, class OnRef>
void VisitLevels(Object& object, OnRef& onRef);

// Calls onRef on every Ref the field holds.
template <class Field, class OnRef>
void VisitReferenceField(Field& field, OnRef& onRef) {
    if constexpr (isRef<Field>) {
        onRef(field);
    } else if constexpr (hasReferences<Field>) {
        VisitLevels<Field>(field, onRef);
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

template <class M>
struct MemberClass;
template <class C, class F>
struct MemberClass<F C::*> {
    using type = C;
};

template <auto First, auto... Members>
struct ReferenceList {
    using Class = typename MemberClass<decltype(First)>::type;

    template <class Object, class OnRef>
    static void VisitOwn(Object& object, OnRef& onRef) {
        VisitReferenceField(object.*First, onRef);
        (VisitReferenceField(object.*Members, onRef), ...);
    }
};

// The class whose References declaration T sees, or void.
template <class T>
struct ReferencesOwner {
    using type = void;
};
template <class T>
requires hasReferences<T>
struct ReferencesOwner<T> {
    using type = typename T::References::Class;
};

// Visits the references that T and its bases declare, the base's first.
template <class T, class Object, class OnRef>
void VisitLevels(Object& object, OnRef& onRef) {
    auto visit = [&]<class L>() { L::References::VisitOwn(object, onRef); };
    Di::Detail::ForEachLevel<ReferencesOwner, T>(visit);
}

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
        VisitLevels<T>(object, remap);
    }
}

}  // namespace Detail

template <auto... Members>
struct References : Detail::ReferenceList<Members...> {};

}  // namespace Tovak::Engine
