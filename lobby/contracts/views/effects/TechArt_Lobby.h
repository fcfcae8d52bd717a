/*
 * Declares the scene references, sprites and delays behind two exchanges. The fields ending in 2
 * serve the online and offline change and the unnumbered small host fields serve Switch, while the
 * main host fields are shared by both.
 */
#pragma once

#include <memory>

#include "lobby/contracts/views/effects/TechArt_RewardTween.h"
#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::Engine {
// A forward declaration is enough, as the header only keeps shared pointers to it.
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// The lobby's host-switch look: swaps the main host picture with a small one by two crossing flights, and
// goes between an online and an offline look, for scene buttons.
class TechArt_Lobby : public Engine::Component {
public:
    // The starting value picks the look that OnStart sets; after that OnlineOffline flips it.
    bool _online = false;
    Engine::Ref<Engine::Animator> _offlineAnimator;
    Engine::Ref<Engine::Animator> _onlineAnimator;
    Engine::Ref<Engine::Animator> _smallHostAnimator;
    Engine::Ref<TechArt_RewardTween> _mainHostTween;
    Engine::Ref<TechArt_RewardTween> _smallHostTween;
    // The main host's end of each flight, read for its position when a flight starts.
    Engine::Ref<Engine::Transform> _mainHostPosition;
    // The sprite fields change places on arrival, so they hold the current pictures and not the
    // ones first assigned.
    std::shared_ptr<Engine::Sprite> _mainHostSprite;
    std::shared_ptr<Engine::Sprite> _smallHostSprite;
    Engine::Ref<Engine::Image> _mainHostImage;
    Engine::Ref<Engine::Image> _mainHostFlyImage;
    Engine::Ref<Engine::Image> _smallHostImage;
    Engine::Ref<Engine::Animator> _smallHostAnimator2;
    Engine::Ref<TechArt_RewardTween> _smallHostTween2;
    std::shared_ptr<Engine::Sprite> _smallHostSprite2;
    Engine::Ref<Engine::Image> _smallHostImage2;
    // Seconds from hiding one look to showing the other, going online here and going offline
    // below.
    float delay_online_show = 0.5f;
    float delay_online_hide = 0.5f;
    using Level = Di::Level<TechArt_Lobby>;
    using References =
        Engine::References<&TechArt_Lobby::_offlineAnimator, &TechArt_Lobby::_onlineAnimator,
                           &TechArt_Lobby::_smallHostAnimator, &TechArt_Lobby::_mainHostTween,
                           &TechArt_Lobby::_smallHostTween, &TechArt_Lobby::_mainHostPosition,
                           &TechArt_Lobby::_mainHostImage, &TechArt_Lobby::_mainHostFlyImage,
                           &TechArt_Lobby::_smallHostImage, &TechArt_Lobby::_smallHostAnimator2,
                           &TechArt_Lobby::_smallHostTween2, &TechArt_Lobby::_smallHostImage2>;

    // Only while online.
    void Switch();
    // Each call flips the state, so two calls return to the first one.
    void OnlineOffline();
    // These three are flight arrivals. Each one swaps stored sprites, so calling one without its
    // flight exchanges the pictures all the same.
    void SmallHostCompleteTween();
    void SmallHostCompleteTween2();
    void MainHostCompleteTween2();

protected:
    void OnStart() override;

private:
    void SetOnline(const Engine::Ref<Engine::Animator>& animator, bool online);
    void ShowStep();
    void HideStep();
    // Does nothing when the tween or its item is unset.
    static void ToLocalOrigin(const Engine::Ref<TechArt_RewardTween>& tween);
    void ShowMainFly(bool shown);
};

}  // namespace Tovak::Application
