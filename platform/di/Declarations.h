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
//       // An injection method, called after construction; the base's runs first. The declaration
//       // comes after the method's.
//       void Init(Di::Optional<IClosableManagerViewModel> closableManager);
//       using Injection = Di::Method<&AClosableView::Init, ADisposableView>;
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

// An injection method of one class level, and the direct base whose own injection runs first (void
// when no base declares one). A class that declares none is passed over: its base's declaration is
// found through it.
template <auto M, class Base = void>
struct Method {
    using Class = typename MemberFunctionTraits<decltype(M)>::Class;
    using Parameters = typename MemberFunctionTraits<decltype(M)>::Parameters;
    using BaseLevel = Base;
    static constexpr auto pointer = M;
    static_assert(std::is_void_v<Base> || (std::is_base_of_v<Base, Class> && !std::is_same_v<Base, Class>),
                  "The second argument of Di::Method is a base class of the method's class");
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
