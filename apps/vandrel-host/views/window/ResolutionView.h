#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::HostApplication::Views {

// A button that asks for one window size.
struct ResolutionButtonView {
    Engine::Ref<Engine::Button> button;
    int resolutionWidth = 0;
    int resolutionHeight = 0;

    int ResolutinoWidth() const { return resolutionWidth; }
    int ResolutionHeight() const { return resolutionHeight; }
    // The button's click runs the action while the returned connection lives.
    [[nodiscard]] Core::EventConnection Init(std::function<void()> action);
};

// The studio's fixed window sizes: each button sets the window to its width and height, windowed.
class ResolutionView : public Framework::ADisposableView {
public:
    ResolutionView() = default;
    ResolutionView(const ResolutionView& other)
        : ADisposableView(other), resolutionButtons(other.resolutionButtons) {}

    std::vector<ResolutionButtonView> resolutionButtons;
    using Level = Di::Level<ResolutionView, Framework::ADisposableView>;

    void Init(Di::Optional<Engine::Application> application) { _application = std::move(application); }
    using Injection = Di::Method<&ResolutionView::Init>;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Engine::Application> _application;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
};

}  // namespace Tovak::HostApplication::Views
