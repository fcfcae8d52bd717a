#pragma once

#include <string>

#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/IAnimationEventReceiver.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Application::Views {

// The animal's burst out of an opening egg: two clips on its object's animation player, which the egg's own
// clips call by name ("PlayAppearAnimation", "PlayDisappearAnimation") at the moments they give.
class EggsAnimalAnimation : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    static constexpr const char* AppearEvent = "PlayAppearAnimation";
    static constexpr const char* DisappearEvent = "PlayDisappearAnimation";

    std::string _appearAnim;
    std::string _disappearAnim;
    // Taken from its own object when it is created, unless set.
    Engine::Ref<Engine::Animation> _animation;

    using Level = Di::Level<EggsAnimalAnimation>;
    using References = Engine::References<&EggsAnimalAnimation::_animation>;

    void PlayAppearAnimation();
    void PlayDisappearAnimation();
    bool OnAnimationEvent(const Engine::AnimationEvent& event) override;

protected:
    void OnCreate() override;

private:
    void Play(const std::string& clip);
};

}  // namespace Tovak::Application::Views
