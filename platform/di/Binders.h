#pragma once

// The binding statements: container.Bind<IFoo>().To<Foo>().AsSingle() and the rest. Part of Container.h:
// include that.

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/di/Build.h"
#include "platform/di/Factory.h"
#include "platform/di/MemoryPool.h"

namespace Tovak::Di::Detail {

template <class Contract, class Result>
Answer CastTo() {
    static_assert(std::is_base_of_v<Contract, Result>, "The bound class does not implement the contract");
    return [](const std::shared_ptr<void>& result, const InjectContext&) -> std::shared_ptr<void> {
        return std::static_pointer_cast<Contract>(std::static_pointer_cast<Result>(result));
    };
}

template <class T, class = void>
struct InterfacesOf {
    using type = Interfaces<>;
};

template <class T>
struct InterfacesOf<T, std::void_t<typename T::Interfaces>> {
    using type = typename T::Interfaces;
};

template <class T, class... Is>
void AddInterfaces(std::vector<ContractBinding>& contracts, Interfaces<Is...>*) {
    (contracts.push_back(ContractBinding{TypeOf<Is>(), CastTo<Is, T>()}), ...);
}

template <class T, class Lifetime>
void AddLifetime(std::vector<ContractBinding>& contracts) {
    if constexpr (std::is_base_of_v<Lifetime, T>) {
        for (const ContractBinding& binding : contracts) {
            if (binding.contract == TypeOf<Lifetime>()) {
                return;
            }
        }
        contracts.push_back(ContractBinding{TypeOf<Lifetime>(), CastTo<Lifetime, T>()});
    }
}

// The contracts BindInterfacesTo gives T: its declared interfaces in order, then the lifetime contracts
// it implements that it did not list, then (when asked) T itself.
template <class T>
std::vector<ContractBinding> InterfaceContracts(bool withSelf) {
    std::vector<ContractBinding> contracts;
    AddInterfaces<T>(contracts, static_cast<typename InterfacesOf<T>::type*>(nullptr));
    AddLifetime<T, IInitializable>(contracts);
    AddLifetime<T, ITickable>(contracts);
    AddLifetime<T, IDisposable>(contracts);
    if (withSelf) {
        contracts.push_back(ContractBinding{TypeOf<T>(), CastTo<T, T>()});
    }
    return contracts;
}

template <class T, class Deps, class... Extra>
struct IsBuildableWith;

template <class T, class... Ds, class... Extra>
struct IsBuildableWith<T, Dependencies<Ds...>, Extra...>
    : std::is_constructible<T, Extra..., std::shared_ptr<typename DependencyTraits<Ds>::Contract>...> {};

// Whether T can be built from the arguments and its declared dependencies.
template <class T, class... Extra>
inline constexpr bool isBuildableWith =
    !std::is_abstract_v<T> && IsBuildableWith<T, typename DependenciesOf<T>::type, Extra...>::value;

template <class T>
Creator Building() {
    return [](const InjectContext& request) -> std::shared_ptr<void> {
        return Construct<T>(BuildScope{request.container});
    };
}

template <class T, class... Args>
Creator Building(std::tuple<Args...> arguments) {
    return [arguments = std::move(arguments)](const InjectContext& request) -> std::shared_ptr<void> {
        return std::apply(
            [&](const auto&... argument) { return Construct<T>(BuildScope{request.container}, argument...); },
            arguments);
    };
}

// A method given the request (or nothing) that returns std::shared_ptr of T or of a class derived from it.
template <class T, class F>
Creator Calling(F method) {
    return [method = std::move(method)](const InjectContext& request) mutable -> std::shared_ptr<void> {
        std::shared_ptr<T> made;
        if constexpr (std::is_invocable_v<F&, const InjectContext&>) {
            made = method(request);
        } else {
            made = method();
        }
        return made;
    };
}

template <class F>
auto MethodResult() {
    if constexpr (std::is_invocable_v<F&, const InjectContext&>) {
        return std::invoke_result_t<F&, const InjectContext&>();
    } else {
        return std::invoke_result_t<F&>();
    }
}

template <class F>
using MethodResultType = typename decltype(MethodResult<F>())::element_type;

inline bool IsLifetimeContract(TypeId contract) {
    return contract == TypeOf<IInitializable>() || contract == TypeOf<ITickable>() ||
           contract == TypeOf<IDisposable>();
}

struct FactoryAccess {
    template <class R, class... A>
    static void Set(Factory<R(A...)>& factory, typename Factory<R(A...)>::Maker make) {
        factory.make_ = std::move(make);
    }
};

template <class R, class... A>
struct FactoryParts {
    using Maker = typename Factory<R(A...)>::Maker;

    template <class T>
    static constexpr bool builds = isBuildableWith<T, A...>;

    template <class T>
    static Maker Building(Container& container) {
        return [handle = ContainerHandle(container)](A... args) -> std::shared_ptr<R> {
            return handle.Get().template Instantiate<T>(std::forward<A>(args)...);
        };
    }

    template <class M>
    static Maker Calling(Container& container, M method) {
        return [handle = ContainerHandle(container), method](A... args) mutable -> std::shared_ptr<R> {
            return method(handle.Get(), std::forward<A>(args)...);
        };
    }
};

template <class R, class... A>
FactoryParts<R, A...> FactoryPartsOf(const Factory<R(A...)>*);

template <class F>
using FactoryPartsFor = decltype(FactoryPartsOf(static_cast<const F*>(nullptr)));

struct PoolAccess {
    template <class I, class... A>
    static void Setup(MemoryPool<I(A...)>& pool, PoolSettings settings, std::function<PoolEntry<I>()> make) {
        pool.Setup(settings, std::move(make));
    }
};

template <class Item>
struct PoolRecipe {
    PoolSettings settings;
    std::function<PoolEntry<Item>(Container&)> make;
};

}  // namespace Tovak::Di::Detail

namespace Tovak::Di {

// What every binding statement can add: scope, id, condition, eagerness, execution order.
template <class Derived>
class BindingModifiers {
public:
    // One instance for the context, made at first need.
    Derived& AsSingle() {
        statement_->scope = Detail::Scope::Single;
        return Self();
    }
    // A new instance for each request (the default for a class that is built).
    Derived& AsTransient() {
        statement_->scope = Detail::Scope::Transient;
        return Self();
    }
    // Made when the context starts even if nothing asks for it.
    Derived& NonLazy() {
        statement_->nonLazy = true;
        return Self();
    }
    // Answers only requests for this id (and no request without one).
    Derived& WithId(std::string id) {
        statement_->id = std::move(id);
        container_->ContractsChanged();
        return Self();
    }
    // Answers only requests for which the condition holds (it replaces an earlier one).
    Derived& When(std::function<bool(const InjectContext&)> condition) {
        statement_->condition = std::move(condition);
        return Self();
    }
    // Answers only requests made while building or injecting exactly T.
    template <class T>
    Derived& WhenInjectedInto() {
        return When([](const InjectContext& request) { return request.requester == TypeOf<T>(); });
    }
    // Initialised and ticked after the lower orders (0 by default), disposed before them.
    Derived& WithExecutionOrder(int order) {
        statement_->executionOrder = order;
        return Self();
    }

protected:
    BindingModifiers(Container& container, Detail::Statement& statement)
        : container_(&container), statement_(&statement) {}

    Derived& Self() { return static_cast<Derived&>(*this); }

    Container* container_;
    Detail::Statement* statement_;
};

// Where a statement's objects come from, for statements that name contracts.
template <class Derived>
class TargetBinder : public BindingModifiers<Derived> {
public:
    // Each contract is resolved from a sub-context, made once per instance of the binding by the
    // install function and started; it lives as a child of this context.
    Derived& FromSubContext(std::function<void(Container&)> install) {
        AnswerFromSubContext();
        this->statement_->create = [install = std::move(install)](const InjectContext& request) {
            return request.container->MakeSubContext(request.container->Name() + "/sub-context", install);
        };
        return this->Self();
    }
    // The same, from a copy of a template that carries the sub-context's installers: they install, the
    // copy's components are injected from the sub-context, then the copy is created and the sub-context
    // started.
    Derived& FromSubContextTemplate(std::shared_ptr<ISceneTemplate> source,
                                    std::shared_ptr<ISceneObject> parent = nullptr) {
        AnswerFromSubContext();
        this->statement_->create = [source = std::move(source),
                                    parent = std::move(parent)](const InjectContext& request) {
            return request.container->MakeSubContextFromTemplate(request.container->Name() + "/sub-context",
                                                                 *source, parent.get());
        };
        return this->Self();
    }

protected:
    using BindingModifiers<Derived>::BindingModifiers;

private:
    // The sub-context answers each contract itself and runs its own lifetimes.
    void AnswerFromSubContext() {
        std::erase_if(this->statement_->contracts, [](const Detail::ContractBinding& binding) {
            return Detail::IsLifetimeContract(binding.contract);
        });
        for (Detail::ContractBinding& binding : this->statement_->contracts) {
            binding.answer = &Container::ResolveInSubContext;
        }
        this->statement_->answersLifetimes = false;
        this->statement_->what = "sub-context";
        this->container_->ContractsChanged();
    }
};

// A statement whose objects are of class T.
template <class T>
class ConcreteBinder : public TargetBinder<ConcreteBinder<T>> {
public:
    ConcreteBinder(Container& container, Detail::Statement& statement)
        : TargetBinder<ConcreteBinder<T>>(container, statement) {}

    // Constructor arguments that come before the injected ones.
    template <class... Args>
    ConcreteBinder& WithArguments(Args... arguments) {
        this->statement_->create = Detail::Building<T>(std::tuple<Args...>(std::move(arguments)...));
        return *this;
    }
    // This object, injected when the context starts.
    ConcreteBinder& FromInstance(std::shared_ptr<T> instance) {
        Detail::Statement& statement = *this->statement_;
        statement.create = nullptr;
        statement.scope = Detail::Scope::Single;
        statement.instance = instance;
        statement.injectInstance = [instance](Container& container) {
            Detail::InjectInto<T>(instance.get(), container, nullptr);
        };
        return *this;
    }
    // What the method returns (it is given the request, or nothing); the object is not injected.
    template <class F>
    ConcreteBinder& FromMethod(F method) {
        this->statement_->create = Detail::Calling<T>(std::move(method));
        return *this;
    }
    // The component T of a new injected copy of the template under the parent.
    ConcreteBinder& FromComponentInNewTemplate(std::shared_ptr<ISceneTemplate> source,
                                               std::shared_ptr<ISceneObject> parent = nullptr) {
        this->statement_->create = [source = std::move(source),
                                    parent = std::move(parent)](const InjectContext& request) {
            return request.container->InstantiateComponentErased(*source, parent.get(), TypeOf<T>());
        };
        return *this;
    }
};

// Bind<Contracts...>(): the contracts, and then where their object comes from. With one concrete
// contract and nothing more, the contract itself is built.
template <class... Contracts>
class ContractBinder : public TargetBinder<ContractBinder<Contracts...>> {
public:
    ContractBinder(Container& container, Detail::Statement& statement)
        : TargetBinder<ContractBinder<Contracts...>>(container, statement) {
        if constexpr (sizeof...(Contracts) == 1) {
            using Self = std::tuple_element_t<0, std::tuple<Contracts...>>;
            if constexpr (Detail::isBuildableWith<Self>) {
                Target<Self>();
                statement.create = Detail::Building<Self>();
            }
        }
    }

    template <class T>
    ConcreteBinder<T> To() {
        Target<T>();
        if constexpr (Detail::isBuildableWith<T>) {
            this->statement_->create = Detail::Building<T>();
        } else {
            this->statement_->create = nullptr;
        }
        return ConcreteBinder<T>(*this->container_, *this->statement_);
    }

    template <class T>
    ConcreteBinder<T> FromInstance(std::shared_ptr<T> instance) {
        Target<T>();
        ConcreteBinder<T> binder(*this->container_, *this->statement_);
        binder.FromInstance(std::move(instance));
        return binder;
    }

    // A copy of the value, as the one instance.
    template <class T>
    ConcreteBinder<T> FromInstance(T value) requires(!std::is_pointer_v<T>) {
        return FromInstance(std::make_shared<T>(std::move(value)));
    }

    template <class F>
    ConcreteBinder<Detail::MethodResultType<F>> FromMethod(F method) {
        using Result = Detail::MethodResultType<F>;
        Target<Result>();
        ConcreteBinder<Result> binder(*this->container_, *this->statement_);
        binder.FromMethod(std::move(method));
        return binder;
    }

private:
    template <class T>
    void Target() {
        this->statement_->what = TypeName<T>();
        this->statement_->contracts = {
            Detail::ContractBinding{TypeOf<Contracts>(), Detail::CastTo<Contracts, T>()}...};
        this->container_->ContractsChanged();
    }
};

// Decorate<Contract>().With<D>(): D is built with the decorated object as its dependency on Contract.
template <class Contract>
class DecoratorBinder {
public:
    explicit DecoratorBinder(Container& container) : container_(&container) {}

    template <class D>
    void With() {
        static_assert(std::is_base_of_v<Contract, D>, "A decorator implements the contract it decorates");
        Detail::Decorator decorator;
        decorator.contract = TypeOf<Contract>();
        decorator.what = TypeName<D>();
        decorator.create = [](const std::shared_ptr<void>& inner,
                              const InjectContext& request) -> std::shared_ptr<void> {
            const Detail::Decoratee decoratee{TypeOf<Contract>(), inner};
            std::shared_ptr<D> made =
                Detail::Construct<D>(Detail::BuildScope{request.container, TypeId(), nullptr, &decoratee});
            if constexpr (std::is_base_of_v<IDisposable, D>) {
                request.container->AdoptDisposable(made);
            }
            return std::static_pointer_cast<Contract>(made);
        };
        container_->AddDecorator(std::move(decorator));
    }

private:
    Container* container_;
};

// BindFactory<F>(): one factory for the context; by default it builds F's result class.
template <class TFactory>
class FactoryBinder : public BindingModifiers<FactoryBinder<TFactory>> {
    using Parts = Detail::FactoryPartsFor<TFactory>;
    using Result = typename TFactory::Result;

public:
    FactoryBinder(Container& container, Detail::Statement& statement)
        : BindingModifiers<FactoryBinder<TFactory>>(container, statement) {
        if constexpr (Parts::template builds<Result>) {
            make_ = [](Container& owner) { return Parts::template Building<Result>(owner); };
        }
        Apply();
    }

    // Builds T, a class derived from the result.
    template <class T>
    FactoryBinder& To() {
        static_assert(std::is_base_of_v<Result, T>, "The factory's class is not a base of this class");
        make_ = [](Container& owner) { return Parts::template Building<T>(owner); };
        Apply();
        return *this;
    }
    // Creates with method(container, args...).
    template <class M>
    FactoryBinder& FromMethod(M method) {
        make_ = [method](Container& owner) { return Parts::Calling(owner, method); };
        Apply();
        return *this;
    }

private:
    void Apply() {
        this->statement_->create = [make = make_](const InjectContext& request) -> std::shared_ptr<void> {
            std::shared_ptr<TFactory> factory =
                Detail::Construct<TFactory>(Detail::BuildScope{request.container});
            if (make) {
                Detail::FactoryAccess::Set(*factory, make(*request.container));
            }
            return factory;
        };
    }

    std::function<typename Parts::Maker(Container&)> make_;
};

// BindMemoryPool<P>(): one pool for the context, filled when the context starts and disposed with it.
template <class TPool>
class PoolBinder : public BindingModifiers<PoolBinder<TPool>> {
    using Item = typename TPool::Item;

public:
    PoolBinder(Container& container, Detail::Statement& statement)
        : BindingModifiers<PoolBinder<TPool>>(container, statement),
          recipe_(std::make_shared<Detail::PoolRecipe<Item>>()) {
        if constexpr (Detail::isBuildableWith<Item>) {
            To<Item>();
        }
        statement.create = [recipe = recipe_](const InjectContext& request) -> std::shared_ptr<void> {
            std::shared_ptr<TPool> pool = Detail::Construct<TPool>(Detail::BuildScope{request.container});
            std::function<PoolEntry<Item>()> make;
            if (recipe->make) {
                make = [handle = Detail::ContainerHandle(*request.container), make = recipe->make] {
                    return make(handle.Get());
                };
            }
            Detail::PoolAccess::Setup(*pool, recipe->settings, std::move(make));
            return pool;
        };
    }

    PoolBinder& WithInitialSize(int size) {
        recipe_->settings.initialSize = size;
        return *this;
    }
    PoolBinder& WithMaxSize(int size) {
        recipe_->settings.maxSize = size;
        return *this;
    }
    // Exactly size items: spawning with none idle fails.
    PoolBinder& WithFixedSize(int size) {
        recipe_->settings.initialSize = size;
        recipe_->settings.expansion = PoolExpansion::Fixed;
        return *this;
    }
    PoolBinder& ExpandByDoubling() {
        recipe_->settings.expansion = PoolExpansion::Doubling;
        return *this;
    }
    // Items of class T, built with injection.
    template <class T>
    PoolBinder& To() {
        static_assert(std::is_base_of_v<Item, T>, "The pool's item class is not a base of this class");
        recipe_->make = [](Container& owner) { return PoolEntry<Item>{owner.Instantiate<T>(), nullptr}; };
        return *this;
    }
    // Items made by method(container).
    template <class M>
    PoolBinder& FromMethod(M method) {
        recipe_->make = [method](Container& owner) mutable {
            return PoolEntry<Item>{method(owner), nullptr};
        };
        return *this;
    }
    // Items are the component Item of new injected copies of the template under the parent.
    PoolBinder& FromComponentInNewTemplate(std::shared_ptr<ISceneTemplate> source,
                                           std::shared_ptr<ISceneObject> parent = nullptr) {
        recipe_->make = [source = std::move(source), parent = std::move(parent)](Container& owner) {
            std::shared_ptr<ISceneObject> copy = owner.InstantiateTemplate(*source, parent.get());
            return PoolEntry<Item>{std::static_pointer_cast<Item>(owner.FindComponent(*copy, TypeOf<Item>())),
                                   copy};
        };
        return *this;
    }

private:
    std::shared_ptr<Detail::PoolRecipe<Item>> recipe_;
};

template <class... Contracts>
ContractBinder<Contracts...> Container::Bind() {
    static_assert(sizeof...(Contracts) > 0, "Bind names at least one contract");
    Detail::Statement& statement =
        NewStatement(TypeName<std::tuple_element_t<0, std::tuple<Contracts...>>>());
    statement.contracts = {Detail::ContractBinding{TypeOf<Contracts>(), nullptr}...};
    return ContractBinder<Contracts...>(*this, statement);
}

template <class T>
ConcreteBinder<T> Container::BindInterfaces(bool withSelf) {
    Detail::Statement& statement = NewStatement(TypeName<T>());
    statement.contracts = Detail::InterfaceContracts<T>(withSelf);
    if constexpr (Detail::isBuildableWith<T>) {
        statement.create = Detail::Building<T>();
    }
    return ConcreteBinder<T>(*this, statement);
}

template <class Contract>
DecoratorBinder<Contract> Container::Decorate() {
    return DecoratorBinder<Contract>(*this);
}

template <class TFactory>
FactoryBinder<TFactory> Container::BindFactory() {
    Detail::Statement& statement = NewStatement(TypeName<TFactory>());
    statement.contracts = {Detail::ContractBinding{TypeOf<TFactory>(), Detail::CastTo<TFactory, TFactory>()}};
    statement.scope = Detail::Scope::Single;
    return FactoryBinder<TFactory>(*this, statement);
}

template <class TPool>
PoolBinder<TPool> Container::BindMemoryPool() {
    Detail::Statement& statement = NewStatement(TypeName<TPool>());
    statement.contracts = {
        Detail::ContractBinding{TypeOf<TPool>(), Detail::CastTo<TPool, TPool>()},
        Detail::ContractBinding{TypeOf<IDisposable>(), Detail::CastTo<IDisposable, TPool>()}};
    statement.scope = Detail::Scope::Single;
    statement.nonLazy = true;
    return PoolBinder<TPool>(*this, statement);
}

}  // namespace Tovak::Di
