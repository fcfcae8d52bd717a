/*
 * Keeps the lobby button's label, logo, timer and badge in step with the player's level and the
 * running album. OnStart subscribes to the view models, and each change of level, level required,
 * timer flag or end time reruns UpdateButton, which works the whole state out again from current
 * values. The timer's own end goes straight to SetComingSoon, and the badge follows the unseen
 * cards alone.
 */
#include "collections/moments/views/MomentsLobbyButton.h"

#include <utility>

#include "collections/contracts/MomentsAlbum.h"
#include "collections/moments/views/MomentsTimerView.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {
namespace {

void SetShown(Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void MomentsLobbyButton::Init(std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                              std::shared_ptr<IMomentsViewModel> momentsViewModel) {
    _inventoryViewModel = std::move(inventoryViewModel);
    _momentsViewModel = std::move(momentsViewModel);
}

void MomentsLobbyButton::OnStart() {
    ADisposableView::OnStart();
    if (!_momentsButton) {
        _momentsButton = Object().GetComponentInParent<Engine::Button>();
    }
    // The callbacks below hold a bare this, so each tests the token first and does nothing once
    // the view is gone.
    const Core::LivenessToken alive = Token();
    if (_timerView) {
        *timesUp_ = _timerView->OnTimesUp().Connect([this, alive] {
            if (alive) {
                SetComingSoon();
            }
        });
    }
    // The emitted value is ignored, so one lambda serves streams of different types; UpdateButton
    // reads each Value() itself.
    auto update = [this, alive](auto) {
        if (alive) {
            UpdateButton();
        }
    };
    // Each subscription gives its first value at once: the button is up to date from its start.
    DisposeOnDestroy().Add(_inventoryViewModel->Level().Subscribe(update));
    DisposeOnDestroy().Add(_momentsViewModel->LevelRequired().Subscribe(update));
    DisposeOnDestroy().Add(_momentsViewModel->ShowTimer().Subscribe(update));
    DisposeOnDestroy().Add(_momentsViewModel->AlbumEndTime().Subscribe(update));
    DisposeOnDestroy().Add(_momentsViewModel->HasUnseenCards().Subscribe([this, alive](bool unseen) {
        if (alive) {
            SetShown(_newBadge, unseen);
        }
    }));
}

void MomentsLobbyButton::SetLogo(bool active) {
    SetShown(_activeLogo, active);
    SetShown(_defaultLogo, !active);
}

void MomentsLobbyButton::SetComingSoon() {
    if (_infoLabel) {
        _infoLabel->SetText(ComingSoon);
    }
    SetLogo(false);
}

// The running album's look is set first, then the branches below override it, so their order after
// these lines matters.
void MomentsLobbyButton::UpdateButton() {
    if (_timerView) {
        _timerView->SetTimer(_momentsViewModel->AlbumEndTime().Value());
    }
    if (_infoLabel) {
        _infoLabel->SetText(CompleteAllSets);
    }
    SetLogo(true);
    const int level = _inventoryViewModel->Level().Value();
    const int required = _momentsViewModel->LevelRequired().Value();
    if (_momentsButton) {
        // Being on and high enough are both needed: at level 7 with 10 required the button stays
        // locked even with moments enabled.
        _momentsButton->SetInteractable(_momentsViewModel->MomentsEnabled().Value() && level >= required);
    }
    // The level is tested before the album, so a player below it reads the unlock text even when
    // there is no album.
    if (level < required) {
        if (_timerView) {
            _timerView->Hide();
        }
        if (_infoLabel) {
            _infoLabel->SetText(Core::Format(UnlockAt, required));
        }
        SetShown(_infoLabelParent, true);
        if (_infoLabel) {
            _infoLabel->Object().SetActive(true);
        }
    } else if (_momentsViewModel->Album() == nullptr) {
        if (_timerView) {
            _timerView->Hide();
        }
        SetComingSoon();
    } else if (_momentsViewModel->ShowTimer().Value() && _timerView) {
        _timerView->Show();
    }
}

}  // namespace Tovak::Application::Views
