/*
 * Launches a counted group of pooled tokens and takes each back once its landing has been dealt
 * with. SendVolley starts the launches, at once or on an interval, SendTokenToTarget ties a
 * token's signals to the callback, and TokenFinished returns the token and counts down.
 * _spawnedTokens lists the tokens still out. _alive, reset by Dispose, tells the callbacks that
 * captured this whether the volley may still be touched.
 */
#include "framework/flyingtokens/FlyingTokenVolley.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "framework/images/IImageViewModel.h"
#include "platform/core/Random.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Framework {

// The amount seeds three counters: _tokenAmount stays, _tokenLeftToSpawn falls at a launch and
// _tokenLeft when a token finishes. Of 3 tokens with two launched and one finished, they read 3, 1
// and 2. An amount of 0 launches nothing, and neither signal gives a value.
FlyingTokenVolley::FlyingTokenVolley(Api::ItemId itemId, int tokenAmount, LandingCallback doOnTokenLanding,
                                     Engine::Vector3 from, Engine::Vector3 to,
                                     std::shared_ptr<FlyingTokenView::Pool> flyingTokenPool,
                                     std::shared_ptr<IImageViewModel> imageViewModel)
    : _flyingTokenPool(std::move(flyingTokenPool)),
      _imageViewModel(std::move(imageViewModel)),
      _itemId(itemId),
      _doOnTokenLanding(std::move(doOnTokenLanding)),
      _from(from),
      _to(to),
      _tokenAmount(tokenAmount),
      _tokenLeft(tokenAmount),
      _tokenLeftToSpawn(tokenAmount) {}

FlyingTokenVolley::~FlyingTokenVolley() {
    Dispose();
}

void FlyingTokenVolley::SendVolley() {
    for (const std::shared_ptr<FlyingTokenView>& token : _spawnedTokens) {
        // Landed tokens stay listed until they are finished and must not fly again.
        if (!token->IsFlying()) {
            continue;
        }
        // A token already bound for _to keeps its remembered start, so only the rest of the way is
        // timed; one on its burst leg gets a new flight to the target from where it is.
        if (token->Destination() == _to) {
            token->FlyToTarget(_tokenFlightDuration, false);
        } else {
            token->FlyToTarget(_to, _tokenFlightDuration, false);
        }
    }
    SendVolleyInternal();
}

void FlyingTokenVolley::SendVolleyInternal() {
    if (_tokenSpawnDelay <= 0) {
        _volleyDisposable.Dispose();
        while (_tokenLeftToSpawn > 0 && !_disposed) {
            SendTokenToTarget();
        }
        return;
    }
    _volleyDisposable.Dispose();
    // The first token leaves at once instead of after one interval: 3 tokens with a delay of 0.2
    // leave at 0, 0.2 and 0.4 seconds. A repeated call midway has fewer left than _tokenAmount and
    // only restarts the interval.
    if (_tokenLeftToSpawn > 0 && _tokenLeftToSpawn == _tokenAmount) {
        SendTokenToTarget();
    }
    if (_tokenLeftToSpawn <= 0 || _disposed) {
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    _volleyDisposable = Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(_tokenSpawnDelay))
                            .Subscribe([this, alive](std::int64_t) {
                                if (!alive.expired() && _tokenLeftToSpawn > 0) {
                                    SendTokenToTarget();
                                }
                                // Checked again because the launch may have ended the volley;
                                // alive comes first so that no member is read after that.
                                if (!alive.expired() && _tokenLeftToSpawn <= 0) {
                                    _volleyDisposable.Dispose();
                                }
                            });
}

void FlyingTokenVolley::SendTokenToTarget() {
    std::shared_ptr<FlyingTokenView> token = _flyingTokenPool->Spawn();
    _spawnedTokens.push_back(token);
    if (_imageViewModel) {
        token->SetIcon(_imageViewModel->GetItemIcon(_itemId));
    }
    --_tokenLeftToSpawn;

    const bool burst = _explosionDuration > 0 && _explosionRange > 0;
    std::weak_ptr<bool> alive = _alive;
    Engine::Ref<FlyingTokenView> flying(token.get());
    if (!burst) {
        token->FlyToTarget(_from, _to, _tokenFlightDuration, false);
    } else {
        const Core::CirclePoint point = Core::Random::Shared().InsideUnitCircle();
        // With a start of (100, 50), a range of 30 and a point of (0.5, -0.5), the burst goes to
        // (115, 35).
        const Engine::Vector3 burstPoint{_from.x + point.x * _explosionRange,
                                         _from.y + point.y * _explosionRange, 0};
        token->FlyToTarget(_from, burstPoint, _explosionDuration, true);
    }

    // The first landing of a burst is at its burst point: from there the token flies on to the target.
    auto landings = std::make_shared<int>(burst ? 0 : 1);
    // A direct flight starts the count at 1, so its landing makes 2 and passes. A burst starts at
    // 0: landing 1 launches the second leg and is held back, landing 2 passes.
    Rx::Observable<Rx::Unit> landedAtTarget =
        token->TokenLandedObservable()
            .Do([this, alive, flying, landings](const Rx::Unit&) {
                if (!alive.expired() && ++*landings == 1 && flying) {
                    flying->FlyToTarget(_to, _tokenFlightDuration, false);
                }
            })
            .Where([landings](const Rx::Unit&) { return *landings >= 2; })
            .Take(1);
    Rx::Observable<Rx::Unit> finished = token->TokenAnimationFinishedObservable();
    _tokenWaits.push_back(landedAtTarget
                              .SelectMany([this, alive, finished](const Rx::Unit&) {
                                  Rx::Observable<Rx::Unit> shown = !alive.expired() && _doOnTokenLanding
                                                                       ? _doOnTokenLanding()
                                                                       : Rx::Observable<>::ReturnUnit();
                                  // WhenAll waits for both streams to complete. The finished
                                  // signal stays open until the token is despawned, which in a
                                  // normal run follows this wait, so Take(1) is what lets it end.
                                  return Rx::Observable<>::WhenAll(
                                      std::vector<Rx::Observable<Rx::Unit>>{shown, finished.Take(1)});
                              })
                              .Take(1)
                              .Subscribe([this, alive, token](const Rx::Unit&) {
                                  if (!alive.expired()) {
                                      TokenFinished(token);
                                  }
                              }));

    if (_tokenLeftToSpawn == 0) {
        std::shared_ptr<FlyingTokenVolley> keep = weak_from_this().lock();
        _lastTokenDeparted.OnNext(Rx::Unit());
    }
}

void FlyingTokenVolley::TokenFinished(const std::shared_ptr<FlyingTokenView>& token) {
    // The finished signal's handler may drop the owner's hold on the volley.
    std::shared_ptr<FlyingTokenVolley> keep = weak_from_this().lock();
    auto listed = std::find(_spawnedTokens.begin(), _spawnedTokens.end(), token);
    if (listed != _spawnedTokens.end()) {
        _spawnedTokens.erase(listed);
        _flyingTokenPool->Return(token);
    }
    --_tokenLeft;
    if (_tokenLeft == 0) {
        _volleyFinished.OnNext(Rx::Unit());
    }
}

void FlyingTokenVolley::Dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    // Callbacks are made inert and the waits cut before the tokens go back, because Return
    // completes their signals.
    _alive.reset();
    _volleyDisposable.Dispose();
    for (const Rx::Disposable& wait : _tokenWaits) {
        wait.Dispose();
    }
    _tokenWaits.clear();
    std::vector<std::shared_ptr<FlyingTokenView>> spawned = std::move(_spawnedTokens);
    _spawnedTokens.clear();
    for (const std::shared_ptr<FlyingTokenView>& token : spawned) {
        _flyingTokenPool->Return(token);
    }
    _volleyFinished.OnCompleted();
    _lastTokenDeparted.OnCompleted();
}

}  // namespace Tovak::Framework
