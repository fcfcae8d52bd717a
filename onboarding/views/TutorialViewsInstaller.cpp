/*
 * Gives the container a null single-instance view model for each of two round interfaces it lacks,
 * testing each separately, so one may be real and the other null.
 */
#include "onboarding/views/TutorialViewsInstaller.h"

#include "bingo/contracts/NullRoundViewModels.h"
#include "platform/di/Container.h"

namespace Tovak::Application::Views {

void BindTutorialViews(Di::Container& container, Engine::Scene&) {
    // A real round must be bound before this check, which cannot see later bindings.
    if (!container.HasBinding<BingoClient::IBingoViewModel>()) {
        container.Bind<BingoClient::IBingoViewModel>().To<BingoClient::NullBingoViewModel>().AsSingle();
    }
    if (!container.HasBinding<BingoClient::IBoostersViewModel>()) {
        container.Bind<BingoClient::IBoostersViewModel>().To<BingoClient::NullBoostersViewModel>().AsSingle();
    }
}

}  // namespace Tovak::Application::Views
