#pragma once

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/rx/Disposable.h"
#include "platform/rx/Observer.h"

namespace Tovak::Rx::Detail {

// The end of a chain made by Subscribe with functions. Once stopped it calls nothing more and releases
// the functions (after the one running returns). Without an error function, an error is rethrown to
// whoever delivered it. It holds its upstream subscription and is itself the subscription handed back,
// which is safe because no subscription holds an observer.
template <typename T>
class LambdaObserver final : public IObserver<T>, public IDisposable {
public:
    LambdaObserver(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError,
                   std::function<void()> onCompleted)
        : onNext_(std::move(onNext)), onError_(std::move(onError)), onCompleted_(std::move(onCompleted)) {}

    void OnNext(const T& value) override {
        if (stopped_ || !onNext_) {
            return;
        }
        ++depth_;
        struct Leave {
            LambdaObserver* self;
            ~Leave() {
                if (--self->depth_ == 0 && self->stopped_) {
                    self->ReleaseFunctions();
                }
            }
        } leave{this};
        onNext_(value);
    }

    void OnError(std::exception_ptr error) override {
        if (stopped_) {
            return;
        }
        auto handler = std::move(onError_);
        onError_ = nullptr;
        Stop();
        if (handler) {
            handler(std::move(error));
        } else {
            std::rethrow_exception(error);
        }
    }

    void OnCompleted() override {
        if (stopped_) {
            return;
        }
        auto handler = std::move(onCompleted_);
        onCompleted_ = nullptr;
        Stop();
        if (handler) {
            handler();
        }
    }

    void Dispose() override {
        if (!stopped_) {
            Stop();
        }
    }

    void SetUpstream(Disposable upstream) {
        if (stopped_) {
            upstream.Dispose();
            return;
        }
        upstream_ = std::move(upstream);
    }

private:
    void Stop() {
        stopped_ = true;
        Disposable upstream = std::move(upstream_);
        upstream_ = Disposable();
        upstream.Dispose();
        if (depth_ == 0) {
            ReleaseFunctions();
        }
    }

    void ReleaseFunctions() {
        onNext_ = nullptr;
        onError_ = nullptr;
        onCompleted_ = nullptr;
    }

    std::function<void(const T&)> onNext_;
    std::function<void(std::exception_ptr)> onError_;
    std::function<void()> onCompleted_;
    Disposable upstream_;
    bool stopped_ = false;
    int depth_ = 0;
};

// Turns the function a caller gives for values into the form the observers hold: a function of the
// value, or, for any stream, a function of nothing.
template <typename T, typename F>
std::function<void(const T&)> MakeOnNext(F&& onNext) {
    if constexpr (std::is_invocable_v<std::decay_t<F>&, const T&>) {
        return std::function<void(const T&)>(std::forward<F>(onNext));
    } else {
        static_assert(std::is_invocable_v<std::decay_t<F>&>, "onNext takes the value or nothing");
        return [f = std::forward<F>(onNext)](const T&) mutable { f(); };
    }
}

}  // namespace Tovak::Rx::Detail
