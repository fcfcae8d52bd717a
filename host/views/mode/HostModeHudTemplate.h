#pragma once

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient::Views {

class HostModeHudView;

// Host mode's control strip and its banner: on a dark bar, the round play/stop button and the sound, pause
// and green-screen switches on the left, the live, music, offline and queue badges on the right; the
// banner hangs below the bar.
class HostModeHudTemplate {
public:
    static constexpr float Width = 1040;
    static constexpr float StripHeight = 150;
    static constexpr float BannerHeight = 110;
    static constexpr float Height = StripHeight + 20 + BannerHeight;

    // Adds the HUD to `object` (a rect transform of Width x Height) and builds its parts under it.
    static HostModeHudView& Build(Engine::SceneObject& object);
};

}  // namespace Tovak::BingoClient::Views
