#pragma once

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/MainThread.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observer.h"

namespace Tovak::Rx::Detail {

// The observers of a hot source, in subscription order. A delivery walks a snapshot of the list, so
// observers may subscribe, unsubscribe (themselves or others) or deliver again meanwhile: one added
// during a delivery first hears the next one, one removed is not called again, even by the delivery
// in progress. An observer that throws does not keep the value from the others: every observer is
// called, then the first exception goes on to the caller.
template <typename T>
class ObserverList : public std::enable_shared_from_this<ObserverList<T>> {
public:
    struct Entry {
        Observer<T> observer;
        bool removed = false;
    };
    using EntryPtr = std::shared_ptr<Entry>;
    using Snapshot = std::shared_ptr<const std::vector<EntryPtr>>;

    // The subscription refers to the list and the entry weakly: it never keeps the observer.
    Disposable Add(Observer<T> observer, EntryPtr* added = nullptr) {
        auto entry = std::make_shared<Entry>();
        entry->observer = std::move(observer);
        auto next = entries_ ? std::make_shared<std::vector<EntryPtr>>(*entries_)
                             : std::make_shared<std::vector<EntryPtr>>();
        next->push_back(entry);
        entries_ = std::move(next);
        if (added != nullptr) {
            *added = entry;
        }
        return Disposable(std::make_shared<Subscription>(this->weak_from_this(), entry));
    }

    bool Empty() const { return !entries_ || entries_->empty(); }
    std::size_t Count() const { return entries_ ? entries_->size() : 0; }

    // Deliveries are main-thread only (subjects, reactive properties and collections deliver here): from
    // another thread they throw Core::WrongThreadException.
    void OnNext(const T& value) const {
        Core::CheckMainThread("A subject's delivery");
        ForEach(entries_, [&value](const Observer<T>& observer) { observer.OnNext(value); });
    }
    // Delivers to every observer while `current()` holds; used to drop a value that a newer one has
    // overtaken during the delivery.
    template <typename F>
    void OnNextWhile(const T& value, F current) const {
        Core::CheckMainThread("A subject's delivery");
        ForEach(
            entries_, [&value](const Observer<T>& observer) { observer.OnNext(value); }, current);
    }
    // The terminal notifications empty the list first.
    void OnError(const std::exception_ptr& error) {
        Core::CheckMainThread("A subject's delivery");
        ForEach(TakeAll(), [&error](const Observer<T>& observer) { observer.OnError(error); });
    }
    void OnCompleted() {
        Core::CheckMainThread("A subject's delivery");
        ForEach(TakeAll(), [](const Observer<T>& observer) { observer.OnCompleted(); });
    }
    void Clear() { TakeAll(); }

private:
    class Subscription final : public IDisposable {
    public:
        Subscription(std::weak_ptr<ObserverList> list, std::weak_ptr<Entry> entry)
            : list_(std::move(list)), entry_(std::move(entry)) {}

        void Dispose() override {
            EntryPtr entry = entry_.lock();
            entry_.reset();
            if (!entry || entry->removed) {
                return;
            }
            entry->removed = true;
            if (auto list = list_.lock()) {
                list->Remove(entry);
            }
        }

    private:
        std::weak_ptr<ObserverList> list_;
        std::weak_ptr<Entry> entry_;
    };

    void Remove(const EntryPtr& entry) {
        if (!entries_) {
            return;
        }
        auto next = std::make_shared<std::vector<EntryPtr>>();
        next->reserve(entries_->size());
        for (const auto& item : *entries_) {
            if (item != entry) {
                next->push_back(item);
            }
        }
        entries_ = std::move(next);
    }

    Snapshot TakeAll() {
        Snapshot all = std::move(entries_);
        entries_ = nullptr;
        return all;
    }

    // Takes the snapshot by value: a delivery may replace the list it came from.
    template <typename Call, typename Current = bool (*)()>
    static void ForEach(
        Snapshot snapshot, Call call, Current current = [] { return true; }) {
        if (!snapshot) {
            return;
        }
        std::exception_ptr first;
        for (const auto& entry : *snapshot) {
            if (entry->removed) {
                continue;
            }
            if (!current()) {
                break;
            }
            try {
                call(entry->observer);
            } catch (...) {
                if (!first) {
                    first = std::current_exception();
                }
            }
        }
        if (first) {
            std::rethrow_exception(first);
        }
    }

    Snapshot entries_;
};

}  // namespace Tovak::Rx::Detail
