#pragma once

#include "framework/flyingtokens/FlyingTokenTargetView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::Application {

// A flying-token target that the top bar shows on its own: a volley shows it while it lands and, once no
// volley needs it, leaves it as shown or hidden as it was before, so that a landing never hides a balance.
class HudFlyingTokenTargetView : public Framework::FlyingTokenTargetView {
public:
    void Retain(Api::ItemId item) override;
    void Release() override;

protected:
    HudFlyingTokenTargetView() = default;
    HudFlyingTokenTargetView(const HudFlyingTokenTargetView& other) : FlyingTokenTargetView(other) {}

private:
    Engine::NotCopied<bool> _shownBeforeUse;
};

}  // namespace Tovak::Application
