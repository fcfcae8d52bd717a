/*
 * Writes the current UTC time from the world loop's clock into the label at each update, or does
 * nothing without a label.
 */
#include "framework/ui/StopwatchTimerView.h"

#include "framework/formatting/TimeFormat.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Framework {

void StopwatchTimerView::OnUpdate() {
    if (Engine::Label* text = _text.Get()) {
        text->SetText(FormatTimeOfDayWithMilliseconds(Object().World()->Loop().Clock().UtcNow()));
    }
}

}  // namespace Tovak::Framework
