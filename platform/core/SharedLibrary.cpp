#include "platform/core/SharedLibrary.h"

#include <dlfcn.h>

namespace Tovak::Core::SharedLibrary {

void* Open(const char* soname, std::string& error) {
    // Local: the library's symbols resolve only through Symbol, never in place of another library's.
    void* library = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* reason = ::dlerror();
        error = std::string(soname) + " cannot be loaded: " + (reason != nullptr ? reason : "unknown reason");
    }
    return library;
}

void* Symbol(void* library, const char* name) {
    return library != nullptr ? ::dlsym(library, name) : nullptr;
}

}  // namespace Tovak::Core::SharedLibrary
