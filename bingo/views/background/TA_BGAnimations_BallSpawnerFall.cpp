/*
 * While the component is enabled, a routine alternates Drop and AfterDrop with short waits between
 * them. Balls move between two lists: _ballsAll holds the hidden ones still to be drawn,
 * _ballsActive the shown ones in drop order, oldest at the front. OnEnable rebuilds both lists
 * before the routine first uses them.
 */
#include "bingo/views/background/TA_BGAnimations_BallSpawnerFall.h"

#include "platform/core/Random.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Task.h"

using Tovak::Core::Random;
using Tovak::Core::TimeSpan;

void TA_BGAnimations_BallSpawnerFall::OnEnable() {
    _ballsNumber = Random::Shared().Next(static_cast<int>(_ballsCount.x), static_cast<int>(_ballsCount.y));
    _ballsAll.clear();
    _ballsActive.clear();
    for (const auto& ball : _balls) {
        if (ball) {
            ball->SetActive(false);
            _ballsAll.push_back(ball);
        }
    }
    StartRoutine([this]() -> Tovak::Tasks::Task<> {
        co_await Tovak::Tasks::Delay(TimeSpan::FromSeconds(0.1));
        for (;;) {
            Drop();
            co_await Tovak::Tasks::Delay(TimeSpan::FromSeconds(_spawnTime));
            AfterDrop();
            co_await Tovak::Tasks::Delay(TimeSpan::FromSeconds(0.1));
        }
    });
}

void TA_BGAnimations_BallSpawnerFall::OnDisable() {
    for (const auto& ball : _balls) {
        if (ball) {
            ball->SetActive(false);
        }
    }
}

void TA_BGAnimations_BallSpawnerFall::Drop() {
    Random& random = Random::Shared();
    Tovak::Engine::Ref<Tovak::Engine::SceneObject> ball;
    if (!_ballsAll.empty()) {
        const auto index = static_cast<std::size_t>(random.Next(static_cast<int>(_ballsAll.size())));
        ball = _ballsAll[index];
        // Taken out of the hidden list, so a ball cannot be drawn twice while it is shown.
        _ballsAll.erase(_ballsAll.begin() + static_cast<std::ptrdiff_t>(index));
    } else if (!_ballsActive.empty()) {
        // Fewer balls than a set: the oldest one shown falls again.
        ball = _ballsActive.front();
        _ballsActive.erase(_ballsActive.begin());
        ball->SetActive(false);
    }
    if (!ball) {
        return;
    }
    _ballsActive.push_back(ball);
    const Tovak::Engine::Vector3 origin = GetTransform().Position();
    // A local x of 3 lets the ball start up to 3 to either side of the spawner; a missing range
    // object gives 0, so that axis does not vary.
    const float r = _rangeX ? _rangeX->LocalPosition().x : 0;
    const float s = _rangeZ ? _rangeZ->LocalPosition().z : 0;
    const float height = _rangeX ? _rangeX->Position().y : origin.y;
    const float x = origin.x + random.Range(-r, r);
    const float z = origin.z + random.Range(-s, s);
    ball->Transform().SetPosition({x, height, z});
    ball->SetActive(true);
    const auto spin = static_cast<float>(random.Next(-45, 45));
    if (auto* body = ball->GetComponent<Tovak::Engine::Rigidbody2D>()) {
        // A reused ball may still carry the speed of its last fall, so that is zeroed; the spin is
        // added to what the body already has.
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(body->AngularVelocity() + spin);
    }
    const auto scale =
        static_cast<float>(random.Next(static_cast<int>(_scaleRange.x), static_cast<int>(_scaleRange.y)));
    ball->Transform().SetLocalScale({scale, scale, scale});
}

void TA_BGAnimations_BallSpawnerFall::AfterDrop() {
    _curBall += 1;
    if (_curBall >= _ballsNumber) {
        if (_ground) {
            _ground->Play();
        }
        _curBall = 0;
    }
    // With a set of 40, the 40th drop brings the list to 40 and the oldest ball is hidden, leaving
    // 39. With fewer than 40 balls this is not reached, and Drop recycles the oldest itself.
    if (static_cast<int>(_ballsActive.size()) >= _ballsNumber) {
        Tovak::Engine::Ref<Tovak::Engine::SceneObject> oldest = _ballsActive.front();
        if (oldest) {
            oldest->SetActive(false);
            _ballsAll.push_back(oldest);
        }
        _ballsActive.erase(_ballsActive.begin());
    }
}
