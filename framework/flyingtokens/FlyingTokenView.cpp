/*
 * Runs one token's flight from spawn to return. The pool opens two fresh signals on spawn,
 * FlyToTarget shows the icon and starts the tween, the arrival raises the landed signal, and a
 * timer then raises the finished one. _from and _to are remembered so that a flight can be started
 * again midway. _animationDisposable holds the whole chain, so disposing it stops both the
 * movement and the signals still to come.
 */
#include "framework/flyingtokens/FlyingTokenView.h"

#include "framework/Config.h"
#include "framework/logging/Log.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/particles/TrailRenderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::Framework {
namespace {

// The optional is emptied before completion is sent, so a handler that asks for the stream during
// OnCompleted gets the empty one.
void Close(std::optional<Rx::Subject<Rx::Unit>>& signal) {
    if (signal) {
        Rx::Subject<Rx::Unit> closing = *signal;
        signal.reset();
        closing.OnCompleted();
    }
}

}  // namespace

// A copy takes the references and the two points but starts with no flight, no signals and _flying
// false.
FlyingTokenView::FlyingTokenView(const FlyingTokenView& other)
    : Engine::Component(other),
      _iconFlightTween(other._iconFlightTween),
      _trailRenderer(other._trailRenderer),
      _icon(other._icon),
      _iconImage(other._iconImage),
      _from(other._from),
      _to(other._to) {}

FlyingTokenView::~FlyingTokenView() {
    _animationDisposable.Get().Dispose();
}

void FlyingTokenView::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    if (_icon) {
        _icon->SetSprite(sprite);
    }
    if (_iconImage) {
        _iconImage->SetSprite(std::move(sprite));
    }
}

void FlyingTokenView::SetIconVisible(bool visible) {
    if (_icon) {
        _icon->SetEnabled(visible);
    }
    if (_iconImage) {
        _iconImage->SetEnabled(visible);
    }
}

void FlyingTokenView::CancelFlight() {
    Rx::Disposable running = _animationDisposable.Get();
    _animationDisposable.Get() = Rx::Disposable();
    running.Dispose();
}

void FlyingTokenView::FlyToTarget(Engine::Vector3 from, Engine::Vector3 to, float duration,
                                  bool ignoreOffset) {
    if (_iconFlightTween) {
        // The tween is later told not to capture its own start, so the icon must be placed first
        // and captured here; otherwise the path would be built from the start of an earlier
        // flight.
        _iconFlightTween->GetTransform().SetPosition(from);
        _iconFlightTween->CaptureInitialState();
    }
    _from = from;
    _to = to;
    FlyToTarget(duration, ignoreOffset);
}

void FlyingTokenView::FlyToTarget(Engine::Vector3 to, float duration, bool ignoreOffset) {
    FlyToTarget(GetTransform().Position(), to, duration, ignoreOffset);
}

// Straight-line distances give the share of the way left: on a way of 10 units with 4 to go, a
// duration of 0.5 becomes 0.5 * 4 / 10 = 0.2. At the start point the share is 1. A way of no
// length gives 0 rather than a division by zero.
float FlyingTokenView::RemainingDuration(float duration) const {
    const float whole = Engine::Vector3::Distance(_from, _to);
    if (whole <= 0) {
        return 0;
    }
    const Engine::Vector3 position =
        _iconFlightTween ? _iconFlightTween->GetTransform().Position() : GetTransform().Position();
    return duration * Engine::Vector3::Distance(position, _to) / whole;
}

void FlyingTokenView::FlyToTarget(float duration, bool ignoreOffset) {
    const float scaled = RemainingDuration(duration);
    SetIconVisible(true);
    CancelFlight();
    if (!_iconFlightTween) {
        return;
    }
    // Set before subscribing, so that a landing reported during Subscribe is not overwritten.
    _flying = true;
    Engine::Ref<FlyingTokenView> self(this);
    const Core::TimeSpan landDelay = Config::FlyingTokenLandDelay;
    _animationDisposable.Get() = _iconFlightTween->AnimateTo(_to, scaled, false, false, ignoreOffset)
                                     .Do([self](const Rx::Unit&) {
                                         if (self) {
                                             // Cleared before the signal, because a handler may
                                             // launch the token again from inside it: that sets
                                             // _flying anew and cancels this chain, so the
                                             // finished signal comes from the last leg alone.
                                             self->_flying = false;
                                             self->SetIconVisible(false);
                                             self->NotifyTokenLanded();
                                         }
                                     })
                                     .SelectMany([landDelay](const Rx::Unit&) {
                                         return Rx::Observable<>::Timer(landDelay).AsUnitObservable();
                                     })
                                     .Subscribe([self](const Rx::Unit&) {
                                         if (self) {
                                             self->NotifyTokenAnimationFinished();
                                         }
                                     });
}

Rx::Observable<Rx::Unit> FlyingTokenView::TokenLandedObservable() const {
    return _tokenLanded.Get() ? _tokenLanded.Get()->AsObservable() : Rx::Observable<>::Empty<Rx::Unit>();
}

Rx::Observable<Rx::Unit> FlyingTokenView::TokenAnimationFinishedObservable() const {
    return _tokenAnimationFinished.Get() ? _tokenAnimationFinished.Get()->AsObservable()
                                         : Rx::Observable<>::Empty<Rx::Unit>();
}

void FlyingTokenView::NotifyTokenLanded() {
    // The copy keeps the signal usable if a handler returns the token to the pool, which empties
    // the optional, while OnNext is still running.
    if (std::optional<Rx::Subject<Rx::Unit>> signal = _tokenLanded.Get()) {
        signal->OnNext(Rx::Unit());
    }
}

void FlyingTokenView::NotifyTokenAnimationFinished() {
    if (std::optional<Rx::Subject<Rx::Unit>> signal = _tokenAnimationFinished.Get()) {
        signal->OnNext(Rx::Unit());
    }
}

void FlyingTokenView::Pool::Return(const std::shared_ptr<FlyingTokenView>& token) {
    if (!token) {
        Log::Error("Trying to despawn null item");
        return;
    }
    Despawn(token);
}

void FlyingTokenView::Pool::OnCreated(FlyingTokenView& token) {
    if (token._trailRenderer) {
        token._trailRenderer->SetEmitting(false);
    }
}

void FlyingTokenView::Pool::OnSpawned(FlyingTokenView& token) {
    token.GetTransform().SetLocalScale({1, 1, 1});
    token._tokenLanded.Get().emplace();
    token._tokenAnimationFinished.Get().emplace();
    if (token._trailRenderer) {
        token._trailRenderer->SetEmitting(true);
    }
    token.SetIconVisible(false);
}

void FlyingTokenView::Pool::OnDespawned(FlyingTokenView& token) {
    if (token._trailRenderer) {
        // Emission stops before the token is moved back, so the jump draws no trail.
        token._trailRenderer->Clear();
        token._trailRenderer->SetEmitting(false);
    }
    Close(token._tokenLanded.Get());
    Close(token._tokenAnimationFinished.Get());
    if (token._iconFlightTween) {
        token._iconFlightTween->ResetToInitialState();
    }
    token.CancelFlight();
    // A cancelled flight does not reach the landing step that clears this.
    token._flying = false;
    token.GetTransform().SetLocalPosition({0, 0, 0});
}

}  // namespace Tovak::Framework
