/*
 * Runs side effects alongside a stream while its values pass through unchanged. The Do family ends
 * in the three-function Do, which lifts a DoSink; DoOnCancelOrTerminate and Finally lift the same
 * EndActionSink and differ only in its flag. Lift makes a new sink for each subscription, so two
 * subscribers each have their own copy of the functions and each cause the effects. The end
 * handlers check IsDone first, so a second ending has no effect.
 */
#pragma once

// Do, DoOnError, DoOnCompleted, DoOnCancelOrTerminate, Finally.

#include "platform/rx/Observable.h"

namespace Tovak::Rx {

namespace Detail {

// Calls the functions (any may be empty) before passing each notification on; a function that throws
// turns into the stream's error.
template <typename T>
class DoSink final : public Operator<T, T> {
public:
    DoSink(Observer<T> downstream, std::function<void(const T&)> onNext,
           std::function<void(std::exception_ptr)> onError, std::function<void()> onCompleted)
        : Operator<T, T>(std::move(downstream)),
          onNext_(std::move(onNext)),
          onError_(std::move(onError)),
          onCompleted_(std::move(onCompleted)) {}

    void OnNext(const T& value) override {
        if (this->IsDone()) {
            return;
        }
        if (onNext_) {
            try {
                onNext_(value);
            } catch (...) {
                // The value whose function threw is not passed on; downstream gets the exception
                // in its place.
                this->ForwardError(std::current_exception());
                return;
            }
        }
        this->ForwardNext(value);
    }

    void OnError(std::exception_ptr error) override {
        if (this->IsDone()) {
            return;
        }
        if (onError_) {
            try {
                onError_(error);
            } catch (...) {
                // The new exception replaces the old one: if the source failed with A and onError_
                // throws B, downstream sees only B. There is no return here, because the stream
                // has to end with one of them.
                error = std::current_exception();
            }
        }
        this->ForwardError(std::move(error));
    }

    void OnCompleted() override {
        if (this->IsDone()) {
            return;
        }
        if (onCompleted_) {
            try {
                onCompleted_();
            } catch (...) {
                this->ForwardError(std::current_exception());
                // Without this return a completion would be forwarded right behind the error.
                return;
            }
        }
        this->ForwardCompleted();
    }

private:
    std::function<void(const T&)> onNext_;
    std::function<void(std::exception_ptr)> onError_;
    std::function<void()> onCompleted_;
};

// Runs an action once however the stream ends: before the end is passed on (DoOnCancelOrTerminate)
// or after it (Finally). The action sits on the subscription, which runs it when disposed first.
template <typename T, bool AfterEnd>
class EndActionSink final : public Operator<T, T> {
public:
    EndActionSink(Observer<T> downstream, std::function<void()> action)
        : Operator<T, T>(std::move(downstream)) {
        // Handed over in the constructor, before the source is subscribed, so that a dispose at
        // any later moment finds the action in place.
        this->Holder().SetOnDispose(std::move(action));
    }

    void OnNext(const T& value) override { this->ForwardNext(value); }

    void OnError(std::exception_ptr error) override {
        if (this->IsDone()) {
            return;
        }
        // Taken out of the holder before anything is forwarded. Downstream may dispose the
        // subscription while it handles the end, and would otherwise find the action still there
        // and run it a second time.
        auto action = this->Holder().TakeOnDispose();
        if constexpr (AfterEnd) {
            this->ForwardError(std::move(error));
            Run(action);
        } else {
            Run(action);
            this->ForwardError(std::move(error));
        }
    }

    void OnCompleted() override {
        if (this->IsDone()) {
            return;
        }
        auto action = this->Holder().TakeOnDispose();
        if constexpr (AfterEnd) {
            // Downstream has handled the completion by the time the action runs. In the other
            // branch the action's effects are already visible to the downstream handler.
            this->ForwardCompleted();
            Run(action);
        } else {
            Run(action);
            this->ForwardCompleted();
        }
    }

private:
    // The action may be empty, and calling an empty std::function would throw
    // std::bad_function_call.
    static void Run(const std::function<void()>& action) {
        if (action) {
            action();
        }
    }
};

}  // namespace Detail

template <typename T>
template <typename F>
Observable<T> Observable<T>::Do(F onNext) const {
    // The null pointers become empty functions, which DoSink skips, so those notifications go
    // straight through.
    return Do(Detail::MakeOnNext<T>(std::move(onNext)), nullptr, nullptr);
}

template <typename T>
Observable<T> Observable<T>::Do(std::function<void(const T&)> onNext,
                                std::function<void(std::exception_ptr)> onError,
                                std::function<void()> onCompleted) const {
    return Detail::Lift<T, Detail::DoSink<T>>(*this, std::move(onNext), std::move(onError),
                                              std::move(onCompleted));
}

template <typename T>
Observable<T> Observable<T>::DoOnError(std::function<void(std::exception_ptr)> onError) const {
    return Do(nullptr, std::move(onError), nullptr);
}

template <typename T>
Observable<T> Observable<T>::DoOnCompleted(std::function<void()> onCompleted) const {
    return Do(nullptr, nullptr, std::move(onCompleted));
}

template <typename T>
Observable<T> Observable<T>::DoOnCancelOrTerminate(std::function<void()> action) const {
    return Detail::Lift<T, Detail::EndActionSink<T, false>>(*this, std::move(action));
}

template <typename T>
Observable<T> Observable<T>::Finally(std::function<void()> action) const {
    return Detail::Lift<T, Detail::EndActionSink<T, true>>(*this, std::move(action));
}

}  // namespace Tovak::Rx
