/*
 * Keeps an entry's two locks, by level and by rules, and derives from them which of its objects
 * are visible. FillData comes first, since the later level and value checks compare against the
 * numbers it stores.
 */
#include "bingo/views/purchase/MultiplierBuyCardItem.h"

#include "platform/core/CompositeFormat.h"
#include "platform/rx/Observable.h"
#include "protocol/common/MultiplierConfigItem.pb.h"

namespace Tovak::BingoClient {

void MultiplierBuyCardItem::Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void MultiplierBuyCardItem::FillData(const Api::MultiplierConfigItem& entry, int level) {
    Multiplier = entry.multiplier();
    _unlockLevel = entry.unlock_level();
    if (_lockedLevel) {
        _lockedLevel->SetText(Core::Format(_lockedLevelFormat, _unlockLevel));
    }
    // Reaching the unlock level is enough: with an unlock level of 5, level 4 is locked and level
    // 5 is open.
    _isLocked = level < _unlockLevel;
    Show(_locked, _isLocked);
    if (_button) {
        *click_ = _button->onClick().Connect([this] { SelectMultiplier(); });
    }
}

// Locks the entry whatever the level, so that the next UpdateLevel can see a change and play the
// unlock.
void MultiplierBuyCardItem::ForceLock() {
    _isLocked = true;
    Show(_locked, true);
}

bool MultiplierBuyCardItem::UpdateLevel(int level) {
    const bool locked = level < _unlockLevel;
    if (locked == _isLocked) {
        return false;
    }
    // Both timers use the unlock_ slot, the second replacing the first, so one Dispose cancels
    // whichever is pending.
    if (_unlockAnimation) {
        Engine::Ref<MultiplierBuyCardItem> self(this);
        *unlock_ = Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(UnlockAnimationDelay))
                       .Subscribe([self](std::int64_t) {
                           if (!self) {
                               return;
                           }
                           self->_unlockAnimation->Play();
                           *self->unlock_ =
                               Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(UnlockLockHideDelay))
                                   .Subscribe([self](std::int64_t) {
                                       if (self) {
                                           Show(self->_locked, false);
                                       }
                                   });
                       });
    } else {
        Show(_locked, false);
    }
    // Uses the new lock value, because _isLocked still holds the old one here.
    Show(_lockedbyRules, !locked && _isLockedByRules);
    // The flag changes at once, while the padlock may stay visible until the timers finish.
    _isLocked = locked;
    return true;
}

void MultiplierBuyCardItem::UpdateState(int currentValue) {
    // A chosen value of 3 fills an open entry of 2 but not one of 5.
    Show(_filled, currentValue >= Multiplier && !_isLocked && !_isLockedByRules);
}

void MultiplierBuyCardItem::SetFilled(bool filled) {
    Show(_filled, filled && !_isLockedByRules);
}

void MultiplierBuyCardItem::SetLockedByRules(bool locked) {
    _isLockedByRules = locked;
    // The level's padlock takes precedence, so the two locks are not shown together.
    Show(_lockedbyRules, locked && !_isLocked);
    // Lifting the rules' lock does not fill the entry again; that waits for UpdateState or
    // SetFilled.
    if (locked) {
        Show(_filled, false);
    }
}

void MultiplierBuyCardItem::PlayStartAnimation() {
    if (_startAnimation) {
        _startAnimation->Play(_updateAnimationClip);
    }
}

void MultiplierBuyCardItem::FinishStartAnimation() {
    if (_startAnimation) {
        _startAnimation->Play(_dimmAnimationClip);
    }
}

void MultiplierBuyCardItem::SelectMultiplier() {
    if (!_isLockedByRules && multiplierCardsService_) {
        multiplierCardsService_->MultiplierHardSet(Multiplier);
    }
}

// The click handler holds a bare this, so it must not outlive the item.
void MultiplierBuyCardItem::OnDestroy() {
    click_->reset();
    unlock_->Dispose();
}

}  // namespace Tovak::BingoClient
