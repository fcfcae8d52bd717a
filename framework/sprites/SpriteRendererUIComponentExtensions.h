#pragma once

#include "framework/sprites/SpriteRendererButton.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Framework::SpriteRendererUIComponentExtensions {

// One value each time the button clicks or is long-pressed; the listener goes with the subscription.
Rx::Observable<Rx::Unit> OnClickAsObservable(SpriteRendererButton& button);
Rx::Observable<Rx::Unit> OnLongPressAsObservable(SpriteRendererLongPressButton& button);
// Each value sets the selectable's interactable flag.
[[nodiscard]] Rx::Disposable SubscribeToInteractable(const Rx::Observable<bool>& source,
                                                     SpriteRendererSelectable& selectable);

}  // namespace Tovak::Framework::SpriteRendererUIComponentExtensions
