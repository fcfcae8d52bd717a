#pragma once

// How the container builds and injects objects from their declarations. Part of Container.h: include that.

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/di/Container.h"
#include "platform/di/Declarations.h"

namespace Tovak::Di::Detail {

// A decorator's own request for the contract it decorates gets the object it wraps.
struct Decoratee {
    TypeId contract;
    std::shared_ptr<void> instance;
};

// Where one build resolves its dependencies, and for whom.
struct BuildScope {
    explicit BuildScope(Container* where, TypeId forType = TypeId(), ISceneObject* on = nullptr,
                        const Decoratee* decorating = nullptr)
        : container(where), requester(forType), sceneObject(on), decoratee(decorating) {}

    Container* container = nullptr;
    TypeId requester;
    ISceneObject* sceneObject = nullptr;
    const Decoratee* decoratee = nullptr;

    template <class S>
    std::shared_ptr<typename DependencyTraits<S>::Contract> Get() const {
        using Traits = DependencyTraits<S>;
        using Contract = typename Traits::Contract;
        if (decoratee != nullptr && Traits::Id().empty() && decoratee->contract == TypeOf<Contract>()) {
            return std::static_pointer_cast<Contract>(decoratee->instance);
        }
        InjectContext request;
        request.contract = TypeOf<Contract>();
        request.id = Traits::Id();
        request.optional = Traits::optional;
        request.requester = requester;
        request.sceneObject = sceneObject;
        return std::static_pointer_cast<Contract>(container->ResolveErased(request));
    }
};

template <class T, class = void>
struct DependenciesOf {
    using type = Dependencies<>;
};

template <class T>
struct DependenciesOf<T, std::void_t<typename T::Dependencies>> {
    using type = typename T::Dependencies;
};

template <class T, class = void>
inline constexpr bool hasInjection = false;

template <class T>
inline constexpr bool hasInjection<T, std::void_t<typename T::Injection>> = true;

template <class P>
inline constexpr bool isDependencyParameter = false;
template <class T>
inline constexpr bool isDependencyParameter<std::shared_ptr<T>> = true;
template <class T>
inline constexpr bool isDependencyParameter<Optional<T>> = true;
template <class T, FixedString Id>
inline constexpr bool isDependencyParameter<Named<T, Id>> = true;

template <class T, class Deps>
struct IsBuildable;

template <class T, class... Ds>
struct IsBuildable<T, Dependencies<Ds...>>
    : std::is_constructible<T, std::shared_ptr<typename DependencyTraits<Ds>::Contract>...> {};

// Whether the container can build T from its declaration alone.
template <class T>
inline constexpr bool isBuildable =
    !std::is_abstract_v<T> && IsBuildable<T, typename DependenciesOf<T>::type>::value;

template <class T, class... Ds, class... Extra>
std::shared_ptr<T> MakeShared(const BuildScope& scope, Dependencies<Ds...>*, Extra&&... extra) {
    // A braced list resolves the dependencies in their declared order.
    std::tuple<std::shared_ptr<typename DependencyTraits<Ds>::Contract>...> values{
        scope.template Get<Ds>()...};
    return std::apply(
        [&](auto&... value) {
            return std::make_shared<T>(std::forward<Extra>(extra)..., std::move(value)...);
        },
        values);
}

template <class Declaration, class Object, class... Ps>
void CallInjection(Object& object, const BuildScope& scope, std::tuple<Ps...>*) {
    static_assert((isDependencyParameter<Ps> && ...),
                  "An injection method takes std::shared_ptr, Di::Optional or Di::Named parameters");
    using Class = typename Declaration::Class;
    std::tuple<std::shared_ptr<typename DependencyTraits<Ps>::Contract>...> values{
        scope.template Get<Ps>()...};
    std::apply([&](auto&... value) { (static_cast<Class&>(object).*Declaration::pointer)(value...); },
               values);
}

// The class whose injection declaration T sees, or void.
template <class T>
struct InjectionOwner {
    using type = void;
};
template <class T>
requires hasInjection<T>
struct InjectionOwner<T> {
    using type = typename T::Injection::Class;
};

// Runs the injection methods that T and its bases declare, the base's first.
template <class T, class Object>
void InjectLevels(Object& object, const BuildScope& scope) {
    auto inject = [&]<class L>() {
        using Declaration = typename L::Injection;
        CallInjection<Declaration>(object, scope, static_cast<typename Declaration::Parameters*>(nullptr));
    };
    ForEachLevel<InjectionOwner, T>(inject);
}

template <class T, class... Extra>
std::shared_ptr<T> Construct(const BuildScope& outer, Extra&&... extra) {
    static_assert(!std::is_abstract_v<T>,
                  "An abstract class cannot be built: bind it To<a concrete class>()");
    const BuildScope scope{outer.container, TypeOf<T>(), nullptr, outer.decoratee};
    std::shared_ptr<T> object = MakeShared<T>(scope, static_cast<typename DependenciesOf<T>::type*>(nullptr),
                                              std::forward<Extra>(extra)...);
    InjectLevels<T>(*object, scope);
    return object;
}

template <class T>
void InjectInto(void* object, Container& container, ISceneObject* owner) {
    const BuildScope scope{&container, TypeOf<T>(), owner, nullptr};
    InjectLevels<T>(*static_cast<T*>(object), scope);
}

}  // namespace Tovak::Di::Detail

namespace Tovak::Di {

template <class T>
std::shared_ptr<T> Container::Resolve(std::string_view id) {
    InjectContext request;
    request.contract = TypeOf<T>();
    request.id = id;
    return std::static_pointer_cast<T>(ResolveErased(request));
}

template <class T>
std::shared_ptr<T> Container::TryResolve(std::string_view id) {
    InjectContext request;
    request.contract = TypeOf<T>();
    request.id = id;
    request.optional = true;
    return std::static_pointer_cast<T>(ResolveErased(request));
}

template <class T, class... Args>
std::shared_ptr<T> Container::Instantiate(Args&&... args) {
    CheckUsable();
    const Detail::BuildFrame frame(nullptr, nullptr, TypeOf<T>(), TypeId(), *this);
    return Detail::Construct<T>(Detail::BuildScope{this}, std::forward<Args>(args)...);
}

template <class T>
void Container::Inject(T& object) {
    CheckUsable();
    const Detail::BuildFrame frame(nullptr, nullptr, TypeOf<T>(), TypeId(), *this);
    Detail::InjectInto<T>(&object, *this, nullptr);
}

}  // namespace Tovak::Di

#include "platform/di/Binders.h"
