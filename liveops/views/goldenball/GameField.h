#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "liveops/contracts/IGoldenBallDropViewModel.h"
#include "liveops/views/goldenball/Ball.h"
#include "platform/di/Declarations.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Core {
class Random;
}  // namespace Tovak::Core

namespace Tovak::Di {
class Context;
}  // namespace Tovak::Di

namespace Tovak::Engine {
class PhysicsScene2D;
class SceneObject;
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Views {

class BoosterBumper;
class WinField;

// The golden ball drop's board on the 2D physics, built in code in board units (10 wide, 16 high, the
// origin at its centre): three tubes at the top, rows of pegs, three bumper slots, walls, and seven baskets
// at the bottom. A drop releases its balls from a tube, the first 0.1 s after the call and one every 0.1 s
// after it, each with a small random offset; a ball lands when it enters a basket's trigger area, under the
// baskets' rim. No two obstacles leave a gap a ball can wedge in; a ball that stops coming down all the same
// (at rest or balanced on a peg's or a separator's top, or bouncing in place on a bumper's) is nudged up and
// sideways once it has come no lower for StallSeconds, the other way at the next stall; one still on the
// board StuckSeconds after it left its tube drops into the basket under it and scores that basket's value,
// so that every drop ends and every ball scores. The balls come from the pool
// of the pop-up's own context (`GoldenBallDrop::GoldenBallDropMonoInstaller`), or from a pool of the board's
// own where none is bound.
class GameField : public Engine::Component {
public:
    static constexpr int Tubes = 3;
    static constexpr int Baskets = 7;
    static constexpr int BumperSlots = 3;
    static constexpr double BallInterval = 0.1;
    static constexpr double StuckSeconds = 8;
    // A ball that has come no lower than ProgressStep under its lowest place for StallSeconds is stalled,
    // and nudged at Nudge.
    static constexpr float ProgressStep = 0.25f;
    static constexpr double StallSeconds = 1;
    static constexpr Engine::Vector2 Nudge{1.5f, 1.5f};
    static constexpr float PegRadius = 0.12f;
    // The least room between two obstacles: a ball's width and a margin, so that none wedges between them.
    static constexpr float LeastGap = 2 * Ball::Radius + 0.1f;
    static constexpr float HalfWidth = 5;
    static constexpr float RimY = -5.6f;
    // A basket's trigger area: its height, and how far under the rim it starts.
    static constexpr float BasketDepth = 1.7f;
    static constexpr float RimGap = 0.2f;
    static constexpr float TubeY = 7;
    // The radius of the disc round a tube's mouth in which a ball appears.
    static constexpr float Offset = 0.08f;
    // The least sideways offset a ball gets, so that none falls straight onto a peg's top.
    static constexpr float LeastSideways = 0.001f;

    // Where the balls are made: a child of the board, set in the pop-up's template.
    Engine::Ref<Engine::Transform> _ballsContainer;

    using Level = Di::Level<GameField>;
    using References = Engine::References<&GameField::_ballsContainer>;
    void Init(Di::Optional<Ball::Pool> ballPool) { _ballPool = std::move(ballPool); }
    using Injection = Di::Method<&GameField::Init>;

    // A board under the parent, built.
    static GameField& Build(Engine::SceneObject& parent);
    // Builds the board's objects on this object, the physics on it, once (a copy of a template holds an
    // unbuilt board: boards are built, not copied).
    void BuildBoard();

    // Takes the model: the bumpers for the slots and the baskets' values.
    void Setup(std::shared_ptr<Application::IGoldenBallDropViewModel> model);
    // The baskets' shown values from the model's baskets and multiplier (after a multiplier change).
    void RefreshBaskets();
    // Releases the balls from the tube.
    void Drop(int tubeIndex, int count);
    // The basket under a place across the board (the edge one beyond its sides).
    static int BasketUnder(float x);

    Engine::Vector2 TubePosition(int tubeIndex) const;
    // A ball's offset from its tube's mouth: a point drawn evenly in the disc of radius Offset, drawn again
    // while its sideways part is under LeastSideways; no depth.
    static Engine::Vector3 DrawOffset(Core::Random& random);
    const std::vector<BoosterBumper*>& BumperViews() const { return *bumpers_; }
    const std::vector<WinField*>& WinFields() const { return *baskets_; }
    Ball::Pool* Balls() const { return _ballPool.get(); }
    Engine::PhysicsScene2D* Physics() const { return *physics_; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    struct Release {
        double at;
        int tubeIndex;
    };

    void ReleaseBall(int tubeIndex);
    // Nudges a ball that stalls on the board; true once it has been on the board too long.
    bool WatchProgress(Ball& ball, double now);
    // The injected pool, or one of the board's own with at least the balls.
    Ball::Pool& Pool(int balls);

    std::shared_ptr<Ball::Pool> _ballPool;
    std::shared_ptr<Application::IGoldenBallDropViewModel> model_;
    // The context of the board's own pool, when none was injected.
    Engine::NotCopied<std::shared_ptr<Di::Context>> ownPool_;
    // The parts BuildBoard made; a copy of the board holds none.
    Engine::NotCopied<Engine::PhysicsScene2D*> physics_;
    Engine::NotCopied<std::vector<BoosterBumper*>> bumpers_;
    Engine::NotCopied<std::vector<WinField*>> baskets_;
    std::vector<Release> releases_;
};

}  // namespace Tovak::Views
