/*
 * Fills the incubator panel once, at its start, from the eggs service's configuration and list.
 * OnStart looks up the enclosing pop-up before SetupView wires the slots, whose opened event
 * closes that pop-up. The lock is refreshed last, and only when the panel has something to show.
 */
#include "collections/eggs/views/EggsController.h"

#include <string>
#include <utility>

#include "collections/eggs/views/EggsIncubatorLocked.h"
#include "collections/eggs/views/IncubatorController.h"
#include "framework/popups/APopUpView.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/api/EggFeatureConfig.pb.h"

namespace Tovak::Application::Views {

void EggsController::Init(std::shared_ptr<IEggsViewModel> eggsViewModel,
                          std::shared_ptr<ICollectionsPopUps> overlayPopUpViewModel) {
    _eggsViewModel = std::move(eggsViewModel);
    _overlayPopUpViewModel = std::move(overlayPopUpViewModel);
}

void EggsController::OnStart() {
    ADisposableView::OnStart();
    if (!_parentPopup) {
        // A pop-up set beforehand is kept; only an empty reference is looked up among the parents.
        _parentPopup = Object().GetComponentInParent<Framework::APopUpView>(true);
    }
    SetupView();
}

void EggsController::SetupView() {
    const std::shared_ptr<const Api::EggFeatureConfig> config =
        _eggsViewModel != nullptr ? _eggsViewModel->Config() : nullptr;
    const std::shared_ptr<const IEggsViewModel::EggList> eggs =
        _eggsViewModel != nullptr ? _eggsViewModel->Eggs() : nullptr;
    // Until the configuration and the first lists have arrived there is nothing true to show (and no lock
    // level to read), so the panel stays hidden.
    if (config == nullptr || !config->enabled() || eggs == nullptr) {
        Object().SetActive(false);
        return;
    }
    // The handlers hold this reference and test it before use, so one that runs after the panel
    // has gone does nothing.
    Engine::Ref<EggsController> self(this);
    for (std::size_t index = 0; index < _incubators.size(); ++index) {
        IncubatorController* slot = _incubators[index].Get();
        if (slot == nullptr) {
            continue;
        }
        // With three slots and two eggs, slots 0 and 1 get their eggs and slot 2 gets null, so
        // SetData must accept null as an empty slot.
        slot->SetData(index < eggs->size() ? (*eggs)[index] : nullptr);
        // The subscriptions last until the panel is destroyed, so a second run of SetupView would
        // add a second set.
        DisposeOnDestroy().Add(
            Rx::Observable<>::FromEvent(slot->EggOpened(), Token()).Subscribe([self](Rx::Unit) {
                if (self) {
                    self->CloseParentPopup();
                }
            }));
    }
    if (_eggCount) {
        // The count is not capped: five eggs over three slots read "5/3".
        _eggCount->SetText(Core::Format("{0}/{1}", eggs->size(), _incubators.size()));
    }
    if (_loader) {
        _loader->SetActive(false);
    }
    if (Engine::Button* info = _infoButton.Get()) {
        DisposeOnDestroy().Add(info->OnClickAsObservable().Subscribe([self](Rx::Unit) {
            if (self && self->_overlayPopUpViewModel != nullptr) {
                (void)self->_overlayPopUpViewModel->ShowEggIncubatorIntroPopup(false).Subscribe();
            }
        }));
    }
    if (_lock) {
        _lock->Refresh();
    }
}

void EggsController::CloseParentPopup() {
    if (Framework::APopUpView* popUp = _parentPopup.Get()) {
        popUp->Close();
    }
}

}  // namespace Tovak::Application::Views
