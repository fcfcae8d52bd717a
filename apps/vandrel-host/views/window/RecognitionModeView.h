#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "host/contracts/IHostApplicationViewModel.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::HostApplication::Views {

// The recognition-mode screen in place of the info panel while the mode is on; its back button ends it. It
// follows the mode from its injection on, so a screen built hidden (as the host scene's is, so that its first
// frame, before anything has started, does not show it) still comes up when the mode turns on; started while
// the mode is off, it hides itself.
class RecognitionModeView : public Framework::ADisposableView {
public:
    RecognitionModeView() = default;
    RecognitionModeView(const RecognitionModeView& other)
        : ADisposableView(other), _backButton(other._backButton) {}

    Engine::Ref<Engine::Button> _backButton;
    using Level = Di::Level<RecognitionModeView, Framework::ADisposableView>;
    using References = Engine::References<&RecognitionModeView::_backButton>;

    void Init(Di::Optional<IHostApplicationViewModel> hostApplicationViewModel);
    using Injection = Di::Method<&RecognitionModeView::Init>;

    void OnRecognizeModeChanged(bool enabled);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<IHostApplicationViewModel> _hostApplicationViewModel;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
    bool _recognizeMode = false;
};

}  // namespace Tovak::HostApplication::Views
