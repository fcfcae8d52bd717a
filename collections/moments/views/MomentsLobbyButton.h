#pragma once

#include <memory>

#include "collections/contracts/IMomentsViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views {

class MomentsTimerView;

// The moments' parts over the lobby's MOMENTS button: locked below the level required ("UNLOCK AT LVL n"),
// "NEW ALBUM COMING SOON" without an album or once its countdown runs out, else the album's countdown; the
// new badge while the album has unseen cards. The button it sits on keeps its tap (the album opens) and can
// be tapped only while moments are on and the player's level is high enough.
class MomentsLobbyButton final : public Framework::ADisposableView {
public:
    static constexpr const char* CompleteAllSets = "COMPLETE ALL SETS!";
    static constexpr const char* ComingSoon = "NEW ALBUM COMING SOON";
    static constexpr const char* UnlockAt = "UNLOCK AT <b>LVL {0}";

    Engine::Ref<Engine::Label> _infoLabel;
    // None in the template: the nearest button above it, the bar's own.
    Engine::Ref<Engine::Button> _momentsButton;
    Engine::Ref<MomentsTimerView> _timerView;
    Engine::Ref<Engine::SceneObject> _newBadge;
    Engine::Ref<Engine::SceneObject> _infoLabelParent;
    // The logo in its two looks: the album's while one runs, the default one otherwise.
    Engine::Ref<Engine::SceneObject> _defaultLogo;
    Engine::Ref<Engine::SceneObject> _activeLogo;
    using Level = Di::Level<MomentsLobbyButton, Framework::ADisposableView>;
    using References =
        Engine::References<&MomentsLobbyButton::_infoLabel, &MomentsLobbyButton::_momentsButton,
                           &MomentsLobbyButton::_timerView, &MomentsLobbyButton::_newBadge,
                           &MomentsLobbyButton::_infoLabelParent, &MomentsLobbyButton::_defaultLogo,
                           &MomentsLobbyButton::_activeLogo>;

    void Init(std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
              std::shared_ptr<IMomentsViewModel> momentsViewModel);
    using Injection = Di::Method<&MomentsLobbyButton::Init>;

protected:
    void OnStart() override;

private:
    void UpdateButton();
    void SetComingSoon();
    void SetLogo(bool active);

    std::shared_ptr<Framework::IInventoryViewModel> _inventoryViewModel;
    std::shared_ptr<IMomentsViewModel> _momentsViewModel;
    Engine::NotCopied<Core::EventConnection> timesUp_;
};

}  // namespace Tovak::Application::Views
