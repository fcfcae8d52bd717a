/*
 * Turns clicks on a package's button into a stream of package positions, and passes animation
 * values to the package's animator.
 */
#include "bingo/views/purchase/CardPackageView.h"

#include <string>

#include "framework/sprites/SpriteRendererUIComponentExtensions.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::BingoClient {

void CardPackageView::OnStart() {
    ADisposableView::OnStart();
    // A button assigned beforehand wins; otherwise one is looked for on the view's own object.
    if (!_buyButton) {
        _buyButton = Object().GetComponent<Framework::SpriteRendererButton>();
    }
    if (!_buyButton) {
        return;
    }
    Engine::Ref<CardPackageView> self(this);
    Framework::SpriteRendererUIComponentExtensions::OnClickAsObservable(*_buyButton)
        .Subscribe([self](Rx::Unit) {
            if (self) {
                // The position is read at the click, so an index set after OnStart still counts.
                self->clicks_.OnNext(self->_cardPackageIndex);
            }
        })
        .AddTo(DisposeOnDestroy());
}

void CardPackageView::SetPackageIndex(int index) {
    Object().SetName("CardPackage_" + std::to_string(index + 1));
    _cardPackageIndex = index;
}

void CardPackageView::Animate(Animation animation) {
    if (_cardAnimator) {
        _cardAnimator->SetInteger("state", static_cast<int>(animation));
    }
}

}  // namespace Tovak::BingoClient
