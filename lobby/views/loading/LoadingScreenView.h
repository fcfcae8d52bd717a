#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/contracts/IPlayerViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "lobby/views/loading/BaseLoadingScreenView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Application::Views {

// The full loading screen and the transparent one, for the whole run of the application: a filler covers
// the screen from the start until the first loading-screen event; while the player's first loadings last,
// a first-time screen shows in place of the full one; the transparent screen shows its service's text, or
// the caption it was built with.
class LoadingScreenView : public BaseLoadingScreenView {
public:
    static constexpr std::string_view StateAnimationParameterName = "state";

    Engine::Ref<Engine::SceneObject> _transparentLoadingScreen;
    // The rest may be left unset.
    Engine::Ref<Engine::Label> _transparentLoadingScreenText;
    Engine::Ref<Engine::SceneObject> _initialFiller;
    Engine::Ref<Engine::SceneObject> _firstTimeLoadingScreen;
    using Level = Di::Level<LoadingScreenView, BaseLoadingScreenView>;
    using References =
        Engine::References<&LoadingScreenView::_transparentLoadingScreen,
                           &LoadingScreenView::_transparentLoadingScreenText,
                           &LoadingScreenView::_initialFiller, &LoadingScreenView::_firstTimeLoadingScreen>;

    LoadingScreenView() = default;
    LoadingScreenView(const LoadingScreenView& other) = default;

    void Init(
        std::shared_ptr<Framework::ILoadingScreenViewModel> loadingScreenViewModel,
        std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> transparentLoadingScreenViewModel,
        Di::Optional<IPlayerViewModel> playerViewModel);
    using Injection = Di::Method<&LoadingScreenView::Init>;

    void SetLoadingScreenActive(bool active) override;
    virtual void SetTransparentLoadingScreenActive(bool active);
    // Shows or hides the full screen alone, without the filler and the first-time screen.
    void SetNormalLoadingScreenActive(bool active);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> _transparentLoadingScreenViewModel;
    std::shared_ptr<IPlayerViewModel> _playerViewModel;
    Engine::Ref<Engine::Animator> _transparentLoadingScreenAnimator;
    std::string _transparentLoadingScreenInitialText;
};

}  // namespace Tovak::Application::Views
