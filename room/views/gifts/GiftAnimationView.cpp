#include "room/views/gifts/GiftAnimationView.h"

#include "framework/contracts/IAudioService.h"
#include "room/views/gifts/GiftSenderText.h"

namespace Tovak::Application::Views {

void GiftAnimationView::PlaySounds(Framework::IAudioService& audio, float volume) const {
    for (const AudioEntry& entry : _sounds) {
        audio.PlaySound(entry.audioItem, entry.delay, volume);
    }
}

void GiftAnimationView::SetData(const std::string&, int, int) {}

void GiftAnimationView::SetUIEnabled(bool) {}

void SimpleGiftAnimationView::SetData(const std::string& name, int level, int sortingOrder) {
    ShowGiftSender(Object(), _nameText.Get(), _nameWidth, name, _playerLevel.Get(), level, _sortingGroup.Get(),
                   sortingOrder);
}

void SimpleGiftAnimationView::SetUIEnabled(bool enabled) {
    if (Engine::SceneObject* part = _nameState.Get()) {
        part->SetActive(enabled);
    }
    if (Engine::SceneObject* part = _levelState.Get()) {
        part->SetActive(enabled);
    }
}

}  // namespace Tovak::Application::Views
