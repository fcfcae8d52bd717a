/*
 * Gives the cancellation error its default text, or the caller's own message, through
 * std::runtime_error.
 */
#include "platform/tasks/OperationCanceledException.h"

namespace Tovak::Tasks {

OperationCanceledException::OperationCanceledException()
    : std::runtime_error("The operation was canceled.") {}

OperationCanceledException::OperationCanceledException(const char* message) : std::runtime_error(message) {}

}  // namespace Tovak::Tasks
