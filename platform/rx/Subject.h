#pragma once

#include <memory>

#include "platform/core/FreshCopy.h"
#include "platform/rx/Detail/ObserverList.h"
#include "platform/rx/Observable.h"

namespace Tovak::Rx {

// A hot stream that is also an observer: what it is told, it tells its current subscribers, in the
// order they subscribed, at once (see ObserverList for subscribers that come and go meanwhile). After
// an error or completion it tells a new subscriber that end at once. A handle: copies share one
// subject, except inside a Core::FreshCopyScope (a component's copy), where a copy is a new subject.
// Main thread only; a value from another thread goes through ObserveOnMainThread.
template <typename T>
class Subject : public Observable<T> {
    class State;

public:
    Subject() : Subject(std::make_shared<State>()) {}
    Subject(const Subject& other)
        : Subject(Core::SharedOrFresh(other.state_, [] { return std::make_shared<State>(); })) {}
    Subject(Subject&&) noexcept = default;
    Subject& operator=(const Subject&) = default;
    Subject& operator=(Subject&&) noexcept = default;
    ~Subject() = default;

    void OnNext(const T& value) const { state_->OnNext(value); }
    void OnError(std::exception_ptr error) const { state_->OnError(std::move(error)); }
    void OnCompleted() const { state_->OnCompleted(); }
    void EmitAndComplete(const T& value) const {
        OnNext(value);
        OnCompleted();
    }

    bool HasObservers() const { return !state_->list->Empty(); }
    bool IsStopped() const { return state_->stopped; }

    Observer<T> AsObserver() const { return Observer<T>(state_); }
    operator Observer<T>() const { return AsObserver(); }  // NOLINT: a subject is an observer

private:
    class State final : public Detail::ISource<T>, public IObserver<T> {
    public:
        Disposable Subscribe(const Observer<T>& observer) const override {
            if (stopped) {
                if (error) {
                    observer.OnError(error);
                } else {
                    observer.OnCompleted();
                }
                return Disposable();
            }
            return list->Add(observer);
        }

        void OnNext(const T& value) override {
            if (!stopped) {
                list->OnNext(value);
            }
        }
        void OnError(std::exception_ptr failure) override {
            if (stopped) {
                return;
            }
            stopped = true;
            error = failure;
            list->OnError(failure);
        }
        void OnCompleted() override {
            if (stopped) {
                return;
            }
            stopped = true;
            list->OnCompleted();
        }

        std::shared_ptr<Detail::ObserverList<T>> list = std::make_shared<Detail::ObserverList<T>>();
        bool stopped = false;
        std::exception_ptr error;
    };

    explicit Subject(std::shared_ptr<State> state) : Observable<T>(state), state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

}  // namespace Tovak::Rx
