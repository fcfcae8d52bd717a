#pragma once

#include <memory>

#include "framework/contracts/ILoadingScreenViewModel.h"
#include "framework/views/ADisposableView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Application::Views {

// A screen that covers the game while its loading-screen service says so: from its start it shows or hides
// its screen at each of the service's events, until it is destroyed.
class BaseLoadingScreenView : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::SceneObject> _loadingScreen;
    // The service it follows; set by the subclass's injection.
    std::shared_ptr<Framework::ILoadingScreenViewModel> LoadingScreenViewModel;
    using Level = Di::Level<BaseLoadingScreenView, Framework::ADisposableView>;
    using References = Engine::References<&BaseLoadingScreenView::_loadingScreen>;

    virtual void SetLoadingScreenActive(bool active);

protected:
    BaseLoadingScreenView() = default;
    BaseLoadingScreenView(const BaseLoadingScreenView& other) = default;

    void OnStart() override;
};

}  // namespace Tovak::Application::Views
