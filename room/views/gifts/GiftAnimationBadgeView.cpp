#include "room/views/gifts/GiftAnimationBadgeView.h"

#include "room/views/gifts/GiftSenderText.h"

namespace Tovak::Application::Views {

void GiftAnimationBadgeView::SetData(const std::string& name, int level, int sortingOrder) {
    ShowGiftSender(Object(), _nameText.Get(), _nameWidth, name, _playerLevel.Get(), level, _sortingGroup.Get(),
                   sortingOrder);
}

void GiftAnimationBadgeView::ShowLoading() {
    if (Engine::SceneObject* loading = _loading.Get()) {
        loading->SetActive(true);
    }
}

void GiftAnimationBadgeView::SetTexture(std::shared_ptr<Engine::Sprite> sprite) {
    if (Engine::Image* face = _faceImage.Get()) {
        face->SetEnabled(sprite != nullptr);
        face->SetSprite(std::move(sprite));
    }
    if (Engine::SceneObject* loading = _loading.Get()) {
        loading->SetActive(false);
    }
}

}  // namespace Tovak::Application::Views
