/*
 * Builds the board from static colliders and runs the balls over it. Setup builds the board,
 * obtains the pool and hands the model to bumpers and baskets; Drop only queues timed releases.
 * OnUpdate turns due releases into spawned balls, then watches each active ball, nudging a stalled
 * one and landing one whose time is up. BuildBoard and Pool do their work on the first call, so
 * other methods can call them again freely.
 */
#include "liveops/views/goldenball/GameField.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/logging/Log.h"
#include "liveops/views/goldenball/BoosterBumper.h"
#include "liveops/views/goldenball/GoldenBallDropMonoInstaller.h"
#include "liveops/views/goldenball/WinField.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/PhysicsScene2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::Views {
namespace {

double Now() {
    return Core::FrameLoop::Main().Now(Core::TimeKind::Scaled);
}

Engine::SceneObject& AddStatic(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 at) {
    Engine::SceneObject& object = parent.CreateChild(name);
    object.Transform().SetLocalPosition({at.x, at.y, 0});
    // A static body is moved by neither gravity nor a ball's hit, so the obstacles stay where they
    // are put.
    object.AddComponent<Engine::Rigidbody2D>().SetBodyType(Engine::RigidbodyType2D::Static);
    return object;
}

void AddWall(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 at, Engine::Vector2 size) {
    AddStatic(parent, name, at).AddComponent<Engine::BoxCollider2D>().SetSize(size);
}

void AddPeg(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 at) {
    auto& collider = AddStatic(parent, name, at).AddComponent<Engine::CircleCollider2D>();
    collider.SetRadius(GameField::PegRadius);
    collider.SetBounciness(0.4f);
}

// The bumper slots, between the pegs' rows.
constexpr Engine::Vector2 BumperPlaces[GameField::BumperSlots] = {{-2.5f, 1.2f}, {0, 2.6f}, {2.5f, 1.2f}};

}  // namespace

GameField& GameField::Build(Engine::SceneObject& parent) {
    GameField& field = parent.CreateChild("GameField").AddComponent<GameField>();
    field.BuildBoard();
    return field;
}

void GameField::BuildBoard() {
    // The physics scene is the mark of a built board; without this check a second call would
    // double the obstacles and the lists.
    if (*physics_ != nullptr) {
        return;
    }
    Engine::SceneObject& root = Object();
    GameField& field = *this;
    *field.physics_ = &root.AddComponent<Engine::PhysicsScene2D>();
    (*field.physics_)->SetGravity({0, -19.62f});

    // The walls are 0.4 thick and centred 0.2 outside HalfWidth, so their inner faces stand
    // exactly at -5 and 5.
    AddWall(root, "Wall_Left", {-HalfWidth - 0.2f, 0}, {0.4f, 17});
    AddWall(root, "Wall_Right", {HalfWidth + 0.2f, 0}, {0.4f, 17});
    AddWall(root, "Floor", {0, -7.8f}, {2 * HalfWidth + 0.8f, 0.4f});
    // The tubes' sides.
    for (int tube = 0; tube < Tubes; ++tube) {
        // The sides are centred 0.84 apart and 0.12 thick, which leaves 0.72 clear for a ball 0.44
        // wide.
        const Engine::Vector2 mouth = field.TubePosition(tube);
        AddWall(root, "Tube_" + std::to_string(tube) + "_Left", {mouth.x - 0.42f, mouth.y}, {0.12f, 1.4f});
        AddWall(root, "Tube_" + std::to_string(tube) + "_Right", {mouth.x + 0.42f, mouth.y}, {0.12f, 1.4f});
    }
    // Pegs in staggered rows, none nearer a bumper than a ball's room.
    constexpr float clearance = BoosterBumper::Radius + PegRadius + LeastGap;
    int peg = 0;
    for (int row = 0; row < 7; ++row) {
        // Seven rows from y = 5 down to -3.4, before any peg is left out.
        const float y = 5 - row * 1.4f;
        const bool shifted = row % 2 == 1;
        // An unshifted row runs from -4.2 to 4.2 with seven pegs, a shifted one from -3.5 to 3.5
        // with six. The bound is 4.25 because repeated float steps may end slightly past 4.2 and
        // would lose the last peg.
        for (float x = -4.2f + (shifted ? 0.7f : 0); x <= 4.25f; x += 1.4f) {
            bool clear = true;
            for (const Engine::Vector2& bumper : BumperPlaces) {
                const float dx = bumper.x - x;
                const float dy = bumper.y - y;
                // Squares are compared, which spares the root. The clearance is 0.5 + 0.12 + 0.54
                // = 1.16, squared about 1.35. The peg at (0, 2.2) is 0.4 from the bumper at (0,
                // 2.6) and is left out; the one at (0.7, 3.6) gives 0.49 + 1 = 1.49 and stays.
                clear = clear && dx * dx + dy * dy >= clearance * clearance;
            }
            if (clear) {
                // The number goes up only for pegs that are placed, so the names run without gaps.
                AddPeg(root, "Peg_" + std::to_string(peg++), {x, y});
            }
        }
    }
    for (int slot = 0; slot < BumperSlots; ++slot) {
        Engine::SceneObject& object = AddStatic(root, "Bumper_" + std::to_string(slot), BumperPlaces[slot]);
        auto& collider = object.AddComponent<Engine::CircleCollider2D>();
        collider.SetRadius(BoosterBumper::Radius);
        collider.SetBounciness(0.8f);
        // Kept in slot order, which Setup relies on to match slots with the model's bumpers.
        field.bumpers_->push_back(&object.AddComponent<BoosterBumper>());
    }
    // Seven baskets between separators, their rim at RimY.
    const float width = 2 * HalfWidth / Baskets;
    for (int basket = 0; basket < Baskets; ++basket) {
        const float left = -HalfWidth + basket * width;
        // The first basket has the left wall as its side and the last one the right wall, so seven
        // baskets need six separators.
        if (basket > 0) {
            AddWall(root, "Separator_" + std::to_string(basket), {left, RimY - 0.9f}, {0.1f, 1.8f});
        }
        // The basket's trigger area fills it between its separators, under the rim.
        Engine::SceneObject& object = AddStatic(root, "WinField_" + std::to_string(basket),
                                                {left + width / 2, RimY - BasketDepth / 2 - RimGap});
        auto& area = object.AddComponent<Engine::BoxCollider2D>();
        // The separators take 0.05 from each side of a basket, so the area stops 0.01 short of
        // them. In height it reaches from -5.8 to -7.5, just above the floor's top at -7.6.
        area.SetSize({width - 0.12f, BasketDepth});
        // A trigger reports the ball without stopping it.
        area.SetIsTrigger(true);
        WinField& winField = object.AddComponent<WinField>();
        winField.SetIndex(basket);
        field.baskets_->push_back(&winField);
    }
    // A container set by the template is kept; a board made in code gets its own here.
    if (!_ballsContainer) {
        _ballsContainer = &root.CreateChild("Balls").Transform();
    }
}

Ball::Pool& GameField::Pool(int balls) {
    // The number of balls counts only on the call that makes the pool. Setup therefore passes the
    // real number, and later calls pass 1 just to reach the pool.
    if (_ballPool == nullptr) {
        // Comes first because the binding below needs the balls' container, which may be made
        // there.
        BuildBoard();
        *ownPool_ = Di::Context::CreateRoot("GameField");
        GoldenBallDrop::GoldenBallDropMonoInstaller::BindBallPool((*ownPool_)->Container(), Ball::Template(),
                                                                  *_ballsContainer, balls);
        (*ownPool_)->Start();
        _ballPool = (*ownPool_)->Container().Resolve<Ball::Pool>();
    }
    return *_ballPool;
}

void GameField::OnDestroy() {
    // The board lets go of the pool before disposing of the context that made it. With an injected
    // pool there is no own context, and nothing is disposed of here.
    _ballPool = nullptr;
    if (*ownPool_ != nullptr) {
        (*ownPool_)->Dispose();
    }
    Engine::Component::OnDestroy();
}

Engine::Vector2 GameField::TubePosition(int tubeIndex) const {
    // The three tubes stand at x = -3, 0 and 3.
    return {(tubeIndex - 1) * 3.0f, TubeY};
}

void GameField::Setup(std::shared_ptr<Application::IGoldenBallDropViewModel> model) {
    model_ = std::move(model);
    BuildBoard();
    // Must come before the baskets are given their board, since they receive the pool along with
    // the model.
    Pool(model_->BallsPerDrop());
    for (WinField* basket : *baskets_) {
        basket->SetBoard(model_, _ballPool);
    }
    const std::vector<Application::IGoldenBallDropViewModel::Bumper> bumpers =
        model_->GetBumpers(BumperSlots);
    // Slots past the end of the model's list are given null, which leaves them empty.
    for (std::size_t slot = 0; slot < bumpers_->size(); ++slot) {
        (*bumpers_)[slot]->SetModel(model_);
        (*bumpers_)[slot]->SetBumper(slot < bumpers.size() ? bumpers[slot] : nullptr);
    }
    RefreshBaskets();
}

void GameField::RefreshBaskets() {
    const std::vector<int> points = model_->Baskets();
    // With unequal counts the baskets keep their old values, as the loop below would otherwise
    // index past the shorter list.
    if (points.size() != baskets_->size()) {
        Framework::Log::Error(
            fmt::format("[GoldenBallDrop] Baskets count ({0}) and HolesPoints count ({1}) should be equal.",
                        baskets_->size(), points.size()));
        return;
    }
    const int multiplier = model_->Multiplier();
    for (std::size_t basket = 0; basket < baskets_->size(); ++basket) {
        (*baskets_)[basket]->SetValue(points[basket] * multiplier);
    }
}

void GameField::Drop(int tubeIndex, int count) {
    const double now = Now();
    for (int ball = 0; ball < count; ++ball) {
        // Three balls dropped at 10 s are due at 10.1, 10.2 and 10.3 s. Nothing is spawned before
        // OnUpdate finds them due, and a later drop simply adds to the queue.
        releases_.push_back({now + BallInterval * (ball + 1), tubeIndex});
    }
}

Engine::Vector3 GameField::DrawOffset(Core::Random& random) {
    for (;;) {
        const auto x = static_cast<float>(random.NextDouble() * 2 - 1);
        const auto y = static_cast<float>(random.NextDouble() * 2 - 1);
        // Drawing again outside the unit disc keeps the points evenly spread. (0.9, 0.9) gives
        // 1.62 and is refused; x = 0.01 gives a sideways 0.0008, under LeastSideways, and is
        // refused too.
        if (x * x + y * y <= 1 && std::abs(x * Offset) >= LeastSideways) {
            return {x * Offset, y * Offset, 0};
        }
    }
}

void GameField::ReleaseBall(int tubeIndex) {
    const Engine::Vector2 mouth = TubePosition(tubeIndex);
    Ball& ball = *Pool(1).Spawn({mouth.x, mouth.y, 0});
    ball.Drop(tubeIndex, DrawOffset(Core::Random::Shared()));
    // Spawning does not reset this time, and WatchProgress counts StuckSeconds from it, so it has
    // to be set at each release.
    ball.leftTubeAt = Now();
}

void GameField::OnUpdate() {
    if (*physics_ == nullptr) {
        return;
    }
    const double now = Now();
    for (std::size_t next = 0; next < releases_.size();) {
        if (releases_[next].at <= now) {
            const int tube = releases_[next].tubeIndex;
            // Erasing moves the next release into this index, so the index advances only when
            // nothing was erased.
            releases_.erase(releases_.begin() + static_cast<std::ptrdiff_t>(next));
            ReleaseBall(tube);
        } else {
            ++next;
        }
    }
    // Until Setup has given the baskets their model, balls are released but neither nudged nor
    // landed.
    if (model_ == nullptr) {
        return;
    }
    // The baskets' trigger areas take the balls that land; one that stalls is nudged, and one still on the
    // board after its time drops into the basket under it.
    for (Ball* ball : Pool(1).Active()) {
        // Active gives a copy of the list, so a landing that returns the ball to the pool does not
        // disturb this loop.
        if (WatchProgress(*ball, now)) {
            const float x = ball->Object().Transform().Position().x - Object().Transform().Position().x;
            (*baskets_)[static_cast<std::size_t>(BasketUnder(x))]->Land(*ball);
        }
    }
}

bool GameField::WatchProgress(Ball& ball, double now) {
    // Tested before the body is looked for, so even a ball without one ends its drop on time.
    if (now - ball.leftTubeAt >= StuckSeconds) {
        return true;
    }
    auto* body = ball.Object().GetComponent<Engine::Rigidbody2D>();
    if (body == nullptr) {
        return false;
    }
    const float y = ball.Object().Transform().Position().y;
    // The mark moves only after a full step down. From a mark of 2.0, a ball at 1.8 has made no
    // progress yet and one at 1.75 has, so small bounces do not restart the clock.
    if (ball.lowSince < 0 || y <= ball.lowestY - ProgressStep) {
        ball.lowestY = y;
        ball.lowSince = now;
    } else if (now - ball.lowSince >= StallSeconds) {
        // Towards the board's middle first, then the other way at each stall after.
        const float x = ball.Object().Transform().Position().x - Object().Transform().Position().x;
        // At x = 2 the first nudge goes left (-1); if the ball is still right of the middle at the
        // next stall, it goes right (+1). x = 0 counts as left of the middle.
        const float side = (x > 0) == (ball.nudges % 2 == 0) ? -1.0f : 1.0f;
        body->WakeUp();
        body->SetVelocity({side * Nudge.x, Nudge.y});
        ++ball.nudges;
        // The watch starts afresh from here; with the old time kept, the ball would be nudged
        // again on the next frame.
        ball.lowestY = y;
        ball.lowSince = now;
    }
    return false;
}

int GameField::BasketUnder(float x) {
    // A basket is 10 / 7, about 1.43, wide. x = 0 gives 3.5 and so basket 3, the middle one; x = 5
    // gives 7, which the clamp brings back to 6.
    const auto basket = static_cast<int>(std::floor((x + HalfWidth) / (2 * HalfWidth / Baskets)));
    return std::clamp(basket, 0, Baskets - 1);
}

}  // namespace Tovak::Views
