#pragma once

#include <cstddef>
#include <memory>

#include "platform/rx/Disposable.h"

namespace Tovak::Rx {

// An owner's dispose list. Disposing it disposes every entry in the order they were added; an entry
// added after that is disposed at once. It disposes itself when destroyed, so subscriptions and timers
// on it never outlive their owner.
class CompositeDisposable {
public:
    CompositeDisposable();
    ~CompositeDisposable();
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    void Add(Disposable item);
    // Disposes the entries held now and empties the list; the composite stays open for new ones.
    void Clear();
    void Dispose();

    bool IsDisposed() const;
    std::size_t Count() const;

    // A handle sharing this composite: disposing it disposes the composite (to nest it in another).
    Disposable AsDisposable() const;

private:
    class State;
    std::shared_ptr<State> state_;
};

}  // namespace Tovak::Rx
