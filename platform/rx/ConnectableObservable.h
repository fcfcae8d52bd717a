#pragma once

#include <cstdint>
#include <memory>

#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace Tovak::Rx {

namespace Detail {

// The bookkeeping of a published source's connection; it holds no observer, so subscriptions may
// hold it.
struct Connection {
    bool connected = false;
    std::uint64_t generation = 0;
    int subscribers = 0;  // RefCount's
    Disposable subscription;

    void Disconnect(std::uint64_t which) {
        if (!connected || generation != which) {
            return;
        }
        connected = false;
        Disposable current = std::move(subscription);
        subscription = Disposable();
        current.Dispose();
    }
};

template <typename T>
struct PublishState {
    explicit PublishState(Observable<T> from) : source(std::move(from)) {}

    Observable<T> source;
    Subject<T> subject;  // replaced by a fresh one when a connection's source ends
    std::shared_ptr<Connection> connection = std::make_shared<Connection>();
};

// Passes a connection's notifications to the subject it was made with; when the source ends, resets
// the connection and the subject first, so that the next connection starts afresh.
template <typename T>
class ConnectionObserver final : public IObserver<T> {
public:
    ConnectionObserver(Subject<T> subject, std::weak_ptr<PublishState<T>> state, std::uint64_t generation)
        : subject_(std::move(subject)), state_(std::move(state)), generation_(generation) {}

    void OnNext(const T& value) override { subject_.OnNext(value); }
    void OnError(std::exception_ptr error) override {
        Reset();
        subject_.OnError(std::move(error));
    }
    void OnCompleted() override {
        Reset();
        subject_.OnCompleted();
    }

private:
    void Reset() {
        auto state = state_.lock();
        if (!state || state->connection->generation != generation_ || !state->connection->connected) {
            return;
        }
        state->connection->connected = false;
        state->connection->subscription = Disposable();
        state->subject = Subject<T>();
    }

    Subject<T> subject_;
    std::weak_ptr<PublishState<T>> state_;
    std::uint64_t generation_;
};

template <typename T>
Disposable Connect(const std::shared_ptr<PublishState<T>>& state) {
    auto connection = state->connection;
    if (!connection->connected) {
        connection->connected = true;
        const std::uint64_t generation = ++connection->generation;
        auto observer = std::make_shared<ConnectionObserver<T>>(state->subject, state, generation);
        Disposable subscription = state->source.Subscribe(Observer<T>(observer));
        if (connection->connected && connection->generation == generation) {
            connection->subscription = std::move(subscription);
        } else {
            subscription.Dispose();  // the source ended while it was subscribed
        }
    }
    return Disposable::Create(
        [connection, generation = connection->generation] { connection->Disconnect(generation); });
}

// A RefCount subscriber's share of the connection: counted once, whether it leaves or its stream ends.
class RefCountSubscription final : public IDisposable {
public:
    explicit RefCountSubscription(std::shared_ptr<Connection> connection)
        : connection_(std::move(connection)) {
        ++connection_->subscribers;
    }

    void SetInner(Disposable inner) {
        if (released_) {
            inner.Dispose();
        } else {
            inner_ = std::move(inner);
        }
    }

    // The stream ended: leave the count; the last one out stops the source.
    void Release() {
        if (released_) {
            return;
        }
        released_ = true;
        inner_ = Disposable();
        if (--connection_->subscribers == 0) {
            connection_->Disconnect(connection_->generation);
        }
    }

    void Dispose() override {
        if (released_) {
            return;
        }
        Disposable inner = std::move(inner_);
        Release();
        inner.Dispose();
    }

private:
    std::shared_ptr<Connection> connection_;
    Disposable inner_;
    bool released_ = false;
};

template <typename T>
class RefCountObserver final : public IObserver<T> {
public:
    RefCountObserver(Observer<T> downstream, std::shared_ptr<RefCountSubscription> share)
        : downstream_(std::move(downstream)), share_(std::move(share)) {}

    void OnNext(const T& value) override { downstream_.OnNext(value); }
    // The count goes down before the end is passed on, so a subscriber that resubscribes from its end
    // handler starts a new connection.
    void OnError(std::exception_ptr error) override {
        share_->Release();
        downstream_.OnError(std::move(error));
    }
    void OnCompleted() override {
        share_->Release();
        downstream_.OnCompleted();
    }

private:
    Observer<T> downstream_;
    std::shared_ptr<RefCountSubscription> share_;
};

}  // namespace Detail

// A published stream: one subscription to the source, made by Connect, shared by every subscriber.
// When the source ends, its subscribers get the end, and the next Connect starts the source again for
// the subscribers that came after.
template <typename T>
class ConnectableObservable : public Observable<T> {
public:
    explicit ConnectableObservable(Observable<T> source)
        : ConnectableObservable(std::make_shared<Detail::PublishState<T>>(std::move(source))) {}

    // Subscribes to the source, unless connected already; the handle disconnects.
    Disposable Connect() const { return Detail::Connect(state_); }

    // Connects at the first subscriber and disconnects when the last one leaves or ends.
    Observable<T> RefCount() const {
        return Detail::MakeObservable<T>([state = state_](const Observer<T>& observer) {
            auto share = std::make_shared<Detail::RefCountSubscription>(state->connection);
            auto counted = std::make_shared<Detail::RefCountObserver<T>>(observer, share);
            share->SetInner(state->subject.Subscribe(Observer<T>(counted)));
            if (!state->connection->connected) {
                // The shared state keeps the connection; the last subscriber to leave ends it.
                (void)Detail::Connect(state);
            }
            return Disposable(share);
        });
    }

private:
    explicit ConnectableObservable(std::shared_ptr<Detail::PublishState<T>> state)
        : Observable<T>(Detail::MakeObservable<T>(
              [state](const Observer<T>& observer) { return state->subject.Subscribe(observer); })),
          state_(std::move(state)) {}

    std::shared_ptr<Detail::PublishState<T>> state_;
};

}  // namespace Tovak::Rx
