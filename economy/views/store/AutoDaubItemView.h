#pragma once

#include <memory>
#include <vector>

#include "economy/contracts/store/StoreItemView.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "platform/engine/ui/Graphic.h"

namespace Tovak::Application::Views {

// An auto-daub product: its name, badges and price; its fading parts show while the player is below the
// level up to which auto-daub is free.
class AutoDaubItemView : public StoreItemView {
public:
    Engine::Ref<Engine::AText> _titleLabel;
    std::vector<Engine::Ref<Engine::Graphic>> _fadeElements;
    using Level = Di::Level<AutoDaubItemView, StoreItemView>;
    using References = Engine::References<&AutoDaubItemView::_titleLabel, &AutoDaubItemView::_fadeElements>;

    void Init(Di::Optional<Framework::IInventoryViewModel> inventoryViewModel) {
        inventoryViewModel_ = std::move(inventoryViewModel);
    }
    using Injection = Di::Method<&AutoDaubItemView::Init>;

    void Populate() override;

private:
    std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel_;
};

}  // namespace Tovak::Application::Views
