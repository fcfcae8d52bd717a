/*
 * Holds at most one pending next-frame wait: enabling replaces it, and disabling or destruction
 * cancels it.
 */
#include "framework/effects/FXLightScaler.h"

#include "platform/rx/Observable.h"

namespace Tovak::Framework {

// wait_ is left out, so a copy starts with no wait of its own until it is enabled.
FXLightScaler::FXLightScaler(const FXLightScaler& other)
    : Engine::Component(other),
      _sourceFrame(other._sourceFrame),
      _scaledLightObjects(other._scaledLightObjects) {}

FXLightScaler::~FXLightScaler() {
    wait_.Get().Dispose();
}

void FXLightScaler::OnEnable() {
    if (!_scaledLightObjects) {
        return;
    }
    // The callback runs a frame later, so it tests this reference before touching members.
    Engine::Ref<FXLightScaler> self(this);
    wait_.Get().Dispose();
    wait_.Get() = Rx::Observable<>::NextFrame().Subscribe([self](const Rx::Unit&) {
        if (self && self->_scaledLightObjects && self->_sourceFrame) {
            self->_scaledLightObjects->Transform().SetLocalScale(
                LightScale(self->_sourceFrame->SizeDelta().y));
        }
    });
}

void FXLightScaler::OnDisable() {
    wait_.Get().Dispose();
}

}  // namespace Tovak::Framework
