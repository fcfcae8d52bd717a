/*
 * Shows either the live host's card or the off-air picture, from two models: the loading model
 * gives the host's id, and the show model turns it into a host. Init must run first, since showing
 * uses both unchecked. The choice is made anew at each showing.
 */
#include "lobby/views/loading/HostLoadingScreenView.h"

#include <string>
#include <utility>

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

void HostLoadingScreenView::Init(std::shared_ptr<IHostLoadingScreenViewModel> hostLoadingScreenViewModel,
                                 std::shared_ptr<IShowViewModel> showViewModel) {
    _hostLoadingScreenViewModel = std::move(hostLoadingScreenViewModel);
    // Taken from the member, as the parameter is empty after the move above.
    LoadingScreenViewModel = _hostLoadingScreenViewModel;
    _showViewModel = std::move(showViewModel);
}

void HostLoadingScreenView::OnStart() {
    BaseLoadingScreenView::OnStart();
    SetLoadingScreenActive(false);
    if (_offLive) {
        _offLive->SetActive(false);
    }
    if (_liveHost) {
        _liveHost->Object().SetActive(false);
    }
}

void HostLoadingScreenView::SetLoadingScreenActive(bool active) {
    BaseLoadingScreenView::SetLoadingScreenActive(active);
    if (!active) {
        if (_liveHost) {
            _liveHost->SetHost(nullptr);
        }
        return;
    }
    const std::string liveHost = _hostLoadingScreenViewModel->LiveHost();
    std::shared_ptr<IHostViewModel> host = liveHost.empty() ? nullptr : _showViewModel->GetHostById(liveHost);
    if (_offLive) {
        _offLive->SetActive(host == nullptr);
    }
    if (_liveHost) {
        _liveHost->Object().SetActive(host != nullptr);
        // Moved last, because the two null tests above still need the pointer.
        _liveHost->SetHost(std::move(host));
    }
}

}  // namespace Tovak::Application::Views
