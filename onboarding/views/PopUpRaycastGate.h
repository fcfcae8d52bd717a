#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/CompositeDisposable.h"

namespace Tovak::Engine {
class CanvasGroup;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class APopUpView;
}  // namespace Tovak::Framework

namespace Tovak::Application::Views {

// Lets taps through a pop-up placed closed in a scene: its canvas group blocks them only from its opening to
// the end of its close animation.
class PopUpRaycastGate : public Engine::Component {
public:
    Engine::Ref<Framework::APopUpView> _popUp;
    Engine::Ref<Engine::CanvasGroup> _group;
    using Level = Di::Level<PopUpRaycastGate>;
    using References = Engine::References<&PopUpRaycastGate::_popUp, &PopUpRaycastGate::_group>;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::NotCopied<Rx::CompositeDisposable> _subscriptions;
};

}  // namespace Tovak::Application::Views
