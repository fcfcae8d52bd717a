#pragma once

#include <memory>

#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Api {
enum CollectionItemRarity : int;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Animation;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The egg picture of a slot or pop-up: one egg per rarity, of which only the egg's own shows, and the clips
// of an egg in incubation (a slow sway) and of a ready one (a hop).
class EggRarityController : public Framework::ADisposableView {
public:
    static constexpr const char* InProgressClip = "EggInProgress";
    static constexpr const char* ReadyClip = "EggReady";

    Engine::Ref<Engine::SceneObject> _plainEgg;
    Engine::Ref<Engine::SceneObject> _silverEgg;
    Engine::Ref<Engine::SceneObject> _goldEgg;
    Engine::Ref<Engine::Animation> _animation;

    using Level = Di::Level<EggRarityController, Framework::ADisposableView>;
    using References = Engine::References<&EggRarityController::_plainEgg, &EggRarityController::_silverEgg,
                                          &EggRarityController::_goldEgg, &EggRarityController::_animation>;

    // Shows exactly the egg of the rarity (plain, silver or gold), then the picture itself.
    void SetEggRarity(Api::CollectionItemRarity rarity);
    void SetAnimationInProgress();
    void SetAnimationCompleted();
    // Hides the picture.
    void Clear();

private:
    void Play(const char* clip);
};

}  // namespace Tovak::Application::Views
