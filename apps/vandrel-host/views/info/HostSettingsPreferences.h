#pragma once

#include <memory>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/storage/PreferencesStore.h"

namespace Tovak::HostApplication::Views {

// Hands the scene's preferences to HostInfoView::Settings while the scene lives, so the newcomers'
// threshold is kept across a restart; the settings let go of the store when the scene goes.
class HostSettingsPreferences final : public Engine::Component {
public:
    using Level = Di::Level<HostSettingsPreferences>;

    void Init(Di::Optional<Engine::PreferencesStore> preferences);
    using Injection = Di::Method<&HostSettingsPreferences::Init>;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Engine::PreferencesStore> _preferences;
};

}  // namespace Tovak::HostApplication::Views
