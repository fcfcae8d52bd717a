#pragma once

#include <stdexcept>
#include <string>

namespace Tovak::Mock {

// What a mock answers for an operation it cannot perform.
class NotSupportedException : public std::logic_error {
public:
    explicit NotSupportedException(const std::string& operation)
        : std::logic_error(operation + " is not supported by the mock services") {}
};

}  // namespace Tovak::Mock
