#pragma once

#include "platform/di/IInstaller.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Application::Views {

class ShowGameService;

// Binds the room scene's ShowGameService, as the scene's one instance, to IShowGameViewModel and to the
// container's initialisable and disposable roles.
class ShowGameMonoInstaller final : public Di::IInstaller {
public:
    explicit ShowGameMonoInstaller(Engine::Ref<ShowGameService> showGameService)
        : showGameService_(showGameService) {}

    void InstallBindings(Di::Container& container) override;

    // The room scenes' row: the service that the room screen's composition put in the loaded scene; nothing
    // when the scene has none (no show games).
    static void BindShowGames(Di::Container& container);

private:
    Engine::Ref<ShowGameService> showGameService_;
};

}  // namespace Tovak::Application::Views
