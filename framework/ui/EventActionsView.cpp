/*
 * Walks the labelled events for a key and raises the first match; a null event there raises
 * nothing, even when a later entry shares the key.
 */
#include "framework/ui/EventActionsView.h"

#include <algorithm>

namespace Tovak::Framework {

void EventActionsView::DoLabeledEvent(std::string_view key) {
    const auto found = std::find_if(_labeledEvents.begin(), _labeledEvents.end(),
                                    [key](const LabeledEvent& entry) { return entry.Key == key; });
    if (found != _labeledEvents.end() && found->EventAction != nullptr) {
        found->EventAction->RaiseSafe();
    }
}

}  // namespace Tovak::Framework
