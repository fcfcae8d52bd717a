#pragma once

#include <memory>

#include "app/contracts/IHostLoadingScreenViewModel.h"
#include "lobby/contracts/views/HostIconView.h"
#include "lobby/views/loading/BaseLoadingScreenView.h"
#include "room/contracts/IShowViewModel.h"

namespace Tovak::Application::Views {

// The loading screen of a room with a live host: it shows the host's card when the show data knows the
// room's live host, and an off-air picture otherwise; hiding lets the host's picture go.
class HostLoadingScreenView : public BaseLoadingScreenView {
public:
    Engine::Ref<Engine::SceneObject> _offLive;
    Engine::Ref<HostIconView> _liveHost;
    using Level = Di::Level<HostLoadingScreenView, BaseLoadingScreenView>;
    using References =
        Engine::References<&HostLoadingScreenView::_offLive, &HostLoadingScreenView::_liveHost>;

    HostLoadingScreenView() = default;
    HostLoadingScreenView(const HostLoadingScreenView& other) = default;

    void Init(std::shared_ptr<IHostLoadingScreenViewModel> hostLoadingScreenViewModel,
              std::shared_ptr<IShowViewModel> showViewModel);
    using Injection = Di::Method<&HostLoadingScreenView::Init>;

    void SetLoadingScreenActive(bool active) override;

protected:
    void OnStart() override;

private:
    std::shared_ptr<IShowViewModel> _showViewModel;
    std::shared_ptr<IHostLoadingScreenViewModel> _hostLoadingScreenViewModel;
};

}  // namespace Tovak::Application::Views
