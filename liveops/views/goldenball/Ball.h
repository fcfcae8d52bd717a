#pragma once

#include <vector>

#include "platform/engine/scene/Component.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Views {

// A golden ball on the board: the tube it was dropped from, its bumper hits and when it left its tube (game
// time), for the basket it lands in.
class Ball : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;
    static constexpr float Radius = 0.22f;

    // The board's balls, made as they are first needed and kept inactive between drops.
    class Pool {
    public:
        explicit Pool(Engine::SceneObject& parent) : parent_(&parent) {}
        // An inactive ball made ready for a drop (made when none is free).
        Ball& Get();
        // Takes the ball off the board.
        void Return(Ball& ball);
        // The balls on the board now.
        std::vector<Ball*> Active() const;
        // Makes balls up to the count, inactive.
        void Prewarm(int count);

    private:
        Ball& Make();

        Engine::SceneObject* parent_;
        std::vector<Ball*> all_;
    };

    int tubeIndex = -1;
    int bumpersHits = 0;
    double leftTubeAt = 0;
};

}  // namespace Tovak::Views
