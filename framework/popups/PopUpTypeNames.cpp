/*
 * Rewrites C++ type names as plain text by looking for "::".
 */
#include "framework/popups/PopUpTypeNames.h"

namespace Tovak::Framework::PopUpTypeNames {

std::string Dotted(std::string name) {
    // The dot is one character, so at + 1 is the first one after it.
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) {
        name.replace(at, 2, ".");
    }
    return name;
}

std::string Unqualified(const std::string& name) {
    const std::size_t at = name.rfind("::");
    return at == std::string::npos ? name : name.substr(at + 2);
}

}  // namespace Tovak::Framework::PopUpTypeNames
