#pragma once

#include <memory>

#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Application {
class IShowViewModel;
class ITutorialViewModel;
class TutorialJoinPopupView;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

// In the lobby: the tutorial's two join pop-ups, one for a first room with a live host, one for none. They
// open when the player accepts the welcome pop-up, close when the tutorial is played or finished, and follow
// the show list while open.
class TutorialPopupsView : public Framework::ADisposableView {
public:
    Engine::Ref<TutorialJoinPopupView> _onlineView;
    Engine::Ref<TutorialJoinPopupView> _offlineView;
    using Level = Di::Level<TutorialPopupsView, Framework::ADisposableView>;
    using References =
        Engine::References<&TutorialPopupsView::_onlineView, &TutorialPopupsView::_offlineView>;

    void Init(std::shared_ptr<IShowViewModel> show, std::shared_ptr<ITutorialViewModel> tutorialViewModel);
    using Injection = Di::Method<&TutorialPopupsView::Init>;

    void ClosePopups();
    void ShowPopups();

protected:
    void OnStart() override;

private:
    std::shared_ptr<IShowViewModel> _show;
    std::shared_ptr<ITutorialViewModel> _tutorialViewModel;
};

}  // namespace Tovak::Application::Views
