#pragma once

#include <vector>

#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::Application::Views {

// The progression item's pictures side by side, one per state, as the rules show them; no behaviour.
class PartnersItemView : public Framework::ADisposableView {
public:
    std::vector<Engine::Ref<Engine::Image>> _itemStates;
    using Level = Di::Level<PartnersItemView, Framework::ADisposableView>;
    using References = Engine::References<&PartnersItemView::_itemStates>;
};

}  // namespace Tovak::Application::Views
