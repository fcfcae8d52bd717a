#pragma once

#include <memory>
#include <vector>

#include "platform/di/MemoryPool.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Views {

// A golden ball on the board: the tube it was dropped from, its bumper hits and when it left its tube (game
// time), for the basket it lands in. It waits frozen where the pool places it until it is dropped.
class Ball : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;
    static constexpr float Radius = 0.22f;

    // The board's balls, copies of the ball template kept inactive between drops; a spawned ball stands at
    // the given place, unturned and at rest.
    class Pool : public Di::MemoryPool<Ball(Engine::Vector3)> {
    public:
        // Takes the ball off the board.
        void Return(Ball& ball);
        // The balls on the board now, in the order they were spawned.
        std::vector<Ball*> Active() const;

    protected:
        void OnSpawned(Ball& ball, Engine::Vector3 place) override;
        void OnDespawned(Ball& ball) override;
        void OnDestroyed(Ball& ball) override;

    private:
        std::vector<Ball*> active_;
    };

    // A ball: its body and collider, made inactive.
    static std::shared_ptr<Engine::SceneTemplate> Template();

    // Leaves the tube: moved by the offset from where the pool placed it, its body cleared of constraints and
    // woken, to fall under gravity alone.
    void Drop(int tube, Engine::Vector3 offset);

    int tubeIndex = -1;
    int bumpersHits = 0;
    double leftTubeAt = 0;
    // The lowest place it has come to on the board and since when (game time; negative before the first
    // watch), and how often it has been nudged on this drop.
    float lowestY = 0;
    double lowSince = -1;
    int nudges = 0;
};

}  // namespace Tovak::Views
