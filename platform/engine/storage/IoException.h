#pragma once

#include <stdexcept>
#include <string>

namespace Tovak::Engine {

// A file could not be read, written, listed or deleted; the message names the file and the reason.
class IoException : public std::runtime_error {
public:
    explicit IoException(const std::string& message) : std::runtime_error(message) {}
};

// A read was refused because the file is larger than the reader takes.
class FileTooLargeException : public IoException {
public:
    using IoException::IoException;
};

}  // namespace Tovak::Engine
