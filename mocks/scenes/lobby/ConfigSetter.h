#pragma once

#include <memory>

#include "mocks/scenes/lobby/ClientConfigRecords.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"

namespace Tovak::Application {
class IShowApiService;
}  // namespace Tovak::Application

namespace Tovak::Mock {

// A scene component holding the show schedule and hosts a scene is set up with, for an editing tool; it
// changes nothing in the running scene.
class ConfigSetter final : public Engine::Component {
public:
    void Init(std::shared_ptr<Application::IShowApiService> showApiService) { _showApiService = std::move(showApiService); }
    using Level = Di::Level<ConfigSetter>;
    using Injection = Di::Method<&ConfigSetter::Init>;

    void ReloadConfigs() {}
    void UpdateHostConfig() {}
    void UpdateShowScheduleConfig() {}

    ClientShowScheduleConfig _showScheduleConfig;
    ClientHostsConfig _hostsConfig;

private:
    std::shared_ptr<Application::IShowApiService> _showApiService;
};

}  // namespace Tovak::Mock
