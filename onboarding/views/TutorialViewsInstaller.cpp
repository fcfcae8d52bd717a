#include "onboarding/views/TutorialViewsInstaller.h"

#include <memory>

#include "bingo/contracts/IPowerUpsStore.h"
#include "bingo/contracts/NullRoundViewModels.h"
#include "bingo/views/popups/BingoPopUpService.h"
#include "economy/contracts/IStoreViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "onboarding/views/TutorialCardView.h"
#include "onboarding/views/TutorialSceneTemplate.h"
#include "platform/di/Container.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

namespace {

// The store's power-ups page, as the scene's bingo pop-ups open it.
class PowerUpsPage final : public BingoClient::IPowerUpsStore {
public:
    explicit PowerUpsPage(std::shared_ptr<IStoreViewModel> store) : store_(std::move(store)) {}
    void OpenPowerUpsStore() override { store_->OpenPopup(Framework::StoreType::PowerUps, false, {}); }

private:
    std::shared_ptr<IStoreViewModel> store_;
};

}  // namespace

void BindTutorialViews(Di::Container& container, Engine::Scene& scene) {
    if (!container.HasBinding<BingoClient::IBingoViewModel>()) {
        container.Bind<BingoClient::IBingoViewModel>().To<BingoClient::NullBingoViewModel>().AsSingle();
    }
    if (!container.HasBinding<BingoClient::IBoostersViewModel>()) {
        container.Bind<BingoClient::IBoostersViewModel>().To<BingoClient::NullBoostersViewModel>().AsSingle();
    }
    if (TutorialCardView* card = FindTutorialCard(scene)) {
        container.Bind<BingoClient::ICardsView>().FromInstance(
            std::static_pointer_cast<BingoClient::ICardsView>(Engine::Shared(card)));
    }
    if (BingoClient::BingoPopUpService* popUps = FindTutorialPopUps(scene)) {
        if (!container.HasBinding<BingoClient::IPowerUpsStore>()) {
            container.Bind<BingoClient::IPowerUpsStore>()
                .FromMethod([](const Di::InjectContext& request) {
                    return std::static_pointer_cast<BingoClient::IPowerUpsStore>(
                        std::make_shared<PowerUpsPage>(request.container->Resolve<IStoreViewModel>()));
                })
                .AsSingle();
        }
        container.BindInterfacesTo<BingoClient::BingoPopUpService>().FromInstance(Engine::Shared(popUps));
    }
}

}  // namespace Tovak::Application::Views
