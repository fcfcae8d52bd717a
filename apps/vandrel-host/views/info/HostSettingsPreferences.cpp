/*
 * Lends the injected store to the static settings as a raw pointer, and holds shared ownership so
 * that the pointer stays valid until it is withdrawn.
 */
#include "apps/vandrel-host/views/info/HostSettingsPreferences.h"

#include "apps/vandrel-host/views/info/HostInfoView.h"
#include "platform/engine/storage/PreferencesStore.h"

namespace Tovak::HostApplication::Views {

void HostSettingsPreferences::Init(Di::Optional<Engine::PreferencesStore> preferences) {
    _preferences = std::move(preferences);
    if (_preferences != nullptr) {
        HostInfoView::Settings::UsePreferences(_preferences.get());
    }
}

void HostSettingsPreferences::OnDestroy() {
    // If a different store has been registered since, it stays in place.
    if (_preferences != nullptr && HostInfoView::Settings::Preferences() == _preferences.get()) {
        HostInfoView::Settings::UsePreferences(nullptr);
    }
    _preferences.reset();
}

}  // namespace Tovak::HostApplication::Views
