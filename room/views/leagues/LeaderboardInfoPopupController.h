#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Application::Views {

// Sets the info panel's integer "state" (1 open, 0 closed); for a control or an animation event to call.
class LeaderboardInfoPopupController : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    Engine::Ref<Engine::Animator> _infoPopupAnimator;
    using Level = Di::Level<LeaderboardInfoPopupController>;
    using References = Engine::References<&LeaderboardInfoPopupController::_infoPopupAnimator>;

    void SetStateParameter(int state) {
        if (_infoPopupAnimator) {
            _infoPopupAnimator->SetInteger("state", state);
        }
    }
};

}  // namespace Tovak::Application::Views
