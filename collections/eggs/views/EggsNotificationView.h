#pragma once

#include <memory>
#include <string>

#include "collections/contracts/IEggsViewModel.h"
#include "collections/contracts/popups/ICollectionsPopUps.h"
#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views {

// The top bar's egg badge: it shows while the egg in progress is ready to open and the eggs' view model lets
// the top bar show it (a lobby icon in its place switches it off), hides at once when that egg is opened, and
// opens the album (which holds the incubator) when tapped.
class EggsNotificationView : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::SceneObject> _eggsNotificationObject;
    Engine::Ref<Engine::Button> _eggsNotificationButton;

    void Init(std::shared_ptr<IEggsViewModel> eggsViewModel,
              std::shared_ptr<ICollectionsPopUps> overlayPopUpViewModel);
    using Level = Di::Level<EggsNotificationView, Framework::ADisposableView>;
    using Injection = Di::Method<&EggsNotificationView::Init>;
    using References = Engine::References<&EggsNotificationView::_eggsNotificationObject,
                                          &EggsNotificationView::_eggsNotificationButton>;

protected:
    void OnStart() override;

private:
    void SetBadge(bool active);
    bool TopHudIconVisible();

    std::string _lastEggId;
    std::shared_ptr<IEggsViewModel> _eggsViewModel;
    std::shared_ptr<ICollectionsPopUps> _overlayPopUpViewModel;
};

}  // namespace Tovak::Application::Views
