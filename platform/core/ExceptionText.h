#pragma once

#include <exception>
#include <string>

namespace Tovak::Core {

// The message of an exception: what() for a std::exception, "unknown exception" for anything else.
std::string ExceptionMessage(const std::exception_ptr& error);

// The message of the exception being handled; call it inside a catch block.
std::string CurrentExceptionMessage();

}  // namespace Tovak::Core
