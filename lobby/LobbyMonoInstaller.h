#pragma once

#include <functional>
#include <memory>

#include "platform/di/IInstaller.h"

namespace Tovak::Engine {
class Scene;
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// The values set on the lobby scene for the factories of its room views and banners: the template object
// of one of each and the parents the copies go under. The lobby's views bind the factories over them; none
// is read until they land.
struct LobbyMonoInstallerSettings {
    Engine::Transform* _showRoomViewTemplate = nullptr;
    Engine::Transform* _showRoomsContainer = nullptr;
    Engine::Transform* _bannerItemViewTemplate = nullptr;
    Engine::Transform* _bannerItemsContainer = nullptr;
    // Binds the view factories given the settings; empty binds none.
    std::function<void(Di::Container&, const LobbyMonoInstallerSettings&)> bindViewFactories;
};

// The lobby scene's composition: one LobbyService for the scene under every contract it implements, but
// never to a request for the back key's IClosable (the back-key manager takes the service's own handle),
// then the factories of the room views and banners. What the service stands on comes from the session's
// context.
class LobbyMonoInstaller final : public Di::IInstaller {
public:
    LobbyMonoInstaller(Engine::Scene& scene, LobbyMonoInstallerSettings settings);

    void InstallBindings(Di::Container& container) override;

private:
    Engine::Scene& scene_;
    LobbyMonoInstallerSettings settings_;
};

}  // namespace Tovak::Application
