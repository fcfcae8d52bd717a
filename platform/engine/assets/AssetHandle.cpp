/*
 * Gives a handle's reference back through the lease that all copies of the handle share.
 */
#include "platform/engine/assets/AssetHandle.h"

#include "platform/core/Console.h"

namespace Tovak::Engine {

void OperationHandle::Release() const {
    if (lease_ == nullptr) {
        Core::Console::Error("Releasing a handle that no load made");
        return;
    }
    lease_->Release();
}

}  // namespace Tovak::Engine
