#pragma once

#include "platform/rx/Observable.h"
#include "platform/signin/IFacebookSdk.h"

namespace Tovak::Application {

// The adapter of every answer of the social network's SDK: the first answer only, then the end. A successful
// answer passes; a cancelled one fails with OperationCanceledException (a silent end for the log-in flow),
// even when it carries an error text; any other with FacebookErrorException, as does an end without an
// answer (no result).
Rx::Observable<SignIn::FacebookResult> CheckedFacebookResult(Rx::Observable<SignIn::FacebookResult> answers);

}  // namespace Tovak::Application
