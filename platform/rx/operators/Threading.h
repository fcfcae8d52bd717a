/*
 * Carries notifications from whatever thread the source uses over to the main thread. They enter
 * through Put, which either delivers at once or queues them and posts a Drain; both ways lead to
 * Deliver, the only place that calls downstream. The mutex guards queue_ and posted_, and the
 * atomic flag lets other threads see a dispose without taking it. The subscriber holds the
 * Subscription, not the hop, and must subscribe and dispose on the main thread, where upstream is
 * used.
 */
#pragma once

// ObserveOnMainThread.

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>

#include "platform/core/FrameLoop.h"
#include "platform/core/MainThread.h"
#include "platform/rx/Observable.h"

namespace Tovak::Rx {

namespace Detail {

// Takes notifications on any thread and delivers them on the main thread in the order they came.
// Only the queue and the disposed flag are touched off the main thread.
template <typename T>
class MainThreadHop final : public IObserver<T>, public std::enable_shared_from_this<MainThreadHop<T>> {
public:
    class Subscription final : public IDisposable {
    public:
        void Dispose() override {
            // The exchange lets only the first call through, so a repeated or nested Dispose does
            // nothing.
            if (disposed.exchange(true)) {
                return;
            }
            // The member is emptied before the release, so code that runs during the disposal
            // finds no upstream left, and the local keeps the handle alive until the call is over.
            Disposable released = std::move(upstream);
            upstream = Disposable();
            released.Dispose();
        }
        void SetUpstream(Disposable subscription) {
            // A source that ends during its own Subscribe call disposes this object through
            // Deliver before the upstream is known. The handle that arrives late is then disposed
            // at once instead of being kept.
            if (disposed.load()) {
                subscription.Dispose();
            } else {
                upstream = std::move(subscription);
            }
        }

        std::atomic<bool> disposed{false};
        Disposable upstream;  // main thread only
    };

    explicit MainThreadHop(Observer<T> downstream)
        : downstream_(std::move(downstream)), subscription_(std::make_shared<Subscription>()) {}

    void OnNext(const T& value) override { Put(Kind::Next, value, nullptr); }
    void OnError(std::exception_ptr error) override { Put(Kind::Error, std::nullopt, std::move(error)); }
    void OnCompleted() override { Put(Kind::Completed, std::nullopt, nullptr); }

    const std::shared_ptr<Subscription>& GetSubscription() const { return subscription_; }

private:
    enum class Kind { Next, Error, Completed };
    struct Notification {
        Kind kind;
        // Set only for Next, the one kind for which Deliver reads it.
        std::optional<T> value;
        std::exception_ptr error;
    };

    void Put(Kind kind, std::optional<T> value, std::exception_ptr error) {
        if (subscription_->disposed.load()) {
            return;
        }
        if (Core::IsMainThread()) {
            std::unique_lock lock(mutex_);
            // Direct delivery is allowed only with nothing waiting. If another thread has queued 1
            // and the main thread then emits 2, the 2 must join the queue or it would overtake the
            // 1.
            if (queue_.empty()) {
                // Downstream may emit into this hop again during the call, and locking a
                // std::mutex twice on one thread is undefined behaviour.
                lock.unlock();
                Deliver(Notification{kind, std::move(value), std::move(error)});
                return;
            }
        }
        std::lock_guard lock(mutex_);
        queue_.push_back(Notification{kind, std::move(value), std::move(error)});
        // True from the post until Drain finds the queue empty, so a hundred values queued in
        // between need just one posted call.
        if (!posted_) {
            posted_ = true;
            Core::PostToMainThread([self = this->shared_from_this()] { self->Drain(); });
        }
    }

    void Drain() {
        while (true) {
            std::optional<Notification> next;
            {
                // The lock covers taking out one item, not its delivery, so producers are not held
                // up by downstream code.
                std::lock_guard lock(mutex_);
                if (queue_.empty()) {
                    // Cleared under the same lock as the empty check. A Put that comes next sees
                    // false and posts a new Drain; with a gap between the two steps an item could
                    // stay in the queue with nobody to fetch it.
                    posted_ = false;
                    return;
                }
                next.emplace(std::move(queue_.front()));
                queue_.pop_front();
            }
            Deliver(std::move(*next));
        }
    }

    // Main thread only.
    void Deliver(Notification notification) {
        // Checked for each item, so when downstream disposes in the middle of a drain, the rest of
        // the queue is taken out without being delivered.
        if (ended_ || subscription_->disposed.load()) {
            return;
        }
        switch (notification.kind) {
            case Kind::Next:
                downstream_.OnNext(*notification.value);
                break;
            case Kind::Error:
                // Both marks are set before downstream hears of the end, so whatever its handler
                // sets off already finds the stream closed.
                ended_ = true;
                subscription_->Dispose();
                downstream_.OnError(std::move(notification.error));
                break;
            case Kind::Completed:
                ended_ = true;
                subscription_->Dispose();
                downstream_.OnCompleted();
                break;
        }
    }

    Observer<T> downstream_;  // main thread only
    std::shared_ptr<Subscription> subscription_;
    bool ended_ = false;  // main thread only
    std::mutex mutex_;
    std::deque<Notification> queue_;
    bool posted_ = false;
};

}  // namespace Detail

template <typename T>
Observable<T> Observable<T>::ObserveOnMainThread() const {
    return Detail::MakeObservable<T>([source = *this](const Observer<T>& observer) {
        auto hop = std::make_shared<Detail::MainThreadHop<T>>(observer);
        hop->GetSubscription()->SetUpstream(source.Subscribe(Observer<T>(hop)));
        return Disposable(hop->GetSubscription());
    });
}

}  // namespace Tovak::Rx
