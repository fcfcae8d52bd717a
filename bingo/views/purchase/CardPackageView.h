#pragma once

#include "bingo/contracts/views/RoundViews.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "framework/views/ADisposableView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace Tovak::BingoClient {

// A single package's buy button, used by the scripted tutorial scene: its clicks give the package's
// position, and its animator's integer "state" plays the package's animations.
class CardPackageView final : public Framework::ADisposableView, public ICardPackageView {
public:
    using Animation = CardPackageAnimation;

    Engine::Ref<Framework::SpriteRendererButton> _buyButton;
    Engine::Ref<Engine::Animator> _cardAnimator;
    using Level = Di::Level<CardPackageView, Framework::ADisposableView>;
    using References = Engine::References<&CardPackageView::_buyButton, &CardPackageView::_cardAnimator>;

    // One value per click: the package's position.
    Rx::Observable<int> CardBuyAsObservable() const { return clicks_; }
    // Names the object "CardPackage_{0}" with the position counted from 1.
    void SetPackageIndex(int index) override;
    int PackageIndex() const { return _cardPackageIndex; }
    void Animate(Animation animation) override;
    void SetShown(bool shown) override { Object().SetActive(shown); }

protected:
    void OnStart() override;

private:
    int _cardPackageIndex = 0;
    // A copy gets a subject of its own.
    Rx::Subject<int> clicks_;
};

}  // namespace Tovak::BingoClient
