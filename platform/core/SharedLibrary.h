#pragma once

#include <string>

namespace Tovak::Core::SharedLibrary {

// A system library loaded when a feature first needs it rather than at start, so that a run which never
// uses the feature never pays for loading it and the libraries under it. Loaded libraries stay for the rest
// of the run. Any thread.

// The library of the soname ("libcurl.so.4"); null, with the loader's reason in error, when it cannot be
// loaded.
void* Open(const char* soname, std::string& error);

// The address of the symbol in the library or in the libraries it depends on; null when none has it.
void* Symbol(void* library, const char* name);

// Looks the function up into the pointer; the first name not found goes into missing.
template <class Function>
void Find(void* library, const char* name, Function& function, std::string& missing) {
    function = reinterpret_cast<Function>(Symbol(library, name));
    if (function == nullptr && missing.empty()) {
        missing = name;
    }
}

}  // namespace Tovak::Core::SharedLibrary
