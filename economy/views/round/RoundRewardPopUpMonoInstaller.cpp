/*
 * Sets up the pools that reward rows are spawned from. The pop-up's installer binds a pool of
 * concrete rows under its own root, while BindRoundRewardRows binds such a pool in the container
 * it is given and wraps it in RoundRewardRows, so that callers see just the contract's row type.
 * Both pools copy their rows from a scene template, one set on the installer, the other built
 * during the call.
 */
#include "economy/views/round/RoundRewardPopUpMonoInstaller.h"

#include <memory>
#include <utility>

#include "economy/views/round/RoundRewardItemView.h"
#include "economy/views/round/RoundRewardPopUpTemplate.h"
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
    // A missing reference stops the installation here, before any binding is made.
    if (root == nullptr || _roundRewardItemViewTemplate == nullptr) {
        throw Di::ContainerException("The round reward pop-up's row template or pool root is not set");
    }
    container.BindMemoryPool<RoundRewardItemView::Pool>()
        .WithInitialSize(InitialSize)
        .FromComponentInNewTemplate(_roundRewardItemViewTemplate, Engine::HandleOf(root->Object()));
}

namespace {

// The rows' pool as other features take it, over the pool of the economy's rows.
class RoundRewardRows final : public Application::RoundRewardItemView::Pool {
public:
    explicit RoundRewardRows(std::shared_ptr<RoundRewardItemView::Pool> rows) : rows_(std::move(rows)) {}
    std::shared_ptr<Application::RoundRewardItemView> Spawn() override { return rows_->Spawn(); }
    void Despawn(const std::shared_ptr<Application::RoundRewardItemView>& row) override {
        // The cast holds only for rows that came from this pool's Spawn, as those are concrete
        // rows.
        rows_->Despawn(std::static_pointer_cast<RoundRewardItemView>(row));
    }

private:
    std::shared_ptr<RoundRewardItemView::Pool> rows_;
};

}  // namespace

void BindRoundRewardRows(Di::Container& container, Engine::SceneObject& parent) {
    container.BindMemoryPool<RoundRewardItemView::Pool>().FromComponentInNewTemplate(
        RoundRewardPopUpTemplate::BuildRow(), Engine::HandleOf(parent));
    container.Bind<Application::RoundRewardItemView::Pool>()
        .FromMethod([](const Di::InjectContext& request) {
            // The concrete pool is resolved when the wrapper is requested, and AsSingle keeps one
            // wrapper for later requests.
            return std::static_pointer_cast<Application::RoundRewardItemView::Pool>(
                std::make_shared<RoundRewardRows>(request.container->Resolve<RoundRewardItemView::Pool>()));
        })
        .AsSingle();
}

}  // namespace Tovak::Application::Views
