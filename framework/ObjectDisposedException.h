#pragma once

#include <stdexcept>
#include <string>

namespace Tovak::Framework {

// Use of an object after it was disposed; names the object.
class ObjectDisposedException : public std::logic_error {
public:
    explicit ObjectDisposedException(const std::string& objectName)
        : std::logic_error("Cannot access a disposed object. Object name: '" + objectName + "'."),
          objectName_(objectName) {}

    const std::string& ObjectName() const { return objectName_; }

private:
    std::string objectName_;
};

}  // namespace Tovak::Framework
