/*
 * Turns presses and releases on a scrollbar into calls on its snapping view, and does nothing
 * while ss is null.
 */
#include "framework/ui/ScrollSnapScrollbarHelper.h"

namespace Tovak::Framework {

void ScrollSnapScrollbarHelper::OnScrollBarDown() {
    if (ss != nullptr) {
        ss->SetLerp(false);
        ss->StartScreenChange();
    }
}

void ScrollSnapScrollbarHelper::OnScrollBarUp() {
    if (ss != nullptr) {
        ss->SetLerp(true);
        ss->ChangePage(ss->CurrentPage());
    }
}

}  // namespace Tovak::Framework
