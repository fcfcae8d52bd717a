/*
 * Fills an avatar's texts and picture in the world, skipping references that aren't set. The view
 * owns one reference of its current image handle, released on replacement or destruction, and one
 * running load.
 */
#include "framework/avatars/ProfileAvatarSpriteRendererView.h"

#include <fmt/format.h>

namespace Tovak::Framework {

void ProfileAvatarSpriteRendererView::OnCreate() {
    FrameSpriteRendererView::OnCreate();
    if (_avatarImage) {
        _defaultAvatarImage = _avatarImage->Sprite();
    }
}

void ProfileAvatarSpriteRendererView::SetName(const std::string& name) {
    if (_name) {
        _name->SetText(name);
    }
}

void ProfileAvatarSpriteRendererView::SetLevel(int level) {
    if (_level) {
        _level->SetText(fmt::format("{}", level));
    }
}

void ProfileAvatarSpriteRendererView::ShowLoading(bool shown) const {
    if (Engine::SceneObject* loading = _loading.Get()) {
        loading->SetActive(shown);
    }
}

void ProfileAvatarSpriteRendererView::SetAvatarImage(std::shared_ptr<IImageHandle> handle) {
    // The new handle is stored before the old one is released. Setting the same handle twice
    // therefore drops the earlier reference and keeps the one just handed over.
    std::shared_ptr<IImageHandle> previous = std::move(_avatarImageHandle);
    _avatarImageHandle = handle;
    if (previous != nullptr) {
        previous->Release();
    }
    if (!_avatarImage) {
        return;
    }
    // Cancelling an unfinished load runs its ShowLoading(false), so this has to come before
    // ShowLoading(true) or it would hide the new load's indicator.
    _avatarImageLoading->Dispose();
    *_avatarImageLoading = Rx::Disposable();
    // A null handle leaves the picture already on the renderer.
    if (handle == nullptr) {
        return;
    }
    ShowLoading(true);
    *_avatarImageLoading = handle->Load()
                               .DoOnCancelOrTerminate([this] { ShowLoading(false); })
                               .Subscribe([this, handle](Rx::Unit) {
                                   if (Engine::SpriteRenderer* renderer = _avatarImage.Get()) {
                                       // A load that ends without a sprite shows the layout's
                                       // picture, captured in OnCreate.
                                       std::shared_ptr<Engine::Sprite> sprite =
                                           handle->IsLoaded() ? handle->Sprite() : nullptr;
                                       renderer->SetSprite(sprite != nullptr ? sprite : _defaultAvatarImage);
                                   }
                               });
}

void ProfileAvatarSpriteRendererView::OnDestroy() {
    FrameSpriteRendererView::OnDestroy();
    _avatarImageLoading->Dispose();
    if (std::shared_ptr<IImageHandle> held = std::move(_avatarImageHandle)) {
        held->Release();
    }
}

}  // namespace Tovak::Framework
