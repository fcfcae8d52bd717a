/*
 * Shows an avatar picture on a UI image, given as a sprite or requested by uri. The layout's
 * sprite and colour, captured in OnCreate, serve as the fallback.
 */
#include "framework/avatars/ProfileAvatarView.h"

#include "platform/engine/render/DrawnSprites.h"

namespace Tovak::Framework {

void ProfileAvatarView::OnCreate() {
    FrameView::OnCreate();
    if (_avatarImage) {
        _defaultIcon = _avatarImage->Sprite();
        _defaultColor = _avatarImage->Color();
    }
}

void ProfileAvatarView::SetIcon(const std::string& uri) {
    // Dropping the earlier request first keeps its late answer from replacing a newer picture,
    // even when the new uri is empty.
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
        // A picture shows in its own colours; a white drawn shape (the layout's face) keeps the layout's
        // tint.
        const bool own = sprite != nullptr && !Engine::DrawnSprites::IsWhiteShape(*sprite);
        image->SetSprite(sprite != nullptr ? std::move(sprite) : _defaultIcon);
        // Only the layout's alpha carries over to a real picture: with a tint alpha of 0.5 it is
        // drawn in (1, 1, 1, 0.5).
        image->SetColor(own ? Engine::Color(1, 1, 1, _defaultColor.a) : _defaultColor);
    }
}

std::shared_ptr<Engine::Sprite> ProfileAvatarView::GetIcon() const {
    return _avatarImage ? _avatarImage->Sprite() : nullptr;
}

// Disabling drops a pending request, and enabling doesn't repeat it.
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
