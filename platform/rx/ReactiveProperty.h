#pragma once

#include <concepts>
#include <cstdint>
#include <memory>

#include "platform/core/FreshCopy.h"
#include "platform/rx/Detail/ObserverList.h"
#include "platform/rx/Observable.h"

namespace Tovak::Rx {

namespace Detail {

template <typename T>
class PropertyState final : public ISource<T>, public IDisposable {
public:
    explicit PropertyState(T initial) : value(std::move(initial)) {}

    // The subscriber is added first and then given the current value, so a change it makes meanwhile
    // reaches it too.
    Disposable Subscribe(const Observer<T>& observer) const override {
        if (disposed) {
            observer.OnCompleted();
            return Disposable();
        }
        Disposable subscription = list->Add(observer);
        observer.OnNext(value);
        return subscription;
    }

    void Set(T next, bool force) {
        if constexpr (std::equality_comparable<T>) {
            if (!force && value == next) {
                return;
            }
        }
        value = std::move(next);
        if (disposed) {
            return;
        }
        // A subscriber that sets a newer value during this delivery delivers that one to everybody;
        // the rest of this one is then dropped, so nobody ends on a stale value.
        const std::uint64_t version = ++version_;
        list->OnNextWhile(value, [this, version] { return version_ == version; });
    }

    void Dispose() override {
        if (disposed) {
            return;
        }
        disposed = true;
        list->OnCompleted();
    }

    T value;
    std::shared_ptr<ObserverList<T>> list = std::make_shared<ObserverList<T>>();
    bool disposed = false;

private:
    std::uint64_t version_ = 0;
};

}  // namespace Detail

template <typename T>
class ReadOnlyReactiveProperty;

// A value whose changes are a stream: a subscriber gets the current value at once, then every change.
// Setting an equal value (for types with ==) notifies nobody; SetValueAndForceNotify always notifies.
// Dispose completes the subscribers; the value can still be read and set afterwards, silently. A
// handle: copies share one property, except inside a Core::FreshCopyScope (a component's copy), where a
// copy is a new property with the same value.
template <typename T>
class ReactiveProperty : public Observable<T> {
public:
    ReactiveProperty() requires std::default_initializable<T> : ReactiveProperty(T()) {}
    explicit ReactiveProperty(T initial)
        : ReactiveProperty(std::make_shared<Detail::PropertyState<T>>(std::move(initial))) {}
    ReactiveProperty(const ReactiveProperty& other)
        : ReactiveProperty(Core::SharedOrFresh(
              other.state_, [&other] { return std::make_shared<Detail::PropertyState<T>>(other.Value()); })) {
    }
    ReactiveProperty(ReactiveProperty&&) noexcept = default;
    ReactiveProperty& operator=(const ReactiveProperty&) = default;
    ReactiveProperty& operator=(ReactiveProperty&&) noexcept = default;
    ~ReactiveProperty() = default;

    const T& Value() const { return state_->value; }
    void SetValue(T value) { state_->Set(std::move(value), false); }
    void SetValueAndForceNotify(T value) { state_->Set(std::move(value), true); }

    bool HasObservers() const { return !state_->list->Empty(); }
    void Dispose() { state_->Dispose(); }
    bool IsDisposed() const { return state_->disposed; }
    // A handle that disposes the property (for a dispose list); it does not keep the property alive.
    Disposable AsDisposable() const {
        return Disposable::Create([state = std::weak_ptr<Detail::PropertyState<T>>(state_)] {
            if (auto alive = state.lock()) {
                alive->Dispose();
            }
        });
    }

    ReadOnlyReactiveProperty<T> AsReadOnly() const;

private:
    friend class ReadOnlyReactiveProperty<T>;
    explicit ReactiveProperty(std::shared_ptr<Detail::PropertyState<T>> state)
        : Observable<T>(state), state_(std::move(state)) {}

    std::shared_ptr<Detail::PropertyState<T>> state_;
};

// The reading side of a ReactiveProperty, shared with it: subscribers get its current value and its
// changes, and nothing can set it.
template <typename T>
class ReadOnlyReactiveProperty : public Observable<T> {
public:
    ReadOnlyReactiveProperty(const ReactiveProperty<T>& property)  // NOLINT: a view of the property
        : Observable<T>(property.state_), state_(property.state_) {}

    const T& Value() const { return state_->value; }
    bool HasObservers() const { return !state_->list->Empty(); }

private:
    std::shared_ptr<const Detail::PropertyState<T>> state_;
};

template <typename T>
ReadOnlyReactiveProperty<T> ReactiveProperty<T>::AsReadOnly() const {
    return ReadOnlyReactiveProperty<T>(*this);
}

}  // namespace Tovak::Rx
