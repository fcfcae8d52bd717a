#include "framework/avatars/ProfileAvatarView.h"

namespace Tovak::Framework {

void ProfileAvatarView::OnCreate() {
    FrameView::OnCreate();
    if (_avatarImage) {
        _defaultIcon = _avatarImage->Sprite();
    }
}

void ProfileAvatarView::SetIcon(const std::string& uri) {
    _iconLoading->Dispose();
    *_iconLoading = Rx::Disposable();
    if (uri.empty() || _imageViewModel == nullptr) {
        return;
    }
    *_iconLoading = _imageViewModel->RequestSprite(
        uri, [this](std::shared_ptr<Engine::Sprite> sprite) { SetIcon(std::move(sprite)); });
}

void ProfileAvatarView::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    if (Engine::Image* image = _avatarImage.Get()) {
        image->SetSprite(sprite != nullptr ? std::move(sprite) : _defaultIcon);
    }
}

std::shared_ptr<Engine::Sprite> ProfileAvatarView::GetIcon() const {
    return _avatarImage ? _avatarImage->Sprite() : nullptr;
}

void ProfileAvatarView::OnDisable() {
    FrameView::OnDisable();
    _iconLoading->Dispose();
    *_iconLoading = Rx::Disposable();
}

void ProfileAvatarView::OnDestroy() {
    FrameView::OnDestroy();
    _iconLoading->Dispose();
}

}  // namespace Tovak::Framework
