#pragma once

#include "framework/views/ADisposableView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Api {
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Application::Views {

// The egg of the opening pop-up: one egg object per kind (plain, silver and gold, ordinary and wild), each
// with its animator, of which only the egg in use shows. Its animator appears while "IsVisible" is set,
// cracks open when it is cleared, and the trigger "Skip" cracks it at once from any state.
class EggOpeningAnimation : public Framework::ADisposableView {
public:
    static constexpr const char* IsVisibleParameter = "IsVisible";
    static constexpr const char* SkipTrigger = "Skip";

    Engine::Ref<Engine::SceneObject> _commonEgg;
    Engine::Ref<Engine::SceneObject> _silverEgg;
    Engine::Ref<Engine::SceneObject> _goldEgg;
    Engine::Ref<Engine::SceneObject> _commonEggWild;
    Engine::Ref<Engine::SceneObject> _silverEggWild;
    Engine::Ref<Engine::SceneObject> _goldEggWild;

    using Level = Di::Level<EggOpeningAnimation, Framework::ADisposableView>;
    using References =
        Engine::References<&EggOpeningAnimation::_commonEgg, &EggOpeningAnimation::_silverEgg,
                           &EggOpeningAnimation::_goldEgg, &EggOpeningAnimation::_commonEggWild,
                           &EggOpeningAnimation::_silverEggWild, &EggOpeningAnimation::_goldEggWild>;

    // Shows exactly the egg of the item (EggsPlain to EggsGold, EggsPlainWild to EggsGoldWild) and takes its
    // animator; any other item throws std::invalid_argument and changes nothing.
    void SetActiveEgg(Api::ItemId itemId);
    void ShowEgg();
    void OpenEgg();
    void SkipEgg();

    Engine::Animator* EggAnimator() const { return _eggAnimator.Get(); }

private:
    Engine::Ref<Engine::Animator> _eggAnimator;
};

}  // namespace Tovak::Application::Views
