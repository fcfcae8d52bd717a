#include "economy/views/round/RoundRewardPopUpMonoInstaller.h"

#include "economy/views/round/RoundRewardItemView.h"
#include "platform/di/Binders.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerException.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::Application::Views {

void RoundRewardPopUpMonoInstaller::InstallBindings(Di::Container& container) {
    Engine::Transform* root = _roundRewardItemViewPoolRoot.Get();
    if (root == nullptr || _roundRewardItemViewTemplate == nullptr) {
        throw Di::ContainerException("The round reward pop-up's row template or pool root is not set");
    }
    container.BindMemoryPool<RoundRewardItemView::Pool>()
        .WithInitialSize(InitialSize)
        .FromComponentInNewTemplate(_roundRewardItemViewTemplate, Engine::HandleOf(root->Object()));
}

}  // namespace Tovak::Application::Views
