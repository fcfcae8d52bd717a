#pragma once

#include <memory>

#include "liveops/contracts/IGoldenBallDropViewModel.h"
#include "platform/di/Declarations.h"
#include "platform/di/IInstaller.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class SceneTemplate;
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Views::GoldenBallDrop {

// On the drop pop-up's template: binds the pop-up's own pool of balls, copies of the ball template under
// `_ballsContainer`, one drop's worth made at once (the event's balls per drop as the pop-up's context is
// built, at least one).
class GoldenBallDropMonoInstaller : public Engine::Component, public Di::IInstaller {
public:
    static constexpr bool runsEachFrame = false;

    std::shared_ptr<Engine::SceneTemplate> _ballTemplate;
    Engine::Ref<Engine::Transform> _ballsContainer;

    using Level = Di::Level<GoldenBallDropMonoInstaller>;
    using References = Engine::References<&GoldenBallDropMonoInstaller::_ballsContainer>;

    void Init(Di::Optional<Application::IGoldenBallDropViewModel> goldenBallDropViewModel) {
        _goldenBallDropViewModel = std::move(goldenBallDropViewModel);
    }
    using Injection = Di::Method<&GoldenBallDropMonoInstaller::Init>;

    void InstallBindings(Di::Container& container) override;

    // The pool's binding, which a board with no pool of its own context binds for itself too.
    static void BindBallPool(Di::Container& container, std::shared_ptr<Engine::SceneTemplate> ballTemplate,
                             Engine::Transform& ballsContainer, int ballsPerDrop);

private:
    std::shared_ptr<Application::IGoldenBallDropViewModel> _goldenBallDropViewModel;
};

}  // namespace Tovak::Views::GoldenBallDrop
