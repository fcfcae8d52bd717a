/*
 * Names the concrete class behind a contract as readable text, so that tests can compare bindings
 * with plain strings.
 */
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/di/Container.h"

namespace Tovak::Apps::Testing {

inline std::string Demangled(const std::type_info& type) {
    int status = 0;
    // The demangler allocates the text with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 ? std::string(name.get()) : std::string(type.name());
}

// What the contract resolves to in a container: its class's name, or "nothing" when unbound.
template <class Contract>
std::function<std::string(Di::Container&)> ResolvedClass() {
    return [](Di::Container& container) {
        const std::shared_ptr<Contract> resolved = container.TryResolve<Contract>();
        // Dereferencing gives the object's own class when Contract is polymorphic; null is sorted
        // out first.
        return resolved != nullptr ? Demangled(typeid(*resolved)) : std::string("nothing");
    };
}

}  // namespace Tovak::Apps::Testing
