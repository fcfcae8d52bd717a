#pragma once

class TA_BGAnimations_BallSpawnerRotation;

namespace Tovak::Engine {
class PhysicsScene2D;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

// The balls drifting behind the round screen's cards: "GRP_Background" with its own 2D physics, walls just
// outside the screen's sides, and BallCount drawn balls ("Balls/<n>") of which a rotation spawner shows some.
struct BackgroundBallsTemplate {
    static constexpr int BallCount = 24;
    // A ball's size in its own units; its start scale (110 to 129) makes it about a world unit wide.
    static constexpr float BallSize = 0.0075f;
    // The balls' sorting order: behind everything of the round screen but its backdrop band (-10) and the
    // room's video behind it; the pop-ups' canvases draw over the round camera's picture.
    static constexpr int BallOrder = -5;

    static BackgroundBallsTemplate Build(Engine::SceneObject& parent);

    Engine::SceneObject* root = nullptr;
    Engine::PhysicsScene2D* physics = nullptr;
    TA_BGAnimations_BallSpawnerRotation* spawner = nullptr;
};

}  // namespace Tovak::BingoClient
