#include "app/signin/FacebookResults.h"

#include "app/signin/FacebookErrorException.h"
#include "platform/tasks/OperationCanceledException.h"

namespace Tovak::Application {

Rx::Observable<SignIn::FacebookResult> CheckedFacebookResult(Rx::Observable<SignIn::FacebookResult> answers) {
    return answers.Select([](const SignIn::FacebookResult& result) {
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
