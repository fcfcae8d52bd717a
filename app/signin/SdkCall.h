#pragma once

#include <memory>
#include <utility>

#include "platform/core/Liveness.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application {

// One call of an outside SDK that answers once through a callback bound to an owner, as a stream: each
// subscription makes the call, the answer is emitted and the stream completes; disposing drops the answer.
// `start` gets the owner's token and the callback to give the SDK.
template <class Result, class Start>
Rx::Observable<Result> SdkCall(Start start) {
    return Rx::Observable<>::Create<Result>([start = std::move(start)](Rx::Observer<Result> observer) {
        auto owner = std::make_shared<Core::Liveness>();
        start(owner->Token(), [observer](const Result& result) {
            observer.OnNext(result);
            observer.OnCompleted();
        });
        return Rx::Disposable::Create([owner] { owner->Kill(); });
    });
}

}  // namespace Tovak::Application
