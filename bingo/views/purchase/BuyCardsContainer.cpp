/*
 * Drives one asynchronous load from OnStart and undoes it in OnDestroy. OnStart raises the
 * player's loading mark, Load fetches the template and instantiates it, and EndLoading lowers the
 * mark from whichever of Load or OnDestroy gets there first.
 */
#include "bingo/views/purchase/BuyCardsContainer.h"

#include <stdexcept>

#include "framework/assets/AssetLoadingHelper.h"
#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::BingoClient {

void BuyCardsContainer::OnStart() {
    ADisposableView::OnStart();
    *loading_ = true;
    player_->SetLoadingAdditionalContent(true);
    Load().Forget();
}

void BuyCardsContainer::EndLoading() {
    if (*loading_) {
        *loading_ = false;
        player_->SetLoadingAdditionalContent(false);
    }
}

Tasks::Task<void> BuyCardsContainer::Load() {
    const Tasks::CancellationToken token = CancelOnDestroy();
    std::exception_ptr failure;
    std::shared_ptr<Engine::SceneTemplate> loaded;
    try {
        loaded = co_await Framework::AssetLoadingHelper::LoadAssetTask<Engine::SceneTemplate>(
            _buyCardsViewReference.Address(), token);
        if (loaded == nullptr && !token.IsCancellationRequested()) {
            throw std::runtime_error("The purchase panel " + _buyCardsViewReference.Address() +
                                     " did not load.");
        }
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    // The container may be gone once the await returns, so a cancelled load works on its locals
    // alone: it releases what arrived and leaves the members untouched.
    if (token.IsCancellationRequested()) {
        Framework::AssetLoadingHelper::ReleaseAsset(loaded);
        co_return;
    }
    // The template is kept before the copy is made, so OnDestroy releases it even when
    // instantiation throws.
    if (!failure) {
        *template_ = loaded;
        try {
            instance_ =
                Engine::SceneObject::From(instantiator_->InstantiateTemplate(*loaded, &Object()).get());
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
    }
    if (failure) {
        Framework::Log::Error(failure);
    }
    EndLoading();
}

void BuyCardsContainer::OnDestroy() {
    // A load cut short lowers its mark too, or the next room would wait on its loading screen for ever.
    EndLoading();
    // The copy goes before the template it was made from is released.
    if (Engine::SceneObject* instance = instance_.Get()) {
        instance->Destroy();
    }
    if (*template_) {
        Framework::AssetLoadingHelper::ReleaseAsset(*template_);
        template_->reset();
    }
    ADisposableView::OnDestroy();
}

}  // namespace Tovak::BingoClient
