/*
 * Switches one frame entry's marks and lock, and turns an entry made from a template into a
 * specific unlockable frame. The marks for current and selected are independent, so an entry can
 * carry both until ResetSelection hides them.
 */
#include "social/views/profile/ProfileFrameItemView.h"

#include <optional>
#include <string>

#include "framework/contracts/IUnlockablesService.h"
#include "platform/engine/ui/Image.h"
#include "protocol/common/UnlockableContentItem.pb.h"
#include "protocol/common/enums.pb.h"
#include "social/views/profile/ProfileMarks.h"

namespace Tovak::Application::Views {

using ProfileMarks::Show;

// Read back from the mark object itself, so there is no separate flag to keep in step.
bool ProfileFrameItemView::IsSelected() const {
    return ProfileMarks::Shown(_selected);
}

void ProfileFrameItemView::SetupUnlockableFrame(int unlockableId) {
    _itemId = UnlockableFrameItem;
    _unlockableId = unlockableId;
    // Has to run before the lock's picture is set, because that picture is taken from the frame
    // image.
    SetFrame(static_cast<Api::ItemId>(UnlockableFrameItem), unlockableId);
    if (LockedContentView* locked = _locked.Get()) {
        if (_frameImage) {
            locked->SetLockedImage(_frameImage->Sprite());
        }
    }
}

void ProfileFrameItemView::SetCurrent() {
    Show(_current, true);
}

void ProfileFrameItemView::SetSelected() {
    Show(_selected, true);
}

void ProfileFrameItemView::ResetSelection() {
    Show(_current, false);
    Show(_selected, false);
}

void ProfileFrameItemView::SetLocked(const Api::UnlockableContentItem* item) {
    LockedContentView* locked = _locked.Get();
    if (locked == nullptr) {
        return;
    }
    locked->SetLocked(item);
    // All unlockable frames share item 1500, so the item's lock cannot tell them apart. This
    // second check goes by unlockable id and replaces the lock just set; with no hint available,
    // the frame is still locked, with an empty text.
    if (IsUnlockable() && _itemUnlockables != nullptr &&
        !_itemUnlockables->IsUnlocked(Api::UnlockableType::frame, _unlockableId)) {
        locked->SetLocked(
            _itemUnlockables->GetHowToUnlock(Api::UnlockableType::frame, _unlockableId).value_or(""));
    }
}

void ProfileFrameItemView::SetActive(bool active) {
    Object().SetActive(active);
}

}  // namespace Tovak::Application::Views
