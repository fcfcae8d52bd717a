/*
 * Turns a type's mangled runtime name into its source spelling, or returns the mangled name itself
 * when demangling fails.
 */
#include "platform/di/TypeId.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Tovak::Di {

std::string TypeId::Name() const {
    if (info_ == nullptr) {
        return "none";
    }
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer must release it with free,
    // not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(info_->name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(info_->name());
}

}  // namespace Tovak::Di
