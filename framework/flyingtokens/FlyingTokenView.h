#pragma once

#include <memory>
#include <optional>
#include "platform/di/Declarations.h"

#include "framework/flyingtokens/IconFlightTween.h"
#include "platform/di/MemoryPool.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace Tovak::Engine {
class Image;
class Sprite;
class SpriteRenderer;
class TrailRenderer;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// One pooled token: flies to its point in an arc, hides its icon and reports the landing, then reports the
// landing shown FlyingTokenLandDelay later. Its icon is a world sprite for a token a camera draws, or a UI
// image for a token on a canvas (the overlay's, over the pop-ups).
class FlyingTokenView : public Engine::Component {
public:
    // Tokens made from a template, inactive while idle.
    class Pool : public Di::MemoryPool<FlyingTokenView()> {
    public:
        // A missing token is logged and ignored.
        void Return(const std::shared_ptr<FlyingTokenView>& token);

    protected:
        void OnCreated(FlyingTokenView& token) override;
        void OnSpawned(FlyingTokenView& token) override;
        void OnDespawned(FlyingTokenView& token) override;
    };

    Engine::Ref<IconFlightTween> _iconFlightTween;
    Engine::Ref<Engine::TrailRenderer> _trailRenderer;
    Engine::Ref<Engine::SpriteRenderer> _icon;
    Engine::Ref<Engine::Image> _iconImage;
    using Level = Di::Level<FlyingTokenView>;
    using References =
        Engine::References<&FlyingTokenView::_iconFlightTween, &FlyingTokenView::_trailRenderer,
                           &FlyingTokenView::_icon, &FlyingTokenView::_iconImage>;

    FlyingTokenView() = default;
    FlyingTokenView(const FlyingTokenView& other);
    ~FlyingTokenView() override;

    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    // From the point (the flight's state captured there), to the point, or again to the remembered point from
    // where the token is; the duration is scaled by the part of the way still to go.
    void FlyToTarget(Engine::Vector3 from, Engine::Vector3 to, float duration, bool ignoreOffset);
    void FlyToTarget(Engine::Vector3 to, float duration, bool ignoreOffset);
    void FlyToTarget(float duration, bool ignoreOffset);

    // The token's two signals while it is out of the pool; empty streams otherwise.
    Rx::Observable<Rx::Unit> TokenLandedObservable() const;
    Rx::Observable<Rx::Unit> TokenAnimationFinishedObservable() const;
    void NotifyTokenLanded();
    void NotifyTokenAnimationFinished();

    // Between a launch and its landing.
    bool IsFlying() const { return _flying; }
    Engine::Vector3 Destination() const { return _to; }

    // Seconds a flight from the current position to the remembered point takes, for the full duration.
    float RemainingDuration(float duration) const;

private:
    void SetIconVisible(bool visible);
    void CancelFlight();

    Engine::Vector3 _from;
    Engine::Vector3 _to;
    bool _flying = false;
    Engine::NotCopied<Rx::Disposable> _animationDisposable;
    Engine::NotCopied<std::optional<Rx::Subject<Rx::Unit>>> _tokenLanded;
    Engine::NotCopied<std::optional<Rx::Subject<Rx::Unit>>> _tokenAnimationFinished;
};

}  // namespace Tovak::Framework
