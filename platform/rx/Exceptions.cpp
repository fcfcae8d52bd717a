/*
 * Gets an error's text by rethrowing the stored exception and catching it by type.
 */
#include "platform/rx/Exceptions.h"

namespace Tovak::Rx {

std::string ErrorMessage(const std::exception_ptr& error) {
    // Rethrowing a null exception_ptr is undefined behaviour.
    if (!error) {
        return "no error";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace Tovak::Rx
