/*
 * Finds the scene's ShowGameService and binds that very instance in the container. BindShowGames
 * searches the current world and installs this installer with what it found; InstallBindings then
 * does the binding. Without a world, a service or a live reference, nothing is bound.
 */
#include "room/views/showgames/ShowGameMonoInstaller.h"

#include "platform/di/Container.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/World.h"
#include "room/views/showgames/ShowGameService.h"

namespace Tovak::Application::Views {

void ShowGameMonoInstaller::InstallBindings(Di::Container& container) {
    if (ShowGameService* service = showGameService_.Get()) {
        container.BindInterfacesTo<ShowGameService>().FromInstance(Engine::Shared(service));
    }
}

void ShowGameMonoInstaller::BindShowGames(Di::Container& container) {
    const Engine::World* world = Engine::World::Current();
    ShowGameService* service = world != nullptr ? world->FindObjectOfType<ShowGameService>(true) : nullptr;
    if (service != nullptr) {
        container.Install<ShowGameMonoInstaller>(Engine::Ref<ShowGameService>(service));
    }
}

}  // namespace Tovak::Application::Views
