#pragma once

#include <memory>
#include <vector>

#include "app/contracts/ITopHudViewModel.h"
#include "framework/views/ADisposableView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The room's gift buttons (the gifts' open button and the thumbs-up), hidden with the top bar while a room's
// own screens take the view (the slot room's bonus round) and shown with it again. Each button's own rules
// (the gift buttons' unlock step) act on the button inside its place, which this leaves alone.
class GiftButtonsRowView final : public Framework::ADisposableView {
public:
    // Set in the scene: the buttons' places.
    std::vector<Engine::Ref<Engine::SceneObject>> _buttons;
    using Level = Di::Level<GiftButtonsRowView, Framework::ADisposableView>;
    using References = Engine::References<&GiftButtonsRowView::_buttons>;

    // Without a top bar (a scene tested alone) the buttons simply stay.
    void Init(Di::Optional<ITopHudViewModel> topHudViewModel);
    using Injection = Di::Method<&GiftButtonsRowView::Init>;

protected:
    void OnStart() override;

private:
    std::shared_ptr<ITopHudViewModel> _topHudViewModel;
};

}  // namespace Tovak::Application::Views
