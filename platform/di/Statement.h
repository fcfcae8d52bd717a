#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/di/InjectContext.h"
#include "platform/di/TypeId.h"

// The container's record of one binding statement and of one decorator (used by Container and the binders).

namespace Tovak::Di::Detail {

enum class Scope { Unset, Transient, Single };

// Makes the statement's result; request.container is the statement's own container.
using Creator = std::function<std::shared_ptr<void>(const InjectContext& request)>;
// Turns the result into the object of one contract (a pointer to that contract).
using Answer =
    std::function<std::shared_ptr<void>(const std::shared_ptr<void>& result, const InjectContext& request)>;

struct ContractBinding {
    TypeId contract;
    Answer answer;
};

// One Bind... line: every contract it names shares its result.
struct Statement {
    std::size_t index = 0;
    // What the statement makes, for messages ("Tovak::Foo").
    std::string what;
    std::vector<ContractBinding> contracts;
    Creator create;
    Scope scope = Scope::Unset;
    bool nonLazy = false;
    int executionOrder = 0;
    std::string id;
    std::function<bool(const InjectContext&)> condition;
    // The single result, or the instance given with FromInstance.
    std::shared_ptr<void> instance;
    // For FromInstance: injects the instance once, at the start of the context or at first use.
    std::function<void(Container& container)> injectInstance;
    // A sub-context runs its own lifetimes: the lifetime contracts are not answered here.
    bool answersLifetimes = true;
};

// One Decorate<C>().With<D>() line.
struct Decorator {
    TypeId contract;
    std::string what;
    // Wraps the inner object (a pointer to the contract) and returns the decorator as the contract.
    std::function<std::shared_ptr<void>(const std::shared_ptr<void>& inner, const InjectContext& request)>
        create;
    // One decorator per inner object for bindings that are not transient.
    std::unordered_map<const void*, std::shared_ptr<void>> made;
};

}  // namespace Tovak::Di::Detail
