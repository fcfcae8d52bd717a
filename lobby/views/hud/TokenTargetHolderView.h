#pragma once

#include "framework/assets/AddressableViews.h"
#include "framework/flyingtokens/FlyingTokenService.h"
#include "framework/flyingtokens/FlyingTokenTargetView.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Application::Views {

// A place of the top bar that loads another feature's token target by address and, once both are there,
// makes it the flying-token service's target in the slot it was given.
class TokenTargetHolderView : public Framework::AddressableObjectView {
public:
    using Slot = Engine::Ref<Framework::FlyingTokenTargetView> Framework::FlyingTokenService::*;

    using Level = Di::Level<TokenTargetHolderView, Framework::AddressableObjectView>;

    // The service and its slot; the target loaded before or after is handed to it.
    void SetTokens(Framework::FlyingTokenService& tokens, Slot slot);

protected:
    void AssetLoaded(Engine::SceneObject& instance) override;

private:
    void Hand();

    Engine::Ref<Framework::FlyingTokenService> tokens_;
    Slot slot_ = nullptr;
    Engine::Ref<Framework::FlyingTokenTargetView> target_;
};

}  // namespace Tovak::Application::Views
