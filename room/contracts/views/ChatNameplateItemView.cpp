/*
 * Shows and reads the two marks of a nameplate. The active flag of each mark's object is the only
 * record of its state, so nothing else has to be kept in step. The marks are independent and both
 * may be on; setting one does not clear the other.
 */
#include "room/contracts/views/ChatNameplateItemView.h"

namespace Tovak::Application::Views {
namespace {

void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

}  // namespace

void ChatNameplateItemView::SetCurrent() {
    Show(_current, true);
}

void ChatNameplateItemView::SetSelected() {
    Show(_selected, true);
}

void ChatNameplateItemView::SetLocked(const Api::UnlockableContentItem* item) {
    if (LockedContentView* locked = _locked.Get()) {
        locked->SetLocked(item);
    }
}

// Clears both marks, so a caller that moves the selection resets the old item before marking the
// new one.
void ChatNameplateItemView::ResetSelection() {
    Show(_current, false);
    Show(_selected, false);
}

// False when the mark's reference is unset; the check comes first so that it is not dereferenced.
bool ChatNameplateItemView::IsCurrent() const {
    return _current && _current->ActiveSelf();
}

bool ChatNameplateItemView::IsSelected() const {
    return _selected && _selected->ActiveSelf();
}

}  // namespace Tovak::Application::Views
