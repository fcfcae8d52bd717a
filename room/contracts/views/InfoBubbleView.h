#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Application::Views {

// The "Reach level" bubble over a locked item: moved to the item, filled with its level, played.
class InfoBubbleView : public Engine::Component {
public:
    Engine::Ref<Engine::Label> _infoLabel;
    using Level = Di::Level<InfoBubbleView>;
    using References = Engine::References<&InfoBubbleView::_infoLabel>;

    void Show(Engine::Vector3 worldPosition, int unlockLevel);

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::Animation> _animation;
};

}  // namespace Tovak::Application::Views
