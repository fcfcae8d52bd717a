/*
 * Shows or hides a lock overlay and reports taps on it. SetLocked keeps a copy of the item, picks
 * the text from its level or league and switches the whole object on or off; a later tap reads
 * that copy for the level it reports. The click handler is bound once per view and removed when
 * the view is destroyed.
 */
#include "room/contracts/views/LockedContentView.h"

#include <fmt/format.h>

#include <utility>

#include "framework/Config.h"
#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "protocol/common/UnlockableContentItem.pb.h"

namespace Tovak::Application {

// The item, the handler id and the bound flag are left out, so they start fresh in the copy. A
// copied bound flag would stop the new view from binding its own handler.
LockedContentView::LockedContentView(const LockedContentView& other)
    : Engine::Component(other),
      ContentLockedClick(other.ContentLockedClick),
      _overlayImage(other._overlayImage),
      _levelText(other._levelText),
      _button(other._button) {}

void LockedContentView::OnStart() {
    BindClick();
}

// Tries again on each enable, since the button may not have been set at the start. The bound flag
// keeps a second handler from being added, which would report one tap twice.
void LockedContentView::OnEnable() {
    BindClick();
}

void LockedContentView::BindClick() {
    // Bound once, as soon as the view is shown with its button set.
    if (_button && !*_clickBound) {
        *_clickHandler = _button->OnClick().Add([this] { OnClick(); });
        *_clickBound = true;
    }
}

// The handler captures this view, so it must not outlive it on the button.
void LockedContentView::OnDestroy() {
    if (_button && *_clickBound) {
        _button->OnClick().Remove(*_clickHandler);
    }
}

// Silent without a listener or before an item has been given.
void LockedContentView::OnClick() {
    const Api::UnlockableContentItem* item = UnlockableItem();
    if (ContentLockedClick && item != nullptr) {
        ContentLockedClick(GetTransform().Position(), item->level());
    }
}

void LockedContentView::SetLocked(const Api::UnlockableContentItem* item) {
    *_unlockableItem = item != nullptr ? std::make_shared<const Api::UnlockableContentItem>(*item) : nullptr;
    // A null item, an item without an id and an unlocked item all hide the overlay.
    if (item == nullptr || item->item() == Api::None || !item->is_locked()) {
        SetOverlayShown(false);
        return;
    }
    // The level wins over the league: an item with both shows "LVL 12" and its league is not
    // looked at.
    if (item->level() > 0) {
        if (_levelText) {
            _levelText->SetText(fmt::format("LVL {}", item->level()));
        }
        SetOverlayShown(true);
    } else if (item->league() != Api::league_none) {
        // The league one above the item's unlocks it; above the last league there is none to name.
        const auto next = static_cast<Api::LeaderboardLeagueType>(static_cast<int>(item->league()) + 1);
        // An item whose league has the number 3 shows the title of league 4. Without a title the
        // text is blank, but the overlay still appears.
        if (_levelText) {
            _levelText->SetText(std::string(Framework::Config::GetLeagueTitleByType(next).value_or("")));
        }
        SetOverlayShown(true);
    } else {
        // Reached when an item is locked with neither a level above 0 nor a league.
        Framework::Log::Warn(fmt::format("UnlockableItem {} is locked, but conditions are wrong or empty.",
                                         Api::ItemId_Name(item->item())));
    }
}

// Leaves the stored item alone, so UnlockableItem still answers with the one given before.
void LockedContentView::SetLocked(const std::string& text) {
    if (_levelText) {
        _levelText->SetText(text);
    }
    SetOverlayShown(true);
}

void LockedContentView::SetLockedImage(std::shared_ptr<Engine::Sprite> sprite) {
    if (_overlayImage) {
        _overlayImage->SetSprite(std::move(sprite));
    }
}

void LockedContentView::SetOverlayShown(bool shown) {
    Object().SetActive(shown);
}

}  // namespace Tovak::Application
