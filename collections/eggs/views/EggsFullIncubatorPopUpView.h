#pragma once

#include <memory>

#include "collections/contracts/IEggsViewModel.h"
#include "collections/contracts/popups/CollectionsPopUpViews.h"
#include "collections/contracts/popups/ICollectionsPopUps.h"
#include "collections/eggs/views/EggRarityController.h"
#include "economy/contracts/IRewardViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/popups/PopUpTextView.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views {

// An egg to open at once for bingo credits. Two templates: the full-incubator pop-up, which offers an egg
// that found no free slot (discard on cancel: its close cross gives the egg up, while the back action only
// closes and leaves the egg for later), and the force-open pop-up for an egg of the incubator, which only
// closes. The price only shows; the server charges. Short of credits the inventory's check brings the
// funds pop-up, after which the force-open pop-up comes back for the same egg (the full-incubator one is
// offered again by the eggs' pending run). This pop-up closes before the egg's reward shows, which queues
// behind it.
class EggsFullIncubatorPopUpView : public Application::EggsFullIncubatorPopUpView {
public:
    Engine::Ref<Engine::Label> _openingPriceLabel;
    Engine::Ref<EggRarityController> _eggController;
    // True in the full-incubator template, false in the force-open one.
    bool _discardOnCancel = false;
    // The full-incubator template's close cross, which gives the egg up (the force-open template's cross is
    // the plain close button).
    Engine::Ref<Engine::Button> _discardButton;

    void Init(std::shared_ptr<IEggsViewModel> eggsViewModel,
              std::shared_ptr<IRewardViewModel> rewardViewModel,
              std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
              std::shared_ptr<ICollectionsPopUps> overlayPopUpViewModel);
    using Level = Di::Level<EggsFullIncubatorPopUpView, Application::EggsFullIncubatorPopUpView>;
    using Injection = Di::Method<&EggsFullIncubatorPopUpView::Init>;
    using References = Engine::References<&EggsFullIncubatorPopUpView::_openingPriceLabel,
                                          &EggsFullIncubatorPopUpView::_eggController,
                                          &EggsFullIncubatorPopUpView::_discardButton>;

    void SetData(const Api::Egg& egg) override;
    // Opens the egg at once when the credits cover its price.
    void Confirm() override;
    // Gives the egg up, then closes (the full-incubator template's close cross).
    void Discard();
    void SetInputActive(bool active) override;

protected:
    void OnStart() override;

private:
    void CloseNow();

    std::shared_ptr<IEggsViewModel> _eggsViewModel;
    std::shared_ptr<IRewardViewModel> _rewardViewModel;
    std::shared_ptr<Framework::IInventoryViewModel> _inventoryViewModel;
    std::shared_ptr<ICollectionsPopUps> _overlayPopUpViewModel;
    std::shared_ptr<const Api::Egg> _egg;
    // A request is on its way: the buttons wait for its answer.
    bool _busy = false;
};

}  // namespace Tovak::Application::Views
