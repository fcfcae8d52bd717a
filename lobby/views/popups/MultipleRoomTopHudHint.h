#pragma once

#include <memory>
#include <string>

#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class Animator;
class Label;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class IApplicationService;
}  // namespace Tovak::Framework

namespace Tovak::Application {
class IShowViewModel;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

// The hint on the room's top HUD that the room closes after this round: it slides in (the animator's bool
// "show") naming the room being played, and out when the show service hides it.
class MultipleRoomTopHudHint : public Framework::ADisposableView {
public:
    static constexpr const char* ShowParameterName = "show";

    Engine::Ref<Engine::Label> _hintText;
    std::string _hintTextFormat = "{0} closes after this round";
    Engine::Ref<Engine::Animator> _animator;

    using Level = Di::Level<MultipleRoomTopHudHint, Framework::ADisposableView>;
    using References = Engine::References<&MultipleRoomTopHudHint::_hintText, &MultipleRoomTopHudHint::_animator>;

    void Init(std::shared_ptr<IShowViewModel> showViewModel,
              std::shared_ptr<Framework::IApplicationService> applicationService);
    using Injection = Di::Method<&MultipleRoomTopHudHint::Init>;

    void ShowViewModelOnRoomCloseSoon();
    void ShowViewModelOnHintRoomCloseHide();

protected:
    void OnStart() override;

private:
    void SetShown(bool shown);

    std::shared_ptr<IShowViewModel> _showViewModel;
    std::shared_ptr<Framework::IApplicationService> _applicationService;
};

}  // namespace Tovak::Application::Views
