/*
 * Counts overlapping uses: the first Retain saves whether the object was shown, and the last
 * Release restores that and reports it. After two retains, one release leaves it shown; a surplus
 * release does nothing.
 */
#include "lobby/contracts/views/HudFlyingTokenTargetView.h"

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application {

void HudFlyingTokenTargetView::Retain(Api::ItemId /*item*/) {
    if (_usage < 1) {
        *_shownBeforeUse = Object().ActiveSelf();
        Object().SetActive(true);
    }
    ++_usage;
}

void HudFlyingTokenTargetView::Release() {
    if (_usage <= 0) {
        return;
    }
    if (--_usage == 0) {
        Object().SetActive(*_shownBeforeUse);
        RaiseReleased();
    }
}

}  // namespace Tovak::Application
