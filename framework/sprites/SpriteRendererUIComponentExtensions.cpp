/*
 * Connects the sprite controls to streams: their events become values, bound to the button's
 * token, and a stream of booleans drives the interactable flag.
 */
#include "framework/sprites/SpriteRendererUIComponentExtensions.h"

namespace Tovak::Framework::SpriteRendererUIComponentExtensions {

Rx::Observable<Rx::Unit> OnClickAsObservable(SpriteRendererButton& button) {
    return Rx::Observable<>::FromEvent(button.onClick(), button.Token());
}

Rx::Observable<Rx::Unit> OnLongPressAsObservable(SpriteRendererLongPressButton& button) {
    return Rx::Observable<>::FromEvent(button.onLongPress(), button.Token());
}

Rx::Disposable SubscribeToInteractable(const Rx::Observable<bool>& source,
                                       SpriteRendererSelectable& selectable) {
    // The reference is looked up at each value, so a source that outlives the selectable does
    // nothing instead of using a destroyed object.
    Engine::Ref<SpriteRendererSelectable> target = &selectable;
    return source.Subscribe([target](bool interactable) {
        if (SpriteRendererSelectable* control = target.Get()) {
            control->SetInteractable(interactable);
        }
    });
}

}  // namespace Tovak::Framework::SpriteRendererUIComponentExtensions
