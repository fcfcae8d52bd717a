#include "apps/vandrel-host/views/info/HostInfoView.h"

#include "platform/engine/storage/PreferencesStore.h"

namespace Tovak::HostApplication::Views {

void HostInfoView::Settings::UsePreferences(Engine::PreferencesStore* preferences) {
    preferences_ = preferences;
    // Read again from the new store at the next use.
    lowLevelPlayer_.reset();
}

std::int32_t HostInfoView::Settings::LowLevelPlayer() {
    if (!lowLevelPlayer_) {
        lowLevelPlayer_ = preferences_ != nullptr ? preferences_->GetInt(LowLevelPlayerKey, 0) : 0;
    }
    return *lowLevelPlayer_;
}

void HostInfoView::Settings::SetLowLevelPlayer(std::int32_t level) {
    lowLevelPlayer_ = level;
    if (preferences_ != nullptr) {
        preferences_->SetInt(LowLevelPlayerKey, level);
    }
}

}  // namespace Tovak::HostApplication::Views
