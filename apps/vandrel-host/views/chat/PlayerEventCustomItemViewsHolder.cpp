/*
 * Loads a row's icon and hands the sprite to its avatar, keeping at most one load running.
 */
#include "apps/vandrel-host/views/chat/PlayerEventCustomItemViewsHolder.h"

#include <utility>

#include "platform/engine/graphics/Sprite.h"

namespace Tovak::HostApplication::Views {

void PlayerEventCustomItemViewsHolder::SetIcon(const std::string& address) {
    // The old load is cancelled before anything else, so it cannot deliver a stale icon, even when
    // there is no image view model to ask for a new one.
    _iconLoading->Set(Rx::Disposable());
    if (_imageViewModel == nullptr) {
        return;
    }
    _iconLoading->Set(_imageViewModel->RequestSprite(address, [this](std::shared_ptr<Engine::Sprite> sprite) {
        if (Framework::ProfileAvatarView* avatar = _avatar.Get()) {
            avatar->SetIcon(std::move(sprite));
        }
    }));
}

void PlayerEventCustomItemViewsHolder::OnDisable() {
    _iconLoading->Set(Rx::Disposable());
    Component::OnDisable();
}

void PlayerEventCustomItemViewsHolder::OnDestroy() {
    _iconLoading->Dispose();
    Component::OnDestroy();
}

}  // namespace Tovak::HostApplication::Views
