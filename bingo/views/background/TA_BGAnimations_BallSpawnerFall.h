#pragma once

#include <vector>

#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"

// Drops its balls one after another from above an area onto a floor while it is switched on, keeps at most a
// set's worth shown (hiding the oldest) and plays the floor's animation after every full set. With fewer
// balls than a set, the oldest shown one is dropped again. No namespace: a scene component.
class TA_BGAnimations_BallSpawnerFall : public Tovak::Engine::Component {
public:
    std::vector<Tovak::Engine::Ref<Tovak::Engine::SceneObject>> _balls;
    // Its local x is the half-width of the drop area, its world height the drop height.
    Tovak::Engine::Ref<Tovak::Engine::Transform> _rangeX;
    // Its local z is the half-depth of the drop area.
    Tovak::Engine::Ref<Tovak::Engine::Transform> _rangeZ;
    Tovak::Engine::Ref<Tovak::Engine::Animation> _ground;
    Tovak::Engine::Vector2 _scaleRange{110, 130};
    int _curBall = 0;
    float _spawnTime = 0.1f;
    Tovak::Engine::Vector2 _ballsCount{40, 60};
    int _ballsNumber = 15;
    std::vector<Tovak::Engine::Ref<Tovak::Engine::SceneObject>> _ballsAll;
    std::vector<Tovak::Engine::Ref<Tovak::Engine::SceneObject>> _ballsActive;
    using Level = Tovak::Di::Level<TA_BGAnimations_BallSpawnerFall>;
    using References = Tovak::Engine::References<
        &TA_BGAnimations_BallSpawnerFall::_balls, &TA_BGAnimations_BallSpawnerFall::_rangeX,
        &TA_BGAnimations_BallSpawnerFall::_rangeZ, &TA_BGAnimations_BallSpawnerFall::_ground>;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Drop();
    void AfterDrop();
};
