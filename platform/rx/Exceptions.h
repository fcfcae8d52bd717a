#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Tovak::Rx {

// The error of Timeout: no value came within the span. A kind of its own, so that callers can retry
// or catch time-outs alone.
class TimeoutException : public std::runtime_error {
public:
    TimeoutException() : std::runtime_error("The operation has timed out.") {}
    explicit TimeoutException(const std::string& message) : std::runtime_error(message) {}
};

// The error of First when the stream completes without a value.
class EmptySequenceException : public std::logic_error {
public:
    EmptySequenceException() : std::logic_error("Sequence contains no elements.") {}
};

// Whether the error is of kind E (or derived from it).
template <typename E>
bool IsError(const std::exception_ptr& error) {
    if (!error) {
        return false;
    }
    try {
        std::rethrow_exception(error);
    } catch (const E&) {
        return true;
    } catch (...) {
        return false;
    }
}

// The error's what() text, or "unknown error" for an error that is not a std::exception.
std::string ErrorMessage(const std::exception_ptr& error);

}  // namespace Tovak::Rx
