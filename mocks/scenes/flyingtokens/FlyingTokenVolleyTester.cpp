#include "mocks/scenes/flyingtokens/FlyingTokenVolleyTester.h"

#include "framework/logging/Log.h"

namespace Tovak::Mock {

void FlyingTokenVolleyTester::SendVolley() {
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
        _from->Position(), _to->Position());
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
