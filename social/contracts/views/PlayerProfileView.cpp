/*
 * Opens and closes the profile pop-up, loading it on first use and reusing it afterwards. Open
 * either shows the pop-up already made or starts a load that leads through Made to ShowPopUp.
 * Closing by Close or by the pop-up itself ends in Closed. open_ tells what was last asked for,
 * loading_ whether a load is under way.
 */
#include "social/contracts/views/PlayerProfileView.h"

#include <utility>

#include "framework/assets/AssetLoadingHelper.h"
#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace Tovak::Application {

void PlayerProfileView::Open() {
    open_ = true;
    Object().SetActive(true);
    if (popUp_) {
        ShowPopUp();
        return;
    }
    // An Open during a load starts no second one; Made will show the pop-up when the first
    // arrives.
    if (loading_ || instantiator_ == nullptr || !Framework::AssetLoadingHelper::AssetExists(_address)) {
        return;
    }
    loading_ = true;
    const Core::LivenessToken alive = Token();
    Framework::AssetLoadingHelper::LoadSceneObjectAsync(
        _address,
        [this, alive](std::shared_ptr<Engine::SceneTemplate> loaded) {
            if (alive.IsAlive()) {
                Made(loaded);
            }
        },
        [this, alive] {
            if (alive.IsAlive()) {
                loading_ = false;
                Framework::Log::Error("The profile pop-up " + _address + " failed to load");
            }
        });
}

void PlayerProfileView::Made(const std::shared_ptr<Engine::SceneTemplate>& popUpTemplate) {
    loading_ = false;
    Engine::SceneObject* instance =
        popUpTemplate != nullptr
            ? Engine::SceneObject::From(instantiator_->InstantiateTemplate(*popUpTemplate, &Object()).get())
            : nullptr;
    PlayerProfilePopUpView* popUp =
        instance != nullptr ? instance->GetComponent<PlayerProfilePopUpView>() : nullptr;
    if (popUp == nullptr) {
        Framework::Log::Error("The profile template " + _address + " holds no profile pop-up");
        return;
    }
    popUp_ = popUp;
    // Close may have come during the load; the pop-up is then kept unshown for the next Open.
    if (open_) {
        ShowPopUp();
    }
}

void PlayerProfileView::ShowPopUp() {
    PlayerProfilePopUpView* popUp = popUp_.Get();
    // Set at each opening, so a currentTab changed since the last one takes effect.
    popUp->SetTab(currentTab);
    const Core::LivenessToken alive = Token();
    popUp->SetDoOnClose([this, alive] {
        if (alive.IsAlive()) {
            Closed();
        }
    });
    popUp->Open();
}

void PlayerProfileView::Close() {
    if (!open_) {
        return;
    }
    if (PlayerProfilePopUpView* popUp = popUp_.Get(); popUp != nullptr && !popUp->IsClosed()) {
        // Its close action comes back here.
        popUp->Close();
        return;
    }
    Closed();
}

void PlayerProfileView::Closed() {
    if (!open_) {
        return;
    }
    // Cleared before the action runs, so a Close made from inside it returns at once.
    open_ = false;
    if (!popUp_) {
        Object().SetActive(false);
    }
    if (DoOnClose) {
        // Moved out and cleared first, so that an action which sets a new DoOnClose does not have
        // it wiped.
        std::function<void()> action = std::move(DoOnClose);
        DoOnClose = nullptr;
        action();
    }
}

}  // namespace Tovak::Application
