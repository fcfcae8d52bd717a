#pragma once

#include <memory>

#include "economy/contracts/popups/RewardItemView.h"
#include "framework/contracts/IUnlockablesService.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::Api {
class Unlockable;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The place of one unlockable avatar frame: its picture on the icon, with the frame's interface decoration
// over it when the catalogue has one. It collects as a dynamic item view does.
class UnlockableRewardItemView : public RewardItemView {
public:
    Engine::Ref<Engine::Image> _icon;
    int _unlockableId = 0;

    void Init(Di::Optional<Framework::IUnlockablesService> unlockablesService) {
        UnlockablesService = std::move(unlockablesService);
    }
    using Level = Di::Level<UnlockableRewardItemView, RewardItemView>;
    using Injection = Di::Method<&UnlockableRewardItemView::Init>;
    using References = Engine::References<&UnlockableRewardItemView::_icon>;

    void SetData(const Api::Unlockable& unlockable);
    Rx::Observable<Rx::Unit> Collect() override;

    // The frame's decoration made under the icon; null when none.
    Engine::SceneObject* Decoration() const { return decoration_->Get(); }

    std::shared_ptr<Framework::IUnlockablesService> UnlockablesService;

protected:
    void OnDestroy() override;

private:
    void DestroyDecoration();

    Engine::NotCopied<Engine::Ref<Engine::SceneObject>> decoration_;
};

}  // namespace Tovak::Application
