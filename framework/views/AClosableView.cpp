/*
 * Ties a view's place with the closable manager to the view's life: SetActiveAsClosable changes it
 * on demand, and the start step leaves a last unregistration for the destroy step.
 */
#include "framework/views/AClosableView.h"

#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Framework {

void AClosableView::OnStart() {
    // The base goes first because it makes the dispose list, without which DisposeOnDestroy
    // throws.
    ADisposableView::OnStart();
    // Weak on both sides: the view owns the list holding this action.
    std::weak_ptr<IClosable> self = Self();
    std::weak_ptr<IClosableManagerViewModel> manager = closableManager_;
    DisposeOnDestroy().Add(Rx::Disposable::Create([self, manager] {
        std::shared_ptr<IClosable> closable = self.lock();
        std::shared_ptr<IClosableManagerViewModel> live = manager.lock();
        if (closable != nullptr && live != nullptr) {
            live->UnregisterClosable(closable);
        }
    }));
}

void AClosableView::SetActiveAsClosable(bool active) {
    if (closableManager_ == nullptr) {
        return;
    }
    if (active) {
        closableManager_->RegisterClosable(Self());
    } else {
        closableManager_->UnregisterClosable(Self());
    }
}

std::shared_ptr<IClosable> AClosableView::Self() const {
    return std::static_pointer_cast<IClosable>(Engine::Shared(const_cast<AClosableView*>(this)));
}

}  // namespace Tovak::Framework
