/*
 * Runs two kinds of picture exchange between the main host and a small one. Switch crosses two
 * flights while online, and OnlineOffline flips the state, sends one flight and changes the
 * animators' looks one after the other. The arrival callbacks finish the exchange: they put the
 * new sprites on the resting images, bring the flown items home and swap the stored sprites, so
 * the next exchange starts from what is on screen.
 */
#include "lobby/contracts/views/effects/TechArt_Lobby.h"

#include <utility>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Task.h"

namespace Tovak::Application {

void TechArt_Lobby::OnStart() {
    // The "online" parameter means that the animator's own look is on, so the offline animator
    // gets true while the lobby is offline.
    SetOnline(_offlineAnimator, !_online);
    SetOnline(_onlineAnimator, _online);
}

void TechArt_Lobby::SetOnline(const Engine::Ref<Engine::Animator>& animator, bool online) {
    if (animator) {
        animator->SetBool("online", online);
    }
}

void TechArt_Lobby::ShowMainFly(bool shown) {
    if (_mainHostFlyImage) {
        _mainHostFlyImage->Object().SetActive(shown);
    }
}

void TechArt_Lobby::ToLocalOrigin(const Engine::Ref<TechArt_RewardTween>& tween) {
    if (tween && tween->_booster) {
        tween->_booster->SetLocalPosition({0, 0, 0});
    }
}

void TechArt_Lobby::Switch() {
    // Both flights and the main position are needed, so nothing starts unless all are set; the
    // animators and images are optional.
    if (!_online || !_smallHostTween || !_mainHostTween || !_mainHostPosition) {
        return;
    }
    ShowMainFly(true);
    if (_onlineAnimator) {
        _onlineAnimator->SetTrigger("switch_start");
    }
    Engine::Ref<TechArt_Lobby> self(this);
    // Both ends are read before either flight starts, because starting one moves its transforms.
    const Engine::Vector3 small = _smallHostTween->GetTransform().Position();
    const Engine::Vector3 main = _mainHostPosition->Position();
    _smallHostTween->StartPlayTween(small, main, nullptr, nullptr, [self] {
        if (self) {
            self->SmallHostCompleteTween();
        }
    });
    // Only the small host's flight carries a callback, so the sprites are swapped once per switch
    // and not twice, which would undo it.
    _mainHostTween->StartPlayTween(main, small, nullptr, nullptr, nullptr);
}

void TechArt_Lobby::SmallHostCompleteTween() {
    if (_smallHostImage) {
        _smallHostImage->SetSprite(_mainHostSprite);
    }
    for (Engine::Image* image : {_mainHostImage.Get(), _mainHostFlyImage.Get()}) {
        if (image != nullptr) {
            image->SetSprite(_smallHostSprite);
        }
    }
    // The flight left the item at its target; its local origin is where it rests between flights.
    ToLocalOrigin(_smallHostTween);
    if (_smallHostAnimator) {
        _smallHostAnimator->SetTrigger("appear");
    }
    if (_onlineAnimator) {
        _onlineAnimator->SetTrigger("switch_end");
    }
    ShowMainFly(false);
    ToLocalOrigin(_mainHostTween);
    // Swapped last, since the lines above read the old values. With main A and small B, the small
    // image gets A, the main ones get B, and the fields end as main B and small A.
    std::swap(_mainHostSprite, _smallHostSprite);
}

// The state flips before any flight, so it already holds the new value when the arrival callbacks
// run.
void TechArt_Lobby::OnlineOffline() {
    _online = !_online;
    if (_online) {
        ShowStep();
        return;
    }
    HideStep();
    if (_mainHostTween && _mainHostPosition && _smallHostTween2) {
        Engine::Ref<TechArt_Lobby> self(this);
        _mainHostTween->StartPlayTween(_mainHostPosition->Position(),
                                       _smallHostTween2->GetTransform().Position(), nullptr, nullptr, [self] {
                                           if (self) {
                                               self->MainHostCompleteTween2();
                                           }
                                       });
    }
}

void TechArt_Lobby::ShowStep() {
    SetOnline(_offlineAnimator, false);
    // Going online, the second small host flies to the main place; HideStep's counterpart flight,
    // from the main place to the small one, is started by OnlineOffline.
    if (_smallHostTween2 && _mainHostPosition) {
        Engine::Ref<TechArt_Lobby> self(this);
        _smallHostTween2->StartPlayTween(_smallHostTween2->GetTransform().Position(),
                                         _mainHostPosition->Position(), nullptr, nullptr, [self] {
                                             if (self) {
                                                 self->SmallHostCompleteTween2();
                                             }
                                         });
    }
    StartRoutine([this]() -> Tasks::Task<void> {
        // The offline look goes off at once and the online one comes on after this delay, so the
        // two changes don't fall together.
        co_await Tasks::Delay(Core::TimeSpan::FromSeconds(delay_online_show));
        SetOnline(_onlineAnimator, true);
    });
}

void TechArt_Lobby::HideStep() {
    SetOnline(_onlineAnimator, false);
    StartRoutine([this]() -> Tasks::Task<void> {
        co_await Tasks::Delay(Core::TimeSpan::FromSeconds(delay_online_hide));
        SetOnline(_offlineAnimator, true);
    });
}

void TechArt_Lobby::SmallHostCompleteTween2() {
    if (_smallHostTween2 && _smallHostTween2->_booster) {
        // The second small item stays hidden while online; MainHostCompleteTween2 shows it again
        // after the flight back.
        _smallHostTween2->_booster->Object().SetActive(false);
    }
    if (_smallHostImage2) {
        _smallHostImage2->SetSprite(_mainHostSprite);
    }
    for (Engine::Image* image : {_mainHostImage.Get(), _mainHostFlyImage.Get()}) {
        if (image != nullptr) {
            image->SetSprite(_smallHostSprite2);
        }
    }
    ToLocalOrigin(_smallHostTween2);
    ToLocalOrigin(_mainHostTween);
    ShowMainFly(false);
    // With main A and second small C, going online leaves main C and small A; the swap on going
    // offline restores A and C.
    std::swap(_mainHostSprite, _smallHostSprite2);
}

void TechArt_Lobby::MainHostCompleteTween2() {
    if (_smallHostTween2 && _smallHostTween2->_booster) {
        _smallHostTween2->_booster->Object().SetActive(true);
    }
    if (_smallHostImage2) {
        _smallHostImage2->SetSprite(_mainHostSprite);
    }
    // The resting main image and the flying one get the same sprite, so the next flight leaves
    // with the picture shown at rest.
    for (Engine::Image* image : {_mainHostImage.Get(), _mainHostFlyImage.Get()}) {
        if (image != nullptr) {
            image->SetSprite(_smallHostSprite2);
        }
    }
    ToLocalOrigin(_mainHostTween);
    if (_smallHostAnimator2) {
        _smallHostAnimator2->SetTrigger("appear");
    }
    ShowMainFly(false);
    std::swap(_mainHostSprite, _smallHostSprite2);
}

}  // namespace Tovak::Application
