/*
 * Makes streams from functions, fixed results and events. The work sits in a closure that runs
 * anew inside each Subscribe, so Return or Throw has sent everything before the caller gets its
 * Disposable. Create and Defer turn an exception from the given function into the stream's error.
 * FromEventWith adds one handler to the event per subscription and, when an owner is given, ties
 * the stream's end to the owner's death.
 */
#pragma once

// Create, Defer, Return, Empty, Never, Throw and FromEvent.

#include "platform/core/Liveness.h"
#include "platform/rx/Detail/OwnerCheck.h"
#include "platform/rx/Observable.h"

namespace Tovak::Rx {

template <typename T, typename F>
Observable<T> Observable<void>::Create(F subscribe) {
    return Detail::MakeObservable<T>([subscribe = std::move(subscribe)](const Observer<T>& observer) {
        auto created = std::make_shared<Detail::CreateObserver<T>>(observer);
        Observer<T> handle(created);
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<const F&, Observer<T>>>) {
                subscribe(handle);
            } else {
                // The observer may have completed before the function returns, so the resource can
                // arrive after the stream has ended.
                created->SetResource(subscribe(handle));
            }
        } catch (...) {
            // An exception from the function is the stream's error; one that comes back from an
            // observer that has ended (an error rethrown downstream) belongs to the caller.
            if (created->IsDone()) {
                throw;
            }
            created->OnError(std::current_exception());
        }
        return created->Subscription();
    });
}

template <typename F>
Observable<Detail::StreamResult<F>> Observable<void>::Defer(F factory) {
    using U = Detail::StreamResult<F>;
    return Detail::MakeObservable<U>([factory = std::move(factory)](const Observer<U>& observer) {
        Observable<U> source;
        try {
            source = factory();
        } catch (...) {
            observer.OnError(std::current_exception());
            return Disposable();
        }
        // Outside the try, so only a failure of the factory becomes the stream's error; an
        // exception thrown while subscribing passes to the caller.
        return source.Subscribe(observer);
    });
}

template <typename T>
Observable<std::decay_t<T>> Observable<void>::Return(T&& value) {
    using U = std::decay_t<T>;
    return Detail::MakeObservable<U>([value = U(std::forward<T>(value))](const Observer<U>& observer) {
        observer.OnNext(value);
        observer.OnCompleted();
        return Disposable();
    });
}

inline Observable<Unit> Observable<void>::ReturnUnit() {
    return Return(Unit{});
}

template <typename T>
Observable<T> Observable<void>::Empty() {
    return Detail::MakeObservable<T>([](const Observer<T>& observer) {
        observer.OnCompleted();
        return Disposable();
    });
}

template <typename T>
Observable<T> Observable<void>::Never() {
    return Observable<T>();
}

template <typename T>
Observable<T> Observable<void>::Throw(std::exception_ptr error) {
    return Detail::MakeObservable<T>([error = std::move(error)](const Observer<T>& observer) {
        observer.OnError(error);
        return Disposable();
    });
}

// The constraint leaves std::exception_ptr to the overload above, so it is passed on as it is and
// not wrapped in another one.
template <typename T, typename E>
requires(!std::is_same_v<std::decay_t<E>, std::exception_ptr>)
    Observable<T> Observable<void>::Throw(E error) {
    return Throw<T>(std::make_exception_ptr(std::move(error)));
}

namespace Detail {

// Turns an event's arguments into one stream value: none gives Unit, one is passed as it is, and
// two such as (1, 2) are built into V(1, 2).
template <typename V, typename... Args>
struct EventForwarder {
    Observer<V> observer;
    void operator()(Args... args) const {
        if constexpr (sizeof...(Args) == 0) {
            observer.OnNext(Unit{});
        } else if constexpr (sizeof...(Args) == 1) {
            observer.OnNext(args...);
        } else {
            observer.OnNext(V(args...));
        }
    }
};

// Completes an event's stream when the event's owner dies, unless the subscription ended first.
template <typename V>
class OwnerEnd final : public IDisposable {
public:
    explicit OwnerEnd(Observer<V> observer) : observer_(std::move(observer)) {}
    void Dispose() override {
        if (!std::exchange(done_, true)) {
            // Moved to a local because OnCompleted may dispose the subscription and so call
            // Disarm, which clears observer_ while the observer is still running.
            Observer<V> observer = std::move(observer_);
            observer.OnCompleted();
        }
    }
    // Drops the observer too, so the owner's token, which was given this object, does not keep it
    // alive until the owner dies.
    void Disarm() {
        done_ = true;
        observer_ = Observer<V>();
    }

private:
    Observer<V> observer_;
    bool done_ = false;
};

template <typename V, typename EventType, typename... Args>
Observable<V> FromEventWith(EventType& event, OwnerCheck owner) {
    // A plain pointer, which does not keep the event alive; owner.Alive() is asked before each
    // use.
    EventType* source = &event;
    return MakeObservable<V>([source, owner = std::move(owner)](const Observer<V>& observer) {
        if (!owner.Alive()) {
            // The owner is gone, and its event with it: the stream has ended.
            observer.OnCompleted();
            return Disposable();
        }
        const auto id = source->Add(EventForwarder<V, Args...>{observer});
        std::shared_ptr<OwnerEnd<V>> end;
        if (owner.bound) {
            // The owner's death completes the stream: the event raises no more.
            end = std::make_shared<OwnerEnd<V>>(observer);
            owner.token.DisposeOnDeath(end);
        }
        // Disarming keeps the owner's later death from completing a stream its subscriber has
        // left. Once the owner is dead its event is gone too, so Remove must not be called through
        // the pointer.
        return Disposable::Create([source, owner, id, end] {
            if (end != nullptr) {
                end->Disarm();
            }
            if (owner.Alive()) {
                source->Remove(id);
            }
        });
    });
}

}  // namespace Detail

// With no owner nothing here completes the stream, and the event must outlive its subscriptions.
template <typename... Args>
Observable<typename Detail::EventValue<Args...>::type> Observable<void>::FromEvent(
    Core::Event<Args...>& event) {
    using V = typename Detail::EventValue<Args...>::type;
    return Detail::FromEventWith<V, Core::Event<Args...>, Args...>(event, Detail::OwnerCheck{});
}

template <typename... Args>
Observable<typename Detail::EventValue<Args...>::type> Observable<void>::FromEvent(
    Core::Event<Args...>& event, Core::LivenessToken eventOwner) {
    using V = typename Detail::EventValue<Args...>::type;
    return Detail::FromEventWith<V, Core::Event<Args...>, Args...>(
        event, Detail::OwnerCheck{true, std::move(eventOwner)});
}

}  // namespace Tovak::Rx
