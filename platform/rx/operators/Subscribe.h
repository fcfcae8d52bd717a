/*
 * Turns plain functions into sources and observers. MakeObservable wraps a subscribe function, and
 * Lift builds on it for operators with a single source, storing the arguments until somebody
 * subscribes. The Subscribe overloads all end in SubscribeWith, with nullptr for the functions the
 * caller left out.
 */
#pragma once

// Subscribing with functions, and the helpers every operator is built with.

#include "platform/rx/Observable.h"

namespace Tovak::Rx {

namespace Detail {

template <typename T, typename F>
Observable<T> MakeObservable(F subscribe) {
    return Observable<T>(std::make_shared<const FunctionSource<T, F>>(std::move(subscribe)));
}

// An operator over one source: each subscription makes a TSink from the observer and the arguments and
// subscribes it to the source.
template <typename U, typename TSink, typename T, typename... Args>
Observable<U> Lift(Observable<T> source, Args... args) {
    return MakeObservable<U>(
        [source = std::move(source), ... args = std::move(args)](const Observer<U>& observer) {
            // The arguments are copied, not moved, because this lambda runs again for the next
            // subscriber and must still have them. Whatever is given to Lift therefore has to be
            // copyable.
            return RunSink<T>(std::make_shared<TSink>(observer, args...), source);
        });
}

template <typename T>
Disposable SubscribeWith(const Observable<T>& source, std::function<void(const T&)> onNext,
                         std::function<void(std::exception_ptr)> onError, std::function<void()> onCompleted) {
    auto observer =
        std::make_shared<LambdaObserver<T>>(std::move(onNext), std::move(onError), std::move(onCompleted));
    // The source may emit, and even end, inside Subscribe. The observer can thus have received its
    // last notification before SetUpstream hands it the upstream.
    observer->SetUpstream(source.Subscribe(Observer<T>(observer)));
    // The caller's handle is the observer itself, which holds the upstream, rather than the
    // upstream's own handle.
    return Disposable(observer);
}

}  // namespace Detail

template <typename T>
Disposable Observable<T>::Subscribe() const {
    return Detail::SubscribeWith<T>(*this, nullptr, nullptr, nullptr);
}

template <typename T>
template <typename FNext>
requires(std::is_invocable_v<std::decay_t<FNext>&, const T&> ||
         std::is_invocable_v<std::decay_t<FNext>&>) Disposable Observable<T>::Subscribe(FNext&& onNext)
const {
    // The function may take the value or nothing; MakeOnNext turns both forms into the one type
    // that SubscribeWith expects.
    return Detail::SubscribeWith<T>(*this, Detail::MakeOnNext<T>(std::forward<FNext>(onNext)), nullptr,
                                    nullptr);
}

template <typename T>
template <typename FNext, typename FEnd>
Disposable Observable<T>::Subscribe(FNext&& onNext, FEnd&& onErrorOrCompleted) const {
    // The parameters decide the role: a function that accepts an exception_ptr handles the error,
    // one without parameters the completion. The error form is tested first, so a callable that
    // fits both, such as a variadic generic lambda, becomes the error handler.
    if constexpr (std::is_invocable_v<std::decay_t<FEnd>&, std::exception_ptr>) {
        return Detail::SubscribeWith<T>(*this, Detail::MakeOnNext<T>(std::forward<FNext>(onNext)),
                                        std::forward<FEnd>(onErrorOrCompleted), nullptr);
    } else {
        static_assert(std::is_invocable_v<std::decay_t<FEnd>&>,
                      "the second function takes the error or nothing");
        return Detail::SubscribeWith<T>(*this, Detail::MakeOnNext<T>(std::forward<FNext>(onNext)), nullptr,
                                        std::forward<FEnd>(onErrorOrCompleted));
    }
}

template <typename T>
template <typename FNext, typename FError, typename FCompleted>
Disposable Observable<T>::Subscribe(FNext&& onNext, FError&& onError, FCompleted&& onCompleted) const {
    return Detail::SubscribeWith<T>(*this, Detail::MakeOnNext<T>(std::forward<FNext>(onNext)),
                                    std::forward<FError>(onError), std::forward<FCompleted>(onCompleted));
}

}  // namespace Tovak::Rx
