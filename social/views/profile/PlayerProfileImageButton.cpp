/*
 * Passes a profile picture's icon and lock to its child views and keeps its two marks as the
 * visibility of scene objects.
 */
#include "social/views/profile/PlayerProfileImageButton.h"

#include <utility>

#include "social/views/profile/ProfileMarks.h"

namespace Tovak::Application::Views {

using ProfileMarks::Show;
using ProfileMarks::Shown;

void PlayerProfileImageButton::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    if (Framework::ProfileAvatarView* avatar = _avatar.Get()) {
        avatar->SetIcon(std::move(sprite));
    }
}

void PlayerProfileImageButton::SetCurrent() {
    Show(_current, true);
}

// Leaves the current mark alone, so both can show at once; ResetSelection clears the two together.
void PlayerProfileImageButton::SetSelected() {
    Show(_selected, true);
}

void PlayerProfileImageButton::ResetSelection() {
    Show(_current, false);
    Show(_selected, false);
}

void PlayerProfileImageButton::SetLocked(const Api::UnlockableContentItem* item) {
    if (LockedContentView* locked = _locked.Get()) {
        locked->SetLocked(item);
    }
}

// Read back from the mark itself; there is no separate flag to keep in step.
bool PlayerProfileImageButton::IsCurrent() const {
    return Shown(_current);
}

bool PlayerProfileImageButton::IsSelected() const {
    return Shown(_selected);
}

}  // namespace Tovak::Application::Views
