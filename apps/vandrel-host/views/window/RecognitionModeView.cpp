/*
 * Shows or hides its own object as the host's recognition mode changes, and asks the host to end
 * the mode when the back button is clicked.
 */
#include "apps/vandrel-host/views/window/RecognitionModeView.h"

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::HostApplication::Views {

void RecognitionModeView::Init(Di::Optional<IHostApplicationViewModel> hostApplicationViewModel) {
    _hostApplicationViewModel = std::move(hostApplicationViewModel);
    if (_hostApplicationViewModel != nullptr) {
        _connections->push_back(_hostApplicationViewModel->RecognizeModeChanged().Connect(
            [this](bool enabled) { OnRecognizeModeChanged(enabled); }));
    }
}

void RecognitionModeView::OnStart() {
    ADisposableView::OnStart();
    // Applies the last mode heard, which may have arrived before this start; false if none has.
    Object().SetActive(_recognizeMode);
    if (Engine::Button* back = _backButton.Get()) {
        _connections->push_back(back->OnClick().Connect([this] {
            if (_hostApplicationViewModel != nullptr) {
                _hostApplicationViewModel->SetRecognizeMode(false);
            }
        }));
    }
}

void RecognitionModeView::OnDestroy() {
    _connections->clear();
    ADisposableView::OnDestroy();
}

void RecognitionModeView::OnRecognizeModeChanged(bool enabled) {
    // Remembered before the object is activated, so that a start following from it finds the new
    // mode.
    _recognizeMode = enabled;
    Object().SetActive(enabled);
}

}  // namespace Tovak::HostApplication::Views
