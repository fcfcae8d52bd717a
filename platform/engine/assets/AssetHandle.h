#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/engine/assets/AsyncOperation.h"
#include "platform/engine/assets/Detail/AssetLease.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Tovak::Engine {

// One reference to an operation of the asset system (AssetSystem): a load, a download, the initialisation.
// Copies share the reference; Release gives it back (once, from any copy), after which the handle is no
// longer valid and nothing of it is called back. Dropping every copy without releasing keeps the
// reference (and a loaded asset) for as long as the asset system lives. A default handle is not valid.
// Main thread only.
//
// Waiting, in three forms; each completes at once, in the call, when the operation has ended already:
//   handle.Completed([](const OperationHandle& done) { ... });     // callback
//   co_await handle.Task();                                         // awaitable; rethrows a failure
//   handle.ToObservable().Subscribe(...);                           // stream of one value, or the error
// A released (or default) handle's task ends cancelled, and its callbacks and streams never run.
class OperationHandle {
public:
    OperationHandle() = default;
    explicit OperationHandle(std::shared_ptr<Detail::AssetLease> lease) : lease_(std::move(lease)) {}

    // Made by a load and not released.
    bool IsValid() const { return Operation() != nullptr; }
    bool IsDone() const { return IsValid() && Operation()->IsDone(); }
    AsyncOperationStatus Status() const {
        return IsValid() ? Operation()->Status() : AsyncOperationStatus::None;
    }
    // From 0 to 1.
    float PercentComplete() const { return IsValid() ? Operation()->Progress() : 0.0f; }
    std::exception_ptr OperationException() const { return IsValid() ? Operation()->Exception() : nullptr; }
    std::string DebugName() const { return lease_ != nullptr ? lease_->DebugName() : "an invalid handle"; }
    // The references held on the operation (every load of the same address and type shares it).
    int ReferenceCount() const { return IsValid() ? Operation()->referenceCount : 0; }

    void Completed(std::function<void(const OperationHandle&)> callback) const {
        CompletedAs<OperationHandle>(std::move(callback));
    }
    Tasks::Task<void> Task() const {
        return TaskOf<void>([](Detail::AssetOperation&) {});
    }
    Rx::Observable<Rx::Unit> ToObservable() const {
        return StreamOf<Rx::Unit>([](Detail::AssetOperation&) { return Rx::Unit(); });
    }

    // Gives the reference back; a second release is an error on the console and changes nothing.
    void Release() const;

protected:
    Detail::AssetOperation* Operation() const { return lease_ != nullptr ? lease_->Operation() : nullptr; }

    template <class Handle>
    void CompletedAs(std::function<void(const Handle&)> callback) const;
    template <class V, class Extract>
    Tasks::Task<V> TaskOf(Extract extract) const;
    template <class V, class Extract>
    Rx::Observable<V> StreamOf(Extract extract) const;

    std::shared_ptr<Detail::AssetLease> lease_;
};

// A handle on the load of an asset of type T (or on a request that gives a T, such as a download size).
//
//   AssetHandle<SceneTemplate> popUp = assets.LoadAssetAsync<SceneTemplate>("PopUps/Reward", token);
//   std::shared_ptr<SceneTemplate> loaded = co_await popUp.Task();
//   ...
//   popUp.Release();
template <class T>
class AssetHandle : public OperationHandle {
public:
    using OperationHandle::OperationHandle;

    // The asset once loaded; null before, after a failure and once released.
    std::shared_ptr<T> Result() const {
        return Status() == AsyncOperationStatus::Succeeded ? std::static_pointer_cast<T>(Operation()->result)
                                                           : nullptr;
    }

    void Completed(std::function<void(const AssetHandle&)> callback) const {
        CompletedAs<AssetHandle>(std::move(callback));
    }
    Tasks::Task<std::shared_ptr<T>> Task() const { return TaskOf<std::shared_ptr<T>>(&Cast); }
    Rx::Observable<std::shared_ptr<T>> ToObservable() const { return StreamOf<std::shared_ptr<T>>(&Cast); }

private:
    static std::shared_ptr<T> Cast(Detail::AssetOperation& done) {
        return std::static_pointer_cast<T>(done.result);
    }
};

template <class Handle>
void OperationHandle::CompletedAs(std::function<void(const Handle&)> callback) const {
    if (lease_ == nullptr || !callback) {
        return;
    }
    lease_->AddCallback([weak = std::weak_ptr<Detail::AssetLease>(lease_),
                         callback = std::move(callback)](Detail::AssetOperation&) {
        if (std::shared_ptr<Detail::AssetLease> lease = weak.lock()) {
            callback(Handle(std::move(lease)));
        }
    });
}

template <class V, class Extract>
Tasks::Task<V> OperationHandle::TaskOf(Extract extract) const {
    auto source = std::make_shared<Tasks::TaskCompletionSource<V>>();
    Tasks::Task<V> task = source->GetTask();
    if (lease_ != nullptr) {
        // A lease that drops the callback (released) drops the source, which cancels the task.
        lease_->AddCallback([source, extract](Detail::AssetOperation& done) {
            if (done.Status() != AsyncOperationStatus::Succeeded) {
                source->TrySetException(done.Exception());
            } else if constexpr (std::is_void_v<V>) {
                extract(done);
                source->TrySetResult();
            } else {
                source->TrySetResult(extract(done));
            }
        });
    }
    return task;
}

template <class V, class Extract>
Rx::Observable<V> OperationHandle::StreamOf(Extract extract) const {
    return Rx::Observable<>::Create<V>([lease = lease_, extract](Rx::Observer<V> observer) {
        auto listening = std::make_shared<bool>(true);
        if (lease != nullptr) {
            lease->AddCallback([observer, listening, extract](Detail::AssetOperation& done) {
                if (!*listening) {
                    return;
                }
                if (done.Status() == AsyncOperationStatus::Succeeded) {
                    observer.OnNext(extract(done));
                    observer.OnCompleted();
                } else {
                    observer.OnError(done.Exception());
                }
            });
        }
        return Rx::Disposable::Create([listening] { *listening = false; });
    });
}

}  // namespace Tovak::Engine
