#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Application {

// The "Reach level" bubble over a locked item: moved to the item, filled with its level, played. The gift
// picker's locked gifts and the slot lobby's locked games show it; InfoBubbleTemplate builds it.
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

}  // namespace Tovak::Application
