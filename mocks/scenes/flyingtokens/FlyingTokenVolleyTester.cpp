/*
 * Sends a volley between two scene points and can replay it faster. It keeps one volley at a time,
 * which sending replaces, speeding up reuses and destroying the tester releases.
 */
#include "mocks/scenes/flyingtokens/FlyingTokenVolleyTester.h"

#include "framework/logging/Log.h"

namespace Tovak::Mock {

Engine::Vector3 FlyingTokenVolleyTester::ScreenPoint(const Engine::Transform& point) const {
    const Engine::Vector3 world = point.Position();
    const Engine::Vector3 screen = _camera ? _camera->WorldToScreenPoint(world) : world;
    // The depth is set to 0, so a camera's distance to the point does not reach the tokens.
    return {screen.x, screen.y, 0};
}

void FlyingTokenVolleyTester::SendVolley() {
    // Leaving before the old volley is disposed keeps it usable for SpeedUp.
    if (factory_ == nullptr || !_from || !_to) {
        return;
    }
    if (*_volley != nullptr) {
        (*_volley)->Dispose();
    }
    *_volley = factory_->Create(
        _itemId, _amount,
        [] {
            Framework::Log::Info("Token Landed");
            return Rx::Observable<>::ReturnUnit();
        },
        ScreenPoint(*_from), ScreenPoint(*_to));
    (*_volley)->SetTokenFlightDuration(_tokenFlightDuration);
    (*_volley)->SetTokenSpawnDelay(_tokenSpawnDelay);
    (*_volley)->SetExplosionRange(_explosionRange);
    (*_volley)->SetExplosionDuration(_explosionDuration);
    (*_volley)->SendVolley();
}

void FlyingTokenVolleyTester::SpeedUp() {
    if (*_volley == nullptr) {
        return;
    }
    (*_volley)->SetTokenFlightDuration(_speedUpDuration);
    (*_volley)->SendVolley();
}

void FlyingTokenVolleyTester::OnDestroy() {
    if (*_volley != nullptr) {
        (*_volley)->Dispose();
        _volley->reset();
    }
}

}  // namespace Tovak::Mock
