#pragma once

#include <memory>

#include "lobby/contracts/ILobbyViewModel.h"
#include "lobby/contracts/views/AHudIconView.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "social/contracts/IInboxService.h"

namespace Tovak::Engine {
class Label;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The top bar's inbox button: its badge counts the unread messages (hidden at 0, the animator's "Update"
// fired at each change); a tap opens the inbox, except during the guided round with the HUD locked, where
// it plays the locked animation.
class InboxHudView final : public AHudIconView {
public:
    static constexpr const char* UpdateTrigger = "Update";

    Engine::Ref<Engine::Label> _inboxCounter;
    Engine::Ref<Engine::SceneObject> _counterContainer;
    // Optional.
    Engine::Ref<Engine::Animation> _postFtueLockedAnimation;

    using Level = Di::Level<InboxHudView, AHudIconView>;
    using References = Engine::References<&InboxHudView::_inboxCounter, &InboxHudView::_counterContainer,
                                          &InboxHudView::_postFtueLockedAnimation>;

    void Init(std::shared_ptr<IInboxService> inboxService,
              Di::Optional<IPostTutorialService> postTutorialService);
    using Injection = Di::Method<&InboxHudView::Init>;

protected:
    void IconStart() override;
    void OnIconPressed() override;

private:
    std::shared_ptr<IInboxService> _inboxService;
    std::shared_ptr<IPostTutorialService> _postTutorialService;
};

}  // namespace Tovak::Application::Views
