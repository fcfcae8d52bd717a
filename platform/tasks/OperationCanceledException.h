#pragma once

#include <stdexcept>

namespace Tovak::Tasks {

// The error of work that stopped because its cancellation token was cancelled, or because the
// owner it was bound to went away.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException();
    explicit OperationCanceledException(const char* message);
};

}  // namespace Tovak::Tasks
