#pragma once

#include <memory>

#include "bingo/contracts/IBingoViewModel.h"
#include "bingo/contracts/IBoostersViewModel.h"
#include "bingo/contracts/ICardsView.h"
#include "bingo/contracts/views/RoundViews.h"
#include "framework/contracts/IAudioService.h"
#include "framework/flyingtokens/IconFlightTween.h"
#include "framework/flyingtokens/IconSnap.h"
#include "platform/di/Declarations.h"
#include "platform/di/MemoryPool.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

// One booster token: it hovers over a card, a leg of TokenFlyDuration to a random cell after another, while
// the booster request is out, then flies onto its cell, plays its landing clip glued to the cell and hands
// over to the card, which shows the booster's item there. A landing never gives its token back; the panel
// does, through the pool.
class BoosterFlyingTokenView : public Engine::Component, public IBoosterFlyingTokenView {
public:
    // Tokens made from a template, inactive at the pool's anchor while idle.
    class Pool : public Di::MemoryPool<BoosterFlyingTokenView()> {
    protected:
        void OnDespawned(BoosterFlyingTokenView& token) override;
    };

    static constexpr float TokenFlyDuration = 0.6f;

    Engine::Ref<Engine::SpriteRenderer> _icon;
    // Its one clip is the landing.
    Engine::Ref<Engine::Animation> _animation;
    Engine::Ref<Framework::IconFlightTween> _iconFlightTween;
    Engine::Ref<Framework::IconSnap> _iconSnap;
    using Level = Di::Level<BoosterFlyingTokenView>;
    using References =
        Engine::References<&BoosterFlyingTokenView::_icon, &BoosterFlyingTokenView::_animation,
                           &BoosterFlyingTokenView::_iconFlightTween, &BoosterFlyingTokenView::_iconSnap>;

    BoosterFlyingTokenView() = default;
    BoosterFlyingTokenView(const BoosterFlyingTokenView& other);
    ~BoosterFlyingTokenView() override;

    // The round's cards tell how many cells a card has, for the random cell of a hovering leg.
    void Init(std::shared_ptr<ICardsView> cardsView, Di::Optional<Framework::IAudioService> audioService,
              std::shared_ptr<IBoostersViewModel> boostersViewModel, std::shared_ptr<IBingoViewModel> round);
    using Injection = Di::Method<&BoosterFlyingTokenView::Init>;

    // -1 while in the pool.
    int CardIndex() const { return _cardIndex; }
    bool IsLanding() const { return _isLanding; }

    // Hovers over the card, leg after leg; over a buddy card it stays where it is.
    void FlyToCard(int cardIndex, bool isBuddyCard) override;
    // Completes when the cell shows the item.
    Rx::Observable<Rx::Unit> LandToCardCell(int cardIndex, int cellIndex, Api::ItemId tokenType,
                                            bool isBuddyCard) override;
    // One leg onto the cell, completing on arrival.
    Rx::Observable<Rx::Unit> FlyToCardCell(int cardIndex, int cellIndex, float duration);
    // The cell's world position at the depth of the token's parent.
    Engine::Vector3 GetTargetPosition(int cardIndex, int cellIndex) const;
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite) override;
    void SetShown(bool shown) override { Object().SetActive(shown); }

    // The landing clip's length; 0 without a clip.
    float LandingLength() const;

protected:
    void OnDestroy() override;

private:
    void StopHovering();
    int RandomCell(int cardIndex) const;
    void ReturnToPool();

    std::shared_ptr<ICardsView> _cardsView;
    std::shared_ptr<Framework::IAudioService> _audioService;
    std::shared_ptr<IBoostersViewModel> _boostersViewModel;
    std::shared_ptr<IBingoViewModel> _round;
    int _cardIndex = -1;
    bool _isLanding = false;
    bool _isDestroyed = false;
    Engine::NotCopied<Rx::Disposable> _animationDisposable;
};

}  // namespace Tovak::BingoClient
