/*
 * Binds the memory pool that supplies the pop-up's balls. InstallBindings checks the template and
 * the container and takes the size from the view model; BindBallPool makes the binding and is
 * static, so it can be used without an installer.
 */
#include "liveops/views/goldenball/GoldenBallDropMonoInstaller.h"

#include <algorithm>
#include <utility>

#include "liveops/views/goldenball/Ball.h"
#include "platform/di/Binders.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerException.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::Views::GoldenBallDrop {

void GoldenBallDropMonoInstaller::InstallBindings(Di::Container& container) {
    Engine::Transform* balls = _ballsContainer.Get();
    if (_ballTemplate == nullptr || balls == nullptr) {
        throw Di::ContainerException("The golden ball drop's ball template or balls container is not set");
    }
    // Without a view model the pool is sized for one ball.
    BindBallPool(container, _ballTemplate, *balls,
                 _goldenBallDropViewModel != nullptr ? _goldenBallDropViewModel->BallsPerDrop() : 1);
}

void GoldenBallDropMonoInstaller::BindBallPool(Di::Container& container,
                                               std::shared_ptr<Engine::SceneTemplate> ballTemplate,
                                               Engine::Transform& ballsContainer, int ballsPerDrop) {
    // The floor of one covers a zero or negative count: 0 gives a pool of 1, while 5 stays 5.
    container.BindMemoryPool<Ball::Pool>()
        .WithInitialSize(std::max(ballsPerDrop, 1))
        .FromComponentInNewTemplate(std::move(ballTemplate), Engine::HandleOf(ballsContainer.Object()));
}

}  // namespace Tovak::Views::GoldenBallDrop
