#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/contracts/ApiTypes.h"
#include "framework/flyingtokens/FlyingTokenView.h"
#include "platform/di/Declarations.h"
#include "platform/di/Factory.h"
#include "platform/engine/math/Vector3.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace Tovak::Framework {

class IImageViewModel;

// One volley of tokens: launched from the pool one per spawn delay (all at once for 0), each flying from the
// start to the end point, optionally after a burst around the start. Each landing runs the callback and waits
// for its stream and for the token's landing to be shown before the token goes back to the pool.
class FlyingTokenVolley : public std::enable_shared_from_this<FlyingTokenVolley> {
public:
    using LandingCallback = std::function<Rx::Observable<Rx::Unit>()>;
    class Factory : public Di::Factory<FlyingTokenVolley(Api::ItemId, int, LandingCallback, Engine::Vector3,
                                                         Engine::Vector3)> {};
    using Dependencies = Di::Dependencies<FlyingTokenView::Pool, IImageViewModel>;

    FlyingTokenVolley(Api::ItemId itemId, int tokenAmount, LandingCallback doOnTokenLanding,
                      Engine::Vector3 from, Engine::Vector3 to,
                      std::shared_ptr<FlyingTokenView::Pool> flyingTokenPool,
                      std::shared_ptr<IImageViewModel> imageViewModel);
    ~FlyingTokenVolley();
    FlyingTokenVolley(const FlyingTokenVolley&) = delete;
    FlyingTokenVolley& operator=(const FlyingTokenVolley&) = delete;

    bool IsVolleySent = false;

    void SetTokenFlightDuration(float seconds) { _tokenFlightDuration = seconds; }
    void SetTokenSpawnDelay(float seconds) { _tokenSpawnDelay = seconds; }
    void SetExplosionRange(float range) { _explosionRange = range; }
    void SetExplosionDuration(float seconds) { _explosionDuration = seconds; }

    // Re-aims every token in flight with the current flight duration, then launches the rest.
    void SendVolley();

    // One value when the last token has finished, or has been launched.
    Rx::Observable<Rx::Unit> VolleyFinished() const { return _volleyFinished; }
    Rx::Observable<Rx::Unit> LastTokenDeparted() const { return _lastTokenDeparted; }
    bool HasLastTokenDeparted() const { return _tokenAmount > 0 && _tokenLeftToSpawn == 0; }

    int TokenLeft() const { return _tokenLeft; }
    int TokenLeftToSpawn() const { return _tokenLeftToSpawn; }
    std::size_t SpawnedTokenCount() const { return _spawnedTokens.size(); }

    // Stops the launches and returns every token still out to the pool.
    void Dispose();

private:
    void SendVolleyInternal();
    void SendTokenToTarget();
    void TokenFinished(const std::shared_ptr<FlyingTokenView>& token);

    std::shared_ptr<FlyingTokenView::Pool> _flyingTokenPool;
    std::shared_ptr<IImageViewModel> _imageViewModel;
    Api::ItemId _itemId;
    LandingCallback _doOnTokenLanding;
    Engine::Vector3 _from;
    Engine::Vector3 _to;
    float _tokenFlightDuration = 0;
    float _tokenSpawnDelay = 0;
    float _explosionRange = 0;
    float _explosionDuration = 0;
    int _tokenAmount;
    int _tokenLeft;
    int _tokenLeftToSpawn;
    std::vector<std::shared_ptr<FlyingTokenView>> _spawnedTokens;
    Rx::Subject<Rx::Unit> _volleyFinished;
    Rx::Subject<Rx::Unit> _lastTokenDeparted;
    Rx::Disposable _volleyDisposable;
    // The waits of the tokens in flight, cut when the volley goes.
    std::vector<Rx::Disposable> _tokenWaits;
    bool _disposed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Tovak::Framework
