/*
 * Wires the booster-token scene: it finds the cards view and the pool root among the scene's
 * roots, then binds them along with the view models and services the boosters panel needs. The
 * scene's objects have to be built first. The pool bound here reaches MockCardsView through its
 * injected Init, while the tokens get that same view back as ICardsView.
 */
#include "mocks/scenes/boostertokens/MockFlyingTokensInstaller.h"

#include <stdexcept>

#include "bingo/contracts/NullRoundViewModels.h"
#include "bingo/views/boosters/BoosterFlyingTokenView.h"
#include "bingo/views/boosters/BoostersTemplates.h"
#include "mocks/MockInventoryService.h"
#include "mocks/MockStoreService.h"
#include "mocks/scenes/cards/MockCardsView.h"
#include "mocks/scenes/common/MockSceneRows.h"
#include "onboarding/contracts/NullOnboardingServices.h"
#include "platform/di/Container.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace Tovak::Mock {

void MockFlyingTokensInstaller::InstallBindings(Di::Container& container) {
    MockCardsView* cards = nullptr;
    // Takes the first match in root order; once a view is found, the remaining roots are passed
    // over without a search.
    for (Engine::SceneObject* root : scene_.Roots()) {
        if (cards == nullptr) {
            cards = root->GetComponentInChildren<MockCardsView>(true);
        }
    }
    Engine::SceneObject* poolRoot = scene_.FindRoot(TokenPoolRootName);
    // Checked before the first Bind, so a scene that lacks either object fails with its name in
    // the message and the container gets no partial set of bindings.
    if (cards == nullptr || poolRoot == nullptr) {
        throw std::logic_error("The test scene " + scene_.Name() + " has no cards view or token pool");
    }
    // Binds the component already sitting in the scene, not a new one, so tokens ask the very view
    // that the buttons drive.
    container.Bind<BingoClient::ICardsView>().FromInstance(
        std::static_pointer_cast<BingoClient::ICardsView>(Engine::Shared(cards)));
    container.BindMemoryPool<BingoClient::BoosterFlyingTokenView::Pool>()
        .WithInitialSize(TokenPoolSize)
        .FromComponentInNewTemplate(BingoClient::BuildBoosterFlyingTokenTemplate(),
                                    Engine::HandleOf(*poolRoot));

    // What the boosters panel and its tokens ask besides: the round's and the boosters' view models (no
    // round runs here), the store, the wallet and the guide.
    using MockSceneRows::BindNull;
    BindNull<BingoClient::NullBoostersViewModel, BingoClient::IBoostersViewModel>(container);
    BindNull<BingoClient::NullBingoViewModel, BingoClient::IBingoViewModel>(container);
    container.BindInterfacesTo<MockStoreService>().AsSingle();
    container.BindInterfacesTo<MockInventoryService>().AsSingle();
    BindNull<Application::NullPostTutorialService, Application::IPostTutorialService>(container);
}

}  // namespace Tovak::Mock
