#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/rx/Detail/Source.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observer.h"

namespace Tovak::Rx::Detail {

// The disposable side of a sink: what its subscription holds and releases. Ownership in a chain runs
// one way: sources hold their observers, observers hold the observers downstream and their own
// SinkSubscription, and a SinkSubscription holds only what lies upstream (subscriptions, timers,
// actions), never an observer. So there is no cycle, and a chain lives as long as its source
// delivers to it or its subscription is held.
class SinkSubscription final : public IDisposable {
public:
    bool IsDone() const { return done_; }

    // The subscription upstream, known only once Subscribe has returned: when the sink has ended
    // meanwhile, it is disposed at once.
    void SetUpstream(Disposable upstream);
    // Disposes the upstream subscription and forgets it, the sink going on (to a fallback stream).
    void ReleaseUpstream();
    // Another resource released with the subscription (an inner subscription, a timer), under a key
    // from NewKey; disposed at once when the sink has ended.
    std::uint64_t NewKey() { return ++lastKey_; }
    void Hold(std::uint64_t key, Disposable resource);
    // Forgets a resource that has ended by itself, without disposing it.
    void Drop(std::uint64_t key);
    // Disposes a held resource now.
    void Release(std::uint64_t key);
    // An action for a dispose that comes before the sink has ended (DoOnCancelOrTerminate, Finally).
    void SetOnDispose(std::function<void()> action) { onDispose_ = std::move(action); }
    std::function<void()> TakeOnDispose();

    // The sink ends by itself: releases everything it holds.
    void End();
    // The subscriber leaves: the same, then the dispose action.
    void Dispose() override;

private:
    void ReleaseAll();

    bool done_ = false;
    Disposable upstream_;
    std::vector<std::pair<std::uint64_t, Disposable>> resources_;
    std::uint64_t lastKey_ = 0;
    std::function<void()> onDispose_;
};

// The base of every operator's observer side. It passes notifications downstream until it has ended
// (after its first terminal notification, or its subscription's disposal); ending releases what its
// subscription holds before the terminal is passed on.
template <typename TOut>
class Sink {
public:
    explicit Sink(Observer<TOut> downstream)
        : downstream_(std::move(downstream)), subscription_(std::make_shared<SinkSubscription>()) {}
    virtual ~Sink() = default;

    Disposable Subscription() const { return Disposable(subscription_); }
    SinkSubscription& Holder() const { return *subscription_; }
    void SetUpstream(Disposable upstream) { subscription_->SetUpstream(std::move(upstream)); }
    bool IsDone() const { return subscription_->IsDone(); }

protected:
    void ForwardNext(const TOut& value) {
        if (!IsDone()) {
            downstream_.OnNext(value);
        }
    }
    void ForwardError(std::exception_ptr error) {
        if (IsDone()) {
            return;
        }
        subscription_->End();
        downstream_.OnError(std::move(error));
    }
    void ForwardCompleted() {
        if (IsDone()) {
            return;
        }
        subscription_->End();
        downstream_.OnCompleted();
    }
    // Calls a function the user gave (a selector, a predicate); an exception from it ends the sink
    // with that error, and there is no result.
    template <typename F, typename... Args>
    auto Invoke(F& function, const Args&... args)
        -> std::optional<std::decay_t<std::invoke_result_t<F&, const Args&...>>> {
        try {
            return function(args...);
        } catch (...) {
            ForwardError(std::current_exception());
            return std::nullopt;
        }
    }

    // A last value and the completion: the sink ends first, so that nothing upstream runs on and a
    // value delivered meanwhile (re-entrantly) is not passed on.
    void ForwardLast(const TOut& value) {
        if (IsDone()) {
            return;
        }
        subscription_->End();
        downstream_.OnNext(value);
        downstream_.OnCompleted();
    }

    Observer<TOut> downstream_;
    std::shared_ptr<SinkSubscription> subscription_;
};

// A sink that observes one source of TIn and passes TOut on.
template <typename TIn, typename TOut>
class Operator : public Sink<TOut>, public IObserver<TIn> {
public:
    using Sink<TOut>::Sink;

    void OnError(std::exception_ptr error) override { this->ForwardError(std::move(error)); }
    void OnCompleted() override { this->ForwardCompleted(); }
};

// Subscribes the sink to the source and hands back the sink's subscription.
template <typename TIn, typename TSink>
Disposable RunSink(const std::shared_ptr<TSink>& sink, const auto& source) {
    sink->SetUpstream(source.Subscribe(Observer<TIn>(sink)));
    return sink->Subscription();
}

// Runs a step, and runs it again for each call that came while it ran instead of nesting it: a
// subscription that ends while it is being made does not make the next one inside itself, so long
// chains of instant streams stay flat on the stack.
class Trampoline {
public:
    template <typename F>
    void Run(F step) {
        if (running_) {
            again_ = true;
            return;
        }
        running_ = true;
        struct Leave {
            bool& running;
            ~Leave() { running = false; }
        } leave{running_};
        do {
            again_ = false;
            step();
        } while (again_);
    }

private:
    bool running_ = false;
    bool again_ = false;
};

// Passes an inner stream's notifications to its parent sink, with the inner stream's key.
template <typename U, typename Parent>
class InnerObserver final : public IObserver<U> {
public:
    InnerObserver(std::shared_ptr<Parent> parent, std::uint64_t key)
        : parent_(std::move(parent)), key_(key) {}

    void OnNext(const U& value) override {
        if (!done_) {
            parent_->InnerNext(key_, value);
        }
    }
    void OnError(std::exception_ptr error) override {
        if (!done_) {
            done_ = true;
            parent_->InnerError(key_, std::move(error));
        }
    }
    void OnCompleted() override {
        if (!done_) {
            done_ = true;
            parent_->InnerCompleted(key_);
        }
    }

    bool IsDone() const { return done_; }

private:
    std::shared_ptr<Parent> parent_;
    std::uint64_t key_;
    bool done_ = false;
};

// Subscribes the parent sink to an inner stream whose notifications come with `key`, and holds the
// subscription on the parent's SinkSubscription until the inner stream ends (which may happen while
// it is being subscribed).
template <typename U, typename Parent>
void SubscribeInner(const std::shared_ptr<Parent>& parent, SinkSubscription& holder, std::uint64_t key,
                    const auto& source) {
    auto observer = std::make_shared<InnerObserver<U, Parent>>(parent, key);
    Disposable subscription = source.Subscribe(Observer<U>(observer));
    if (observer->IsDone()) {
        subscription.Dispose();
    } else {
        holder.Hold(key, std::move(subscription));
    }
}

}  // namespace Tovak::Rx::Detail
