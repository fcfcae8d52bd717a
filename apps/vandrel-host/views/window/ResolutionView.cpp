/*
 * Connects each listed button to a request for its own window size, never full screen; the list is
 * read once, in OnStart.
 */
#include "apps/vandrel-host/views/window/ResolutionView.h"

namespace Tovak::HostApplication::Views {

Core::EventConnection ResolutionButtonView::Init(std::function<void()> action) {
    if (!button) {
        return {};
    }
    return button->OnClick().Connect([action = std::move(action)] {
        if (action) {
            action();
        }
    });
}

void ResolutionView::OnStart() {
    ADisposableView::OnStart();
    for (ResolutionButtonView& resolution : resolutionButtons) {
        _connections->push_back(resolution.Init(
            [this, width = resolution.ResolutinoWidth(), height = resolution.ResolutionHeight()] {
                if (_application != nullptr) {
                    _application->SetWindowSize(width, height, false);
                }
            }));
    }
}

void ResolutionView::OnDestroy() {
    _connections->clear();
    ADisposableView::OnDestroy();
}

}  // namespace Tovak::HostApplication::Views
