#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/ObjectDisposedException.h"
#include "platform/rx/Observable.h"

namespace Tovak::Framework {

// An event whose handlers each return a stream of work; what others see of an AsyncEvent.
template <typename... Args>
class IAsyncEvent {
public:
    using Handler = std::function<Rx::Observable<Rx::Unit>(const Args&...)>;

    virtual ~IAsyncEvent() = default;
    // Adds the handler (the same one may be added more than once); disposing the result removes it.
    // Throws ObjectDisposedException ("AsyncMessage") once the event is disposed.
    [[nodiscard]] virtual Rx::Disposable Subscribe(Handler handler) = 0;
};

// Raised by its owner with PublishAsync, which calls every handler at once, in order, and returns one
// stream that gives a Unit and completes when every handler's stream has completed, and fails at the
// first error. The handlers' streams are subscribed when that stream is. A raise uses the handler list of
// the moment it starts: handlers added or removed meanwhile (even by a handler) change later raises only.
// Disposing the event makes Subscribe and PublishAsync throw; subscriptions may still be disposed.
//
//   Framework::AsyncEvent<> doOnLogInSuccess;
//   doOnLogInSuccess.PublishAsync().ContinueWith([](auto) { return EnterLobby(); });
template <typename... Args>
class AsyncEvent final : public IAsyncEvent<Args...> {
public:
    using Handler = typename IAsyncEvent<Args...>::Handler;

    AsyncEvent() : state_(std::make_shared<State>()) {}
    ~AsyncEvent() override = default;
    AsyncEvent(const AsyncEvent&) = delete;
    AsyncEvent& operator=(const AsyncEvent&) = delete;

    [[nodiscard]] Rx::Disposable Subscribe(Handler handler) override {
        ThrowIfDisposed();
        const std::uint64_t id = ++state_->lastId;
        auto next = std::make_shared<List>(*state_->handlers);
        next->push_back({id, std::make_shared<Handler>(std::move(handler))});
        state_->handlers = std::move(next);
        return Rx::Disposable::Create([weak = std::weak_ptr<State>(state_), id] {
            if (auto state = weak.lock()) {
                state->Remove(id);
            }
        });
    }

    // A handler that throws ends the raise with its error, and the handlers after it are not called.
    Rx::Observable<Rx::Unit> PublishAsync(const Args&... args) {
        ThrowIfDisposed();
        const std::shared_ptr<const List> handlers = state_->handlers;
        std::vector<Rx::Observable<Rx::Unit>> work;
        work.reserve(handlers->size());
        for (const Entry& entry : *handlers) {
            work.push_back((*entry.handler)(args...));
        }
        return Rx::Observable<>::WhenAll(std::move(work));
    }

    void Dispose() { state_->disposed = true; }
    bool IsDisposed() const { return state_->disposed; }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    using List = std::vector<Entry>;
    struct State {
        std::shared_ptr<const List> handlers = std::make_shared<const List>();
        std::uint64_t lastId = 0;
        bool disposed = false;

        void Remove(std::uint64_t id) {
            auto next = std::make_shared<List>();
            for (const Entry& entry : *handlers) {
                if (entry.id != id) {
                    next->push_back(entry);
                }
            }
            handlers = std::move(next);
        }
    };

    void ThrowIfDisposed() const {
        if (state_->disposed) {
            throw ObjectDisposedException("AsyncMessage");
        }
    }

    std::shared_ptr<State> state_;
};

}  // namespace Tovak::Framework
