#pragma once

#include <memory>
#include <string>

#include "lobby/contracts/popups/LobbyPopUpViews.h"

namespace Tovak::Engine {
class Label;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class IApplicationService;
}  // namespace Tovak::Framework

namespace Tovak::Application {
class HostIconView;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

// Tells the player that the room closes soon, or has closed and they were moved to the main room, with the
// main room's host (or the offline picture). Any change of the application's state closes it.
class MultipleRoomChangePopUpView : public Application::MultipleRoomChangePopUpView {
public:
    static constexpr const char* JoinMainRoomTitle = "Join Main Room?";
    static constexpr const char* ClosingSoonText =
        "This room will be closed soon. We welcome you to join Main Room and continue playing bingo!";
    static constexpr const char* ClosedText = " was closed and you automatically joined Main Room. Enjoy the game!";

    Engine::Ref<Engine::Label> _title;
    Engine::Ref<Engine::Label> _description;
    Engine::Ref<Engine::SceneObject> _offline;
    Engine::Ref<HostIconView> _host;
    Engine::Ref<Engine::Button> _return;

    using Level = Di::Level<MultipleRoomChangePopUpView, Application::MultipleRoomChangePopUpView>;
    using References =
        Engine::References<&MultipleRoomChangePopUpView::_title, &MultipleRoomChangePopUpView::_description,
                           &MultipleRoomChangePopUpView::_offline, &MultipleRoomChangePopUpView::_host,
                           &MultipleRoomChangePopUpView::_return>;

    void Init(std::shared_ptr<Framework::IApplicationService> applicationService);
    using Injection = Di::Method<&MultipleRoomChangePopUpView::Init>;

    void SetData(bool canReturn, std::shared_ptr<IHostViewModel> host, const std::string& currentGameRoom) override;

protected:
    void OnStart() override;

private:
    std::shared_ptr<Framework::IApplicationService> _applicationService;
};

}  // namespace Tovak::Application::Views
