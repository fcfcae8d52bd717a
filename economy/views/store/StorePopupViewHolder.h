#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "economy/contracts/IStoreViewModel.h"
#include "economy/contracts/popups/EconomyPopUpAddresses.h"
#include "framework/contracts/StoreType.h"
#include "framework/views/ADisposableView.h"
#include "platform/di/Declarations.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/rx/CompositeDisposable.h"

namespace Tovak::Application::Views {

class StorePopupView;

// Keeps the store's pop-up in the overlay: the store's OnOpen builds it from its template (one frame to
// show it, one more to fill it) or reopens the one alive; 0.15 s after it closes it is destroyed and its
// template released, so the next opening builds a fresh one. Main thread only.
class StorePopupViewHolder : public Framework::ADisposableView {
public:
    static constexpr std::string_view StorePopUpAddress = EconomyPopUpAddresses::StorePopUp;
    static constexpr double StoreCloseAnimationDuration = 0.15;

    std::string _storePopupViewReference{StorePopUpAddress};

    void Init(std::shared_ptr<IStoreViewModel> storeViewModel, std::shared_ptr<Di::Instantiator> instantiator) {
        storeViewModel_ = std::move(storeViewModel);
        instantiator_ = std::move(instantiator);
    }
    using Level = Di::Level<StorePopupViewHolder, Framework::ADisposableView>;
    using Injection = Di::Method<&StorePopupViewHolder::Init>;

    void OpenStorePopup(Framework::StoreType storeType, bool activateRewardedVideoOffer);
    // The live pop-up; none before the first opening and after a release.
    StorePopupView* Popup() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Loaded(std::shared_ptr<Engine::SceneTemplate> source);
    void Release();

    std::shared_ptr<IStoreViewModel> storeViewModel_;
    std::shared_ptr<Di::Instantiator> instantiator_;
    std::shared_ptr<Engine::SceneTemplate> loaded_;
    Engine::Ref<StorePopupView> _storePopupView;
    // The latest opening asked for while the template loads.
    std::optional<std::pair<Framework::StoreType, bool>> pending_;
    Engine::NotCopied<Core::EventConnection> onOpen_;
    Engine::NotCopied<Rx::CompositeDisposable> popUpSteps_;
};

}  // namespace Tovak::Application::Views
