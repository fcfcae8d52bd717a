#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Liveness.h"
#include "platform/di/ContainerException.h"
#include "platform/di/Declarations.h"
#include "platform/di/IInstaller.h"
#include "platform/di/InjectContext.h"
#include "platform/di/Lifetime.h"
#include "platform/di/Statement.h"
#include "platform/di/TypeId.h"

namespace Tovak::Di {

class Context;
class ISceneObject;
class ISceneTemplate;

template <class... Contracts>
class ContractBinder;
template <class T>
class ConcreteBinder;
template <class Contract>
class DecoratorBinder;
template <class TFactory>
class FactoryBinder;
template <class TPool>
class PoolBinder;
template <class Derived>
class BindingModifiers;
template <class Derived>
class TargetBinder;

// The bindings of one context and what resolves them. A request a context cannot answer goes to its
// parent; an object is always built in the container that holds its binding. Include this header to use
// the container: it brings the binders, factories and pools with it.
class Container {
public:
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Binding: each call starts one statement, which the returned binder finishes. Bindings close
    // when the context starts.
    template <class... Contracts>
    ContractBinder<Contracts...> Bind();
    // Every interface T declares (and the lifetime contracts it implements) to one binding of T.
    template <class T>
    ConcreteBinder<T> BindInterfacesTo() {
        return BindInterfaces<T>(false);
    }
    // The same, and T itself last.
    template <class T>
    ConcreteBinder<T> BindInterfacesAndSelfTo() {
        return BindInterfaces<T>(true);
    }
    // Every object this container answers for Contract comes wrapped in the decorator.
    template <class Contract>
    DecoratorBinder<Contract> Decorate();
    template <class TFactory>
    FactoryBinder<TFactory> BindFactory();
    template <class TPool>
    PoolBinder<TPool> BindMemoryPool();

    void Install(IInstaller& installer);
    template <class TInstaller, class... Args>
    void Install(Args&&... args) {
        TInstaller installer(std::forward<Args>(args)...);
        Install(installer);
    }

    // Throws MissingBindingException when nothing answers.
    template <class T>
    std::shared_ptr<T> Resolve(std::string_view id = {});
    // Null when nothing answers.
    template <class T>
    std::shared_ptr<T> TryResolve(std::string_view id = {});
    // Whether this container or a parent has a binding for T with the id, whatever its condition.
    template <class T>
    bool HasBinding(std::string_view id = {}) const {
        return HasBindingFor(TypeOf<T>(), id);
    }

    // A new T built with its dependencies from here; args come before the injected constructor arguments.
    // The object is the caller's: no lifetime step runs on it.
    template <class T, class... Args>
    std::shared_ptr<T> Instantiate(Args&&... args);
    // Calls the injection methods of an existing object.
    template <class T>
    void Inject(T& object);
    // A copy of the template under the parent, every component of it injected before its creation step.
    std::shared_ptr<ISceneObject> InstantiateTemplate(ISceneTemplate& source, ISceneObject* parent = nullptr);
    // The component of type T on a new injected copy of the template.
    template <class T>
    std::shared_ptr<T> InstantiateComponent(ISceneTemplate& source, ISceneObject* parent = nullptr) {
        return std::static_pointer_cast<T>(InstantiateComponentErased(source, parent, TypeOf<T>()));
    }
    // Injects every component of the object and of its children.
    void InjectSceneObject(ISceneObject& object);

    Context& Owner() const { return owner_; }
    Container* Parent() const { return parent_; }
    const std::string& Name() const;

    // A pointer to request.contract, or null for an optional request that nothing answers.
    std::shared_ptr<void> ResolveErased(InjectContext request);

    // Alive until the context ends.
    Core::LivenessToken Token() const;
    // Throws ContainerException once the context has ended.
    void CheckUsable() const;

private:
    friend class Context;
    template <class... Contracts>
    friend class ContractBinder;
    template <class T>
    friend class ConcreteBinder;
    template <class Contract>
    friend class DecoratorBinder;
    template <class TFactory>
    friend class FactoryBinder;
    template <class TPool>
    friend class PoolBinder;
    template <class Derived>
    friend class BindingModifiers;
    template <class Derived>
    friend class TargetBinder;

    using StatementRef = std::pair<Detail::Statement*, std::size_t>;

    Container(Context& owner, Container* parent);

    // For the binders.
    template <class T>
    ConcreteBinder<T> BindInterfaces(bool withSelf);
    Detail::Statement& NewStatement(std::string what);
    void AddDecorator(Detail::Decorator decorator);
    void ContractsChanged() { indexDirty_ = true; }
    void AdoptDisposable(std::shared_ptr<IDisposable> disposable);
    std::shared_ptr<void> InstantiateComponentErased(ISceneTemplate& source, ISceneObject* parent,
                                                     TypeId type);
    std::shared_ptr<void> FindComponent(ISceneObject& object, TypeId type) const;
    // A started sub-context of this context (held by it); returned as the statement's result.
    std::shared_ptr<void> MakeSubContext(const std::string& name,
                                         const std::function<void(Container&)>& install);
    std::shared_ptr<void> MakeSubContextFromTemplate(const std::string& name, ISceneTemplate& source,
                                                     ISceneObject* parent);
    static std::shared_ptr<void> ResolveInSubContext(const std::shared_ptr<void>& subContext,
                                                     const InjectContext& request);

    // For Context.
    const std::vector<std::unique_ptr<Detail::Statement>>& Statements() const { return statements_; }
    std::shared_ptr<void> Result(Detail::Statement& statement, const InjectContext& request);
    void InjectInstanceOf(Detail::Statement& statement);
    void Forget();

    bool HasBindingFor(TypeId contract, std::string_view id) const;
    // climb: ask the parents when this container has no answer.
    std::shared_ptr<void> ResolveFrom(InjectContext request, bool climb);
    const std::vector<StatementRef>* Candidates(TypeId contract);
    std::shared_ptr<void> Decorated(TypeId contract, std::shared_ptr<void> object, bool cache,
                                    const InjectContext& request);
    [[noreturn]] void ThrowMissing(const InjectContext& request, bool climb) const;

    Context& owner_;
    Container* parent_;
    std::vector<std::unique_ptr<Detail::Statement>> statements_;
    std::unordered_map<TypeId, std::vector<Detail::Decorator>> decorators_;
    std::unordered_map<TypeId, std::vector<StatementRef>> index_;
    bool indexDirty_ = true;
};

namespace Detail {

// The chain of what is being built on this thread, for cycle detection and for messages.
class BuildFrame {
public:
    // key identifies a statement or decorator (null for a plain build); throws CycleException when the
    // same key is being built already.
    BuildFrame(const void* key, const std::string* what, TypeId type, TypeId contract,
               const Container& where);
    ~BuildFrame();
    BuildFrame(const BuildFrame&) = delete;
    BuildFrame& operator=(const BuildFrame&) = delete;

    // "Foo <- Bar": what is being built, innermost first; empty when nothing is.
    static std::string Chain();
};

// The container as held by what outlives a build (factories, pools, instantiators): refuses to give
// it out once its context has ended.
class ContainerHandle {
public:
    explicit ContainerHandle(Container& container);
    Container& Get() const;

private:
    Container* container_;
    Core::LivenessToken token_;
    std::string name_;
};

}  // namespace Detail

}  // namespace Tovak::Di

// The build helpers, which bring the binders.
#include "platform/di/Build.h"
