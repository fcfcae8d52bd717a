#pragma once

namespace Tovak::Engine {
class Scene;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

class HostModeHudView;

// Host mode's control strip and its banner: on a dark bar, the round play/stop button and the sound, pause
// and green-screen switches on the left, the live, music, offline and queue badges on the right; the
// banner pops up just above the bar (the directors' messages take the place below it).
class HostModeHudTemplate {
public:
    static constexpr float Width = 1040;
    static constexpr float StripHeight = 150;
    static constexpr float BannerHeight = 110;
    static constexpr float BannerGap = 10;
    static constexpr float Height = BannerHeight + BannerGap + StripHeight;

    // Adds the HUD to `object` (a rect transform of Width x Height: the banner's place at its top, the strip
    // at its foot) and builds its parts under it.
    static HostModeHudView& Build(Engine::SceneObject& object);
    // The HUD on a canvas of its own over a room scene's round screen ("Canvas_HostMode", under the
    // overlay's top bar), the strip's top `stripTop` below the screen's top edge.
    static HostModeHudView& AddToScene(Engine::Scene& scene, float stripTop);
};

}  // namespace Tovak::BingoClient
