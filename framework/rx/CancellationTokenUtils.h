#pragma once

#include <memory>

#include "platform/rx/Observable.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/OperationCanceledException.h"

namespace Tovak::Framework {

// The stream, ended when the token is cancelled: its subscription to the source is disposed and the
// observer completes (or, with throwError, fails with OperationCanceledException). A token already
// cancelled at the subscription gives the observer nothing (or that error) without subscribing to the
// source, so a cold source's work is not started at all. When the source ends first, the callback on the
// token goes with it.
template <typename T>
Rx::Observable<T> AttachCancellation(const Rx::Observable<T>& source, Tasks::CancellationToken token,
                                     bool throwError = false) {
    return Rx::Observable<>::Create<T>(
        [source, token, throwError](Rx::Observer<T> observer) -> Rx::Disposable {
            auto cancelled = [observer, throwError] {
                if (throwError) {
                    observer.OnError(std::make_exception_ptr(Tasks::OperationCanceledException()));
                } else {
                    observer.OnCompleted();
                }
            };
            if (token.IsCancellationRequested()) {
                if (throwError) {
                    cancelled();
                }
                return Rx::Disposable();
            }
            auto registration = std::make_shared<Tasks::CancellationTokenRegistration>();
            auto ended = std::make_shared<bool>(false);
            Rx::Disposable subscription = source
                                              .DoOnCancelOrTerminate([registration, ended] {
                                                  *ended = true;
                                                  registration->Dispose();
                                              })
                                              .Subscribe(observer);
            if (*ended) {
                return subscription;
            }
            *registration = token.Register([subscription, cancelled] {
                subscription.Dispose();
                cancelled();
            });
            return Rx::Disposable::Create([subscription, registration] {
                subscription.Dispose();
                registration->Dispose();
            });
        });
}

}  // namespace Tovak::Framework
