#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Framework {

// Shows the UTC time of day with milliseconds, every frame.
class StopwatchTimerView : public Engine::Component {
public:
    Engine::Ref<Engine::Label> _text;
    using Level = Di::Level<StopwatchTimerView>;
    using References = Engine::References<&StopwatchTimerView::_text>;

protected:
    void OnUpdate() override;
};

}  // namespace Tovak::Framework
