/*
 * Builds the text in one reserved string, or gives the function alone when the class is empty.
 */
#include "platform/core/CallerName.h"

namespace Tovak::Core {

std::string CallerName::Text() const {
    if (class_.empty()) {
        return std::string(function_);
    }
    std::string text;
    text.reserve(class_.size() + 1 + function_.size());
    text.append(class_).append(".").append(function_);
    return text;
}

}  // namespace Tovak::Core
