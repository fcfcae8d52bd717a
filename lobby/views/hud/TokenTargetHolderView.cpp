/*
 * Takes the service and the loaded target in either order; each arrival stores its half and calls
 * Hand, which waits for both.
 */
#include "lobby/views/hud/TokenTargetHolderView.h"

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

void TokenTargetHolderView::SetTokens(Framework::FlyingTokenService& tokens, Slot slot) {
    tokens_ = &tokens;
    slot_ = slot;
    Hand();
}

void TokenTargetHolderView::AssetLoaded(Engine::SceneObject& instance) {
    // True includes inactive children, so a hidden target is found too.
    target_ = instance.GetComponentInChildren<Framework::FlyingTokenTargetView>(true);
    Hand();
}

void TokenTargetHolderView::Hand() {
    if (tokens_ && slot_ != nullptr && target_) {
        (*tokens_).*slot_ = target_.Get();
    }
}

}  // namespace Tovak::Application::Views
