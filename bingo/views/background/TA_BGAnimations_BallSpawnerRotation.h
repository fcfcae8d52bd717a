#pragma once

#include <vector>

#include "platform/di/Declarations.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"

// Shows a random number of its balls, chosen once at start; with fewer balls it shows them all. No namespace:
// a scene component.
class TA_BGAnimations_BallSpawnerRotation : public Tovak::Engine::Component {
public:
    std::vector<Tovak::Engine::Ref<Tovak::Engine::SceneObject>> _balls;
    Tovak::Engine::Vector2 _ballsCount{15, 25};
    int _ballsNumber = 15;
    std::vector<Tovak::Engine::Ref<Tovak::Engine::SceneObject>> _ballsAll;
    std::vector<Tovak::Engine::Ref<Tovak::Engine::SceneObject>> _ballsActive;
    using Level = Tovak::Di::Level<TA_BGAnimations_BallSpawnerRotation>;
    using References = Tovak::Engine::References<&TA_BGAnimations_BallSpawnerRotation::_balls>;

protected:
    void OnStart() override;
};
