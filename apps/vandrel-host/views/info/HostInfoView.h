#pragma once

#include <cstdint>
#include <optional>

namespace Tovak::Engine {
class PreferencesStore;
}  // namespace Tovak::Engine

namespace Tovak::HostApplication::Views {

// The host's main screen. Its settings: the level at or below which a player counts as a newcomer.
class HostInfoView {
public:
    // The newcomers' threshold, under the preferences key "LowLevelPlayer" (default 0): read once from the
    // preferences, each write stored at once. The host scene hands over its preferences; without them the
    // value lives in memory only. Main thread only.
    class Settings {
    public:
        static constexpr const char* LowLevelPlayerKey = "LowLevelPlayer";

        static void UsePreferences(Engine::PreferencesStore* preferences);
        static std::int32_t LowLevelPlayer();
        static void SetLowLevelPlayer(std::int32_t level);

    private:
        static inline Engine::PreferencesStore* preferences_ = nullptr;
        static inline std::optional<std::int32_t> lowLevelPlayer_;
    };
};

}  // namespace Tovak::HostApplication::Views
