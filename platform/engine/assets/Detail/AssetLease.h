#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Liveness.h"
#include "platform/di/TypeId.h"
#include "platform/engine/assets/AsyncOperation.h"
#include "platform/tasks/CancellationTokenRegistration.h"

namespace Tovak::Tasks {
class CancellationToken;
}  // namespace Tovak::Tasks

namespace Tovak::Engine {

class AssetSystem;

namespace Detail {

class AssetLease;

// One load, download or initialisation of the asset system. A load is shared by every load of its
// address and type while it is held; it counts the leases that hold it.
class AssetOperation final : public AsyncOperation {
public:
    AssetOperation(std::string debugName, std::string address, Di::TypeId type, AssetSystem& system,
                   Core::LivenessToken systemAlive);

    std::string address;
    Di::TypeId type;
    std::shared_ptr<void> result;
    int referenceCount = 0;
    // Released by its last lease: nothing waits for it any more.
    bool dropped = false;
    // The leases that hold it, oldest first.
    std::vector<std::weak_ptr<AssetLease>> leases;
    AssetSystem* system;
    Core::LivenessToken systemAlive;
};

// One reference to an operation, shared by the copies of the handle that a load returned. Its callbacks
// run when the operation ends, unless it was released first: releasing drops them (the tasks waiting in
// them end cancelled) and lets the operation go when it was the last reference.
class AssetLease : public std::enable_shared_from_this<AssetLease> {
public:
    // With autoRelease, a lease on an operation that is still running releases itself once its callbacks
    // have run.
    static std::shared_ptr<AssetLease> Make(std::shared_ptr<AssetOperation> operation, bool autoRelease);

    // Null once released.
    AssetOperation* Operation() const { return operation_.get(); }
    const std::string& DebugName() const { return debugName_; }

    // At once when the operation has ended; dropped when the lease has been released.
    void AddCallback(std::function<void(AssetOperation&)> callback);
    // Releases the lease when the token is cancelled before the operation ends.
    void CancelWith(const Tasks::CancellationToken& token);
    void Release();

private:
    AssetLease() = default;
    void OnDone(AssetOperation& operation);

    std::shared_ptr<AssetOperation> operation_;
    std::string debugName_;
    std::vector<std::function<void(AssetOperation&)>> callbacks_;
    bool autoRelease_ = false;
    Tasks::CancellationTokenRegistration cancellation_;
};

}  // namespace Detail
}  // namespace Tovak::Engine
