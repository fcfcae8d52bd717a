#include "framework/views/BackKeyCloser.h"

#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Framework {

void BackKeyCloser::Init(Di::Optional<IClosableManagerViewModel> closableManager) {
    closableManager_ = std::move(closableManager);
    // Injected into a panel already shown: it takes the key from now.
    if (IsActiveAndEnabled()) {
        Register(true);
    }
}

void BackKeyCloser::Close() {
    if (Engine::Button* button = _closeButton.Get()) {
        button->Press();
    }
}

void BackKeyCloser::OnEnable() {
    Register(true);
}

void BackKeyCloser::OnDisable() {
    Register(false);
}

void BackKeyCloser::Register(bool active) {
    if (closableManager_ == nullptr || registered_ == active) {
        return;
    }
    registered_ = active;
    if (active) {
        std::shared_ptr<IClosable> self = std::static_pointer_cast<IClosable>(Engine::Shared(this));
        self_ = self;
        closableManager_->RegisterClosable(self);
    } else if (std::shared_ptr<IClosable> self = self_.lock()) {
        // A panel being destroyed has no owner left: the manager drops its expired entry by itself.
        closableManager_->UnregisterClosable(self);
    }
}

}  // namespace Tovak::Framework
