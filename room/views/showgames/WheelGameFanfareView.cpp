/*
 * Keeps its object inactive from creation until Play activates it and, given both an audio service
 * and a clip, starts the sound with its delay.
 */
#include "room/views/showgames/WheelGameFanfareView.h"

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

void WheelGameFanfareView::OnCreate() {
    Engine::Component::OnCreate();
    Object().SetActive(false);
}

void WheelGameFanfareView::Play() {
    Object().SetActive(true);
    if (_audioService && _fanfareSound) {
        _audioService->PlaySound(_fanfareSound, _fanfareSoundDelay, _fanfareSoundVolume);
    }
}

}  // namespace Tovak::Application::Views
