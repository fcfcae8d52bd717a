/*
 * Fills the container from the scene objects handed to the installer, each of which decides
 * whether its service, panel or pool is bound. Round pop-ups get an implementation in either
 * branch: the scene's own service, one the container already had, or a null object. What the
 * container already binds for the power-ups store and the pop-ups is kept, so a composition with
 * its own must bind them before this runs.
 */
#include "bingo/views/BingoViewsInstaller.h"

#include "bingo/contracts/IBingoViewModel.h"
#include "bingo/contracts/IPowerUpsStore.h"
#include "bingo/contracts/NullBingoPopUpViewModel.h"
#include "bingo/views/CardsView.h"
#include "bingo/views/autobuy/AutoBuyService.h"
#include "bingo/views/boosters/BoosterFlyingTokenView.h"
#include "bingo/views/boosters/BoostersTemplates.h"
#include "bingo/views/luckydaub/LuckyDaubFlyingTokenView.h"
#include "bingo/views/luckydaub/LuckyDaubLandingFxView.h"
#include "bingo/views/luckydaub/LuckyDaubTemplates.h"
#include "bingo/views/popups/BingoPopUpService.h"
#include "economy/contracts/IStoreViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "net/IBingoApiService.h"
#include "platform/di/Container.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObjectHandle.h"

namespace Tovak::BingoClient {

namespace {

// The store's power-ups page as the scene's pop-ups open it: no rewarded-video offer, nothing on closing.
class PowerUpsPageOfStore final : public IPowerUpsStore {
public:
    explicit PowerUpsPageOfStore(std::shared_ptr<Application::IStoreViewModel> store)
        : store_(std::move(store)) {}

    void OpenPowerUpsStore() override { store_->OpenPopup(Framework::StoreType::PowerUps, false, {}); }

private:
    std::shared_ptr<Application::IStoreViewModel> store_;
};

}  // namespace

void BingoViewsInstaller::InstallBindings(Di::Container& container) {
    if (objects_.autoBuy) {
        container.BindInterfacesTo<AutoBuyService>().AsSingle();
    }
    Engine::SceneObject* popUps = objects_.bingoPopUpService.Get();
    // The object alone is not enough: one without the component takes the else branch, just as a
    // missing object does.
    if (popUps != nullptr && popUps->GetComponent<BingoPopUpService>() != nullptr) {
        if (!container.HasBinding<IPowerUpsStore>()) {
            // The store's view model is looked up inside the method, when the power-ups store is
            // asked for, and not while bindings are still being installed.
            container.Bind<IPowerUpsStore>()
                .FromMethod([](const Di::InjectContext& request) {
                    return std::static_pointer_cast<IPowerUpsStore>(std::make_shared<PowerUpsPageOfStore>(
                        request.container->Resolve<Application::IStoreViewModel>()));
                })
                .AsSingle();
        }
        // A composition that binds round pop-ups of its own (the mock game's) keeps them.
        if (!container.HasBinding<IBingoPopUpViewModel>()) {
            // Binds the component already sitting on the scene object, so the pop-ups run with the
            // parts that object was built with.
            container.BindInterfacesTo<BingoPopUpService>().FromInstance(
                Engine::Shared(popUps->GetComponent<BingoPopUpService>()));
        }
    } else if (!container.HasBinding<IBingoPopUpViewModel>()) {
        container.Bind<IBingoPopUpViewModel>().FromInstance(
            std::static_pointer_cast<IBingoPopUpViewModel>(std::make_shared<NullBingoPopUpViewModel>()));
    }
    // Both the object and its component must be there; otherwise ICardsView is left unbound
    // without an error, and whoever needs it has to cope with that.
    if (Engine::SceneObject* cards = objects_.cardsView.Get()) {
        if (CardsView* view = cards->GetComponent<CardsView>()) {
            container.Bind<ICardsView>().FromInstance(
                std::static_pointer_cast<ICardsView>(Engine::Shared(view)));
        }
    }
    // The pool starts with 12 tokens, built from the template under the anchor. The two pools
    // below follow the same pattern with 8 each, and each depends on its own anchor only.
    if (Engine::SceneObject* anchor = objects_.boosterTokensAnchor.Get()) {
        container.BindMemoryPool<BoosterFlyingTokenView::Pool>()
            .WithInitialSize(BoosterFlyingTokenPoolSize)
            .FromComponentInNewTemplate(BuildBoosterFlyingTokenTemplate(), Engine::HandleOf(*anchor));
    }
    if (Engine::SceneObject* anchor = objects_.luckyDaubTokensAnchor.Get()) {
        container.BindMemoryPool<LuckyDaubFlyingTokenView::Pool>()
            .WithInitialSize(LuckyDaubFlyingTokenPoolSize)
            .FromComponentInNewTemplate(BuildLuckyDaubFlyingTokenTemplate(), Engine::HandleOf(*anchor));
    }
    if (Engine::SceneObject* anchor = objects_.luckyDaubFxsAnchor.Get()) {
        container.BindMemoryPool<LuckyDaubLandingFxView::Pool>()
            .WithInitialSize(LuckyDaubLandingFxPoolSize)
            .FromComponentInNewTemplate(BuildLuckyDaubLandingFxTemplate(), Engine::HandleOf(*anchor));
    }
}

}  // namespace Tovak::BingoClient
