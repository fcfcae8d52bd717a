/*
 * Reduces an SDK answer stream to one checked result or one typed failure. FacebookService passes
 * its log-in, token-refresh and graph requests through it before it reads them.
 */
#include "app/signin/FacebookResults.h"

#include <optional>

#include "app/signin/FacebookErrorException.h"
#include "platform/rx/Exceptions.h"
#include "platform/tasks/OperationCanceledException.h"

namespace Tovak::Application {

Rx::Observable<SignIn::FacebookResult> CheckedFacebookResult(Rx::Observable<SignIn::FacebookResult> answers) {
    // One answer per request; an SDK that ends without one has no result to report.
    return answers.First()
        .Catch<Rx::EmptySequenceException>([](const Rx::EmptySequenceException&) {
            return Rx::Observable<>::Throw<SignIn::FacebookResult>(FacebookErrorException(std::nullopt));
        })
        .Select([](const SignIn::FacebookResult& result) {
            // Cancellation is tested before the error text, so a result with cancelled set and
            // error "x" ends as OperationCanceledException, not as FacebookErrorException.
            if (result.cancelled) {
                throw Tasks::OperationCanceledException("The Facebook dialog was cancelled");
            }
            if (!result.error.empty()) {
                throw FacebookErrorException(result);
            }
            return result;
        });
}

}  // namespace Tovak::Application
