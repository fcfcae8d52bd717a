#pragma once

#include "platform/rx/Observable.h"
#include "platform/signin/IFacebookSdk.h"

namespace Tovak::Application {

// The adapter of every answer of the social network's SDK: a successful answer passes; a cancelled one
// fails with OperationCanceledException (a silent end for the log-in flow); any other with
// FacebookErrorException.
Rx::Observable<SignIn::FacebookResult> CheckedFacebookResult(Rx::Observable<SignIn::FacebookResult> answers);

}  // namespace Tovak::Application
