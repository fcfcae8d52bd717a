/*
 * Turns a captured exception into text by rethrowing it and catching it by type.
 */
#include "platform/core/ExceptionText.h"

namespace Tovak::Core {

std::string ExceptionMessage(const std::exception_ptr& error) {
    // std::rethrow_exception requires a non-null pointer, so null is answered first.
    if (!error) {
        return "unknown exception";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

std::string CurrentExceptionMessage() { return ExceptionMessage(std::current_exception()); }

}  // namespace Tovak::Core
