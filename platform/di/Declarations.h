#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

// What an injectable class declares so that the container can build and inject it:
//
//   class Foo : public IFoo, public Di::IInitializable {
//   public:
//       using Interfaces = Di::Interfaces<IFoo>;                          // for BindInterfacesTo
//       using Dependencies = Di::Dependencies<IBar, Di::Optional<IBaz>>;  // constructor, in order
//       Foo(std::shared_ptr<IBar> bar, std::shared_ptr<IBaz> baz);
//   };
//
//   class AClosableView : public ADisposableView {
//   public:
//       // The class's level: itself and its nearest base that declares an injection or references.
//       using Level = Di::Level<AClosableView, ADisposableView>;
//       // An injection method, called after construction; the base's runs first. The declaration
//       // comes after the method's.
//       void Init(Di::Optional<IClosableManagerViewModel> closableManager);
//       using Injection = Di::Method<&AClosableView::Init>;
//   };

namespace Tovak::Di {

// A string usable as a template argument (for Named).
template <std::size_t N>
struct FixedString {
    char text[N]{};
    constexpr FixedString(const char (&value)[N]) { std::copy_n(value, N, text); }
    constexpr std::string_view View() const { return std::string_view(text, N - 1); }
};

// A dependency that may be missing: null when nothing is bound for it.
template <class T>
class Optional : public std::shared_ptr<T> {
public:
    Optional() = default;
    Optional(std::shared_ptr<T> value) : std::shared_ptr<T>(std::move(value)) {}
};

// A dependency bound with WithId(Id).
template <class T, FixedString Id>
class Named : public std::shared_ptr<T> {
public:
    Named() = default;
    Named(std::shared_ptr<T> value) : std::shared_ptr<T>(std::move(value)) {}
};

// The constructor's injected parameters, in order; each is given as std::shared_ptr of its type.
// Arguments given at the binding (WithArguments) or at a factory's Create come before them.
template <class... Ts>
struct Dependencies {};

// The contracts BindInterfacesTo binds, in order. The lifetime contracts a class implements are added
// without being listed.
template <class... Ts>
struct Interfaces {};

template <class T>
struct MemberFunctionTraits;

template <class C, class R, class... Ps>
struct MemberFunctionTraits<R (C::*)(Ps...)> {
    using Class = C;
    using Parameters = std::tuple<std::decay_t<Ps>...>;
};

template <class C, class R, class... Ps>
struct MemberFunctionTraits<R (C::*)(Ps...) noexcept> : MemberFunctionTraits<R (C::*)(Ps...)> {};

// A class level's one declaration of its base, read by the container's injection levels and by the
// reference remapping of template copies (References.h). Every class that declares an Injection or
// References of its own declares its level too, naming itself and its nearest base that declares any
// (none for the first): a derived class that forgets it, or names a class that is not its base, does not
// compile, so no base's injection or references are skipped unnoticed.
template <class Self, class Base = void>
struct Level {
    using SelfClass = Self;
    using BaseClass = Base;
    static_assert(std::is_void_v<Base> || (std::is_base_of_v<Base, Self> && !std::is_same_v<Base, Self>),
                  "The second argument of Di::Level is a base class of the first");
};

namespace Detail {

template <class T, class = void>
inline constexpr bool hasLevel = false;
template <class T>
inline constexpr bool hasLevel<T, std::void_t<typename T::Level>> = true;

// Whether T declares its Level itself (an inherited one names another class).
template <class T>
constexpr bool DeclaresOwnLevel() {
    if constexpr (hasLevel<T>) {
        return std::is_same_v<typename T::Level::SelfClass, T>;
    } else {
        return false;
    }
}

// Calls visit.template operator()<L>() for every class level L of T that declares its own declaration of
// one kind (OwnerOf<X>::type is the class whose declaration X sees, or void), the base's first. A level
// passes over to the class that owns what it sees; a level with its own declaration names its base in its
// Level.
template <template <class> class OwnerOf, class T, class Visit>
void ForEachLevel(Visit& visit) {
    using Owner = typename OwnerOf<T>::type;
    if constexpr (!std::is_void_v<Owner>) {
        if constexpr (!std::is_same_v<Owner, T>) {
            ForEachLevel<OwnerOf, Owner>(visit);
        } else {
            static_assert(DeclaresOwnLevel<T>(),
                          "A class with an Injection or References of its own declares its level: "
                          "using Level = Di::Level<ThisClass, NearestBaseWithInjectionOrReferences>; "
                          "(Di::Level<ThisClass> for the first)");
            using Base = typename T::Level::BaseClass;
            if constexpr (!std::is_void_v<Base>) {
                ForEachLevel<OwnerOf, Base>(visit);
            }
            visit.template operator()<T>();
        }
    }
}

}  // namespace Detail

// An injection method of one class level. A class that declares none is passed over: its base's
// declaration is found through it.
template <auto M>
struct Method {
    using Class = typename MemberFunctionTraits<decltype(M)>::Class;
    using Parameters = typename MemberFunctionTraits<decltype(M)>::Parameters;
    static constexpr auto pointer = M;
};

// How one dependency is asked for: the contract, whether it may be missing, and its id.
template <class S>
struct DependencyTraits {
    using Contract = S;
    static constexpr bool optional = false;
    static constexpr std::string_view Id() { return {}; }
};

template <class T>
struct DependencyTraits<std::shared_ptr<T>> : DependencyTraits<T> {};

template <class T>
struct DependencyTraits<Optional<T>> {
    using Contract = T;
    static constexpr bool optional = true;
    static constexpr std::string_view Id() { return {}; }
};

template <class T, FixedString Id_>
struct DependencyTraits<Named<T, Id_>> {
    using Contract = T;
    static constexpr bool optional = false;
    static constexpr std::string_view Id() { return Id_.View(); }
};

}  // namespace Tovak::Di
