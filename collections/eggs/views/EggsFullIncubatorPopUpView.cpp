/*
 * Sends one of two requests for the egg that SetData stored: Confirm opens it at once, Discard
 * gives it up. Both refuse to start while _busy is set, turn the input off while they wait and end
 * in CloseNow, whether the request succeeds or fails. SetData has to come first, since without an
 * egg both return without doing anything.
 */
#include "collections/eggs/views/EggsFullIncubatorPopUpView.h"

#include <exception>
#include <string>
#include <utility>

#include "collections/eggs/views/EggRarityController.h"
#include "collections/eggs/views/EggRewardShowing.h"
#include "framework/logging/Log.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/EggExtensions.h"
#include "protocol/api/Egg.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views {

void EggsFullIncubatorPopUpView::Init(std::shared_ptr<IEggsViewModel> eggsViewModel,
                                      std::shared_ptr<IRewardViewModel> rewardViewModel,
                                      std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                                      std::shared_ptr<ICollectionsPopUps> overlayPopUpViewModel) {
    _eggsViewModel = std::move(eggsViewModel);
    _rewardViewModel = std::move(rewardViewModel);
    _inventoryViewModel = std::move(inventoryViewModel);
    _overlayPopUpViewModel = std::move(overlayPopUpViewModel);
}

void EggsFullIncubatorPopUpView::OnStart() {
    Application::EggsFullIncubatorPopUpView::OnStart();
    // The force-open template leaves this reference empty, so no discard handler is attached
    // there.
    if (Engine::Button* button = _discardButton.Get()) {
        DisposeOnDestroy().Add(button->OnClickAsObservable().Subscribe([this](Rx::Unit) {
            if (AudioService != nullptr) {
                AudioService->PlaySound(Framework::AudioItem::ButtonTap);
            }
            Discard();
        }));
    }
}

void EggsFullIncubatorPopUpView::SetInputActive(bool active) {
    Application::EggsFullIncubatorPopUpView::SetInputActive(active);
    if (Engine::Button* button = _discardButton.Get()) {
        button->SetInteractable(active);
    }
}

void EggsFullIncubatorPopUpView::SetData(const Api::Egg& egg) {
    // A copy is kept because Confirm and Discard read the egg long after the caller's reference
    // may have ended.
    _egg = std::make_shared<const Api::Egg>(egg);
    if (EggRarityController* picture = _eggController.Get()) {
        Api::CollectionItemRarity rarity = Api::rarity_plain;
        // A rarity that cannot be read is logged and the plain egg shown, so the pop-up still
        // opens with a picture and a price.
        try {
            rarity = Api::EggExtensions::GetRarity(egg);
        } catch (const std::exception& error) {
            Framework::Log::Error(error.what());
        }
        picture->SetEggRarity(rarity);
        picture->SetAnimationInProgress();
    }
    if (Engine::Label* label = _openingPriceLabel.Get()) {
        // Confirm asks for the price again instead of reading this label, so a price that moves in
        // the meantime is checked at its newer value.
        label->SetText(_eggsViewModel != nullptr ? std::to_string(_eggsViewModel->GetSpeedUpPrice(egg)) : "");
    }
}

void EggsFullIncubatorPopUpView::CloseNow() {
    _busy = false;
    Application::EggsFullIncubatorPopUpView::Close();
}

void EggsFullIncubatorPopUpView::Confirm() {
    // A second tap before the answer stops here at _busy. Once CloseNow has cleared that flag,
    // IsClosed takes over the guard.
    if (_busy || IsClosed() || _egg == nullptr || _eggsViewModel == nullptr ||
        _inventoryViewModel == nullptr) {
        return;
    }
    _busy = true;
    SetInputActive(false);
    // This share keeps the egg alive to the end of the method, even if SetData replaces _egg
    // meanwhile.
    const std::shared_ptr<const Api::Egg> egg = _egg;
    if (!_inventoryViewModel->IsEnoughBingoCredits(_eggsViewModel->GetSpeedUpPrice(*egg))) {
        // The failed check has asked for the funds pop-up, which opens once this one has closed; the
        // force-open pop-up is queued behind it for the same egg.
        if (!_discardOnCancel && _overlayPopUpViewModel != nullptr) {
            (void)_overlayPopUpViewModel->ShowForceOpenEggPopup(*egg, false)
                .Subscribe([](Rx::Unit) {}, [](std::exception_ptr error) { Framework::Log::Error(error); });
        }
        // Closing comes last, so the force-open pop-up has been requested by the time this one
        // leaves.
        CloseNow();
        return;
    }
    // The answer may come after this pop-up has gone (a scene change): only the services are held then.
    const Engine::Ref<EggsFullIncubatorPopUpView> self(this);
    const std::shared_ptr<IRewardViewModel> rewards = _rewardViewModel;
    // For the full-incubator pop-up this is null, which makes ShowEggRewardThenAlbum stop after
    // the reward.
    const std::shared_ptr<ICollectionsPopUps> popUps = _discardOnCancel ? nullptr : _overlayPopUpViewModel;
    (void)_eggsViewModel->InstantOpenEgg(egg->egg_id())
        .Subscribe(
            [self, rewards, popUps](const std::shared_ptr<const Api::Egg>& opened) {
                if (self) {
                    self->CloseNow();
                }
                // The reward is shown even when the pop-up itself has gone; an answer without an
                // egg only closes the pop-up.
                if (opened != nullptr) {
                    // The force-open pop-up brings the album back after the egg's reward.
                    ShowEggRewardThenAlbum(rewards, popUps);
                }
            },
            [self](std::exception_ptr) {
                // The eggs service has logged it and read the lists again.
                if (self) {
                    self->CloseNow();
                }
            });
}

void EggsFullIncubatorPopUpView::Discard() {
    // The inventory is not needed here, as giving an egg up has no price to check.
    if (_busy || IsClosed() || _egg == nullptr || _eggsViewModel == nullptr) {
        return;
    }
    _busy = true;
    SetInputActive(false);
    const Engine::Ref<EggsFullIncubatorPopUpView> self(this);
    (void)_eggsViewModel->DismissEgg(_egg->egg_id())
        .Subscribe([](Rx::Unit) {},
                   [self](std::exception_ptr) {
                       if (self) {
                           self->CloseNow();
                       }
                   },
                   [self] {
                       // Closing waits for the stream to complete, not for a value, so it also
                       // happens when the stream ends without one.
                       if (self) {
                           self->CloseNow();
                       }
                   });
}

}  // namespace Tovak::Application::Views
