/*
 * Drives one incubator slot: an egg comes in through SetData, its end time picks one of five
 * states, and that state's object is switched on while the others are off. The state objects get a
 * pointer back to the slot in OnCreate, through which they can call its actions. Those actions go
 * to the eggs' view model and their results return to SetData or empty the slot. The stored egg id
 * is shared by all of this: it is empty when the slot is empty, and it tells the slot's own egg
 * from others when an opening is announced.
 */
#include "collections/eggs/views/IncubatorController.h"

#include <exception>
#include <utility>

#include "collections/eggs/EggPrice.h"
#include "collections/eggs/views/EggIncubatorStates.h"
#include "collections/eggs/views/EggRarityController.h"
#include "collections/eggs/views/EggRewardShowing.h"
#include "economy/contracts/IRewardViewModel.h"
#include "framework/logging/Log.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "protocol/EggExtensions.h"
#include "protocol/api/Egg.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views {

void IncubatorController::Init(std::shared_ptr<IEggsViewModel> eggsViewModel,
                               std::shared_ptr<IRewardViewModel> rewardViewModel,
                               std::shared_ptr<ICollectionsPopUps> overlayPopUpViewModel) {
    _eggsViewModel = std::move(eggsViewModel);
    _rewardViewModel = std::move(rewardViewModel);
    _overlayPopUpViewModel = std::move(overlayPopUpViewModel);
}

void IncubatorController::OnCreate() {
    ADisposableView::OnCreate();
    for (State state :
         {State::Empty, State::Ready, State::InstantOpen, State::Incubating, State::Completed}) {
        // A state left unassigned is skipped here and everywhere else, so a slot may lack some of
        // them. The reference passed beside the raw pointer lets a state find out whether the slot
        // still exists.
        if (AEggIncubatorState* object = StateObject(state)) {
            object->SetIncubator(this, Engine::Ref<Engine::Component>(this));
        }
    }
}

void IncubatorController::OnStart() {
    ADisposableView::OnStart();
    if (_eggsViewModel != nullptr) {
        // The subscription ends with the slot. It needs the view model from Init, so Init has to
        // run before OnStart for the slot to hear of other eggs.
        DisposeOnDestroy().Add(
            Rx::Observable<>::FromEvent(_eggsViewModel->OnEggOpeningStarted(), Token())
                .Subscribe([self = Engine::Ref<IncubatorController>(this)](const Api::Egg& egg) {
                    if (self) {
                        self->EggOpeningStated(egg);
                    }
                }));
    }
}

AEggIncubatorState* IncubatorController::StateObject(State state) const {
    switch (state) {
        case State::Empty:
            return _stateEmpty.Get();
        case State::Ready:
            return _stateReady.Get();
        case State::InstantOpen:
            return _stateInstantOpen.Get();
        case State::Incubating:
            return _stateIncubating.Get();
        case State::Completed:
            return _stateCompleted.Get();
    }
    // Reached only by a value outside the enum; callers treat null as a state with no object.
    return nullptr;
}

void IncubatorController::SetState(State state) {
    // The others go off before the chosen one goes on, so two states are never active together,
    // not even in between.
    for (State other :
         {State::Empty, State::Ready, State::InstantOpen, State::Incubating, State::Completed}) {
        if (other != state) {
            if (AEggIncubatorState* object = StateObject(other)) {
                object->SetActive(false);
            }
        }
    }
    _current = state;
    if (AEggIncubatorState* object = StateObject(state)) {
        object->SetActive(true);
    }
}

void IncubatorController::SetData(std::shared_ptr<const Api::Egg> egg) {
    if (egg == nullptr) {
        // With the id cleared, a later announcement of another egg's opening leaves this empty
        // slot alone.
        _eggId.clear();
        SetState(State::Empty);
        if (_eggView) {
            _eggView->Clear();
        }
        return;
    }
    _eggId = egg->egg_id();
    if (_eggView) {
        // This value stays when the rarity lookup throws, so the egg view always gets a valid
        // rarity.
        Api::CollectionItemRarity rarity = Api::rarity_plain;
        try {
            rarity = Api::EggExtensions::GetRarity(*egg);
        } catch (const std::exception& error) {
            // An egg of a kind the incubator does not hold: shown plain, the rest of the panel goes on.
            Framework::Log::Error(error.what());
        }
        _eggView->SetEggRarity(rarity);
    }
    // Every state gets the egg before SetState runs below, so the one switched on already has its
    // data, and a later switch, as in EggIncubated, needs no new data.
    for (State state :
         {State::Empty, State::Ready, State::InstantOpen, State::Incubating, State::Completed}) {
        if (AEggIncubatorState* object = StateObject(state)) {
            object->SetData(egg);
        }
    }
    // No end time means that incubation has not begun: the slot offers InstantOpen if another egg
    // is in progress, else Ready. With an end at 12:00, a clock at 12:00 gives Completed, since
    // equal counts as reached, and 11:59 gives Incubating.
    const std::optional<Core::DateTime> endTime = EggPrice::EndTimeOf(*egg);
    if (!endTime) {
        const bool another = _eggsViewModel != nullptr && _eggsViewModel->HasAnyEggInProgress();
        SetState(another ? State::InstantOpen : State::Ready);
    } else if (*endTime <= Object().World()->Loop().Clock().UtcNow()) {
        SetState(State::Completed);
        if (_eggView) {
            _eggView->SetAnimationCompleted();
        }
    } else {
        SetState(State::Incubating);
        if (_eggView) {
            _eggView->SetAnimationInProgress();
        }
    }
}

void IncubatorController::EggOpeningStated(const Api::Egg& egg) {
    // If the slot holds egg "a" and the announcement names "b", the slot turns to InstantOpen; for
    // "a" itself nothing changes.
    if (!_eggId.empty() && egg.egg_id() != _eggId) {
        SetState(State::InstantOpen);
    }
}

void IncubatorController::SetLoader(bool shown) {
    if (_loader) {
        _loader->SetActive(shown);
    }
}

void IncubatorController::StartIncubating(const std::string& eggId) {
    if (_eggsViewModel == nullptr) {
        return;
    }
    SetLoader(true);
    // The answer may arrive after the slot is gone, so the callbacks hold a checked reference
    // instead of a bare pointer.
    Engine::Ref<IncubatorController> self(this);
    DisposeOnDestroy().Add(_eggsViewModel->StartIncubating(eggId).Subscribe(
        [self](const std::shared_ptr<const Api::Egg>& egg) {
            // The returned egg goes through SetData, so its new end time picks the state; a null
            // egg leaves the slot as it was.
            if (self && egg != nullptr) {
                self->SetData(egg);
            }
        },
        [self](std::exception_ptr) {
            // A stream ends either in failure or in completion, so both endings take the loader
            // down.
            if (self) {
                self->SetLoader(false);
            }
        },
        [self] {
            if (self) {
                self->SetLoader(false);
            }
        }));
}

void IncubatorController::OpenEgg(const std::string& eggId) {
    if (_eggsViewModel == nullptr) {
        return;
    }
    SetLoader(true);
    Engine::Ref<IncubatorController> self(this);
    DisposeOnDestroy().Add(_eggsViewModel->OpenEgg(eggId).Subscribe(
        [self](Rx::Unit) {
            if (!self) {
                return;
            }
            // The slot is emptied by hand, the same three steps as SetData with null, before the
            // event below is raised, so its listeners find the slot already empty.
            self->_eggId.clear();
            self->SetState(State::Empty);
            if (self->_eggView) {
                self->_eggView->Clear();
            }
            self->SetLoader(false);
            // The animal shows once the rewards are read again; the album comes back after it, even when
            // this slot has closed with its album meanwhile.
            ShowEggRewardThenAlbum(self->_rewardViewModel, self->_overlayPopUpViewModel);
            self->EggOpened().Raise();
        },
        [self](std::exception_ptr) {
            if (self) {
                self->SetLoader(false);
            }
        }));
}

// Relies on the caller for the timing: the end time is not compared again here.
void IncubatorController::EggIncubated() {
    SetState(State::Completed);
    if (_eggView) {
        _eggView->SetAnimationCompleted();
    }
}

void IncubatorController::InstantOpenEggWithConfirmation(std::shared_ptr<const Api::Egg> egg) {
    if (egg == nullptr) {
        return;
    }
    SetLoader(true);
    if (_overlayPopUpViewModel != nullptr) {
        (void)_overlayPopUpViewModel->ShowForceOpenEggPopup(*egg, true).Subscribe();
    }
    // Raised as soon as the pop-up has been asked for, without waiting for the player's answer.
    EggOpened().Raise();
}

}  // namespace Tovak::Application::Views
