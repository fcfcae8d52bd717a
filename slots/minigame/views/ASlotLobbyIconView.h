#pragma once

#include <memory>

#include "framework/views/ADisposableView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/ColorBlock.h"

namespace Tovak::Engine {
class Button;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class IInventoryViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Application {
class ISlotContainerViewModel;
}  // namespace Tovak::Application

namespace Tovak::Views {

// An icon of the slot lobby: a tap on the open icon runs OnClick; the lock shows, decided once at the start
// step, while IsLocked holds or the player's level is below GetUnlockLevel. A locked icon's button takes the
// locked colours (its disabled colour _lockedColor) and no taps.
class ASlotLobbyIconView : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::Button> _playButton;
    Engine::Ref<Engine::SceneObject> _lock;
    Engine::Color _lockedColor = Engine::Color(0.45f, 0.45f, 0.5f, 1);
    using Level = Di::Level<ASlotLobbyIconView, Framework::ADisposableView>;
    using References = Engine::References<&ASlotLobbyIconView::_playButton, &ASlotLobbyIconView::_lock>;

    // Null when none is bound.
    std::shared_ptr<Framework::IInventoryViewModel> InventoryViewModel;
    std::shared_ptr<Application::ISlotContainerViewModel> SlotContainerViewModel;

    void Init(Di::Optional<Framework::IInventoryViewModel> inventoryViewModel,
              Di::Optional<Application::ISlotContainerViewModel> slotContainerViewModel);
    using Injection = Di::Method<&ASlotLobbyIconView::Init>;

    bool IsLockShown() const;

protected:
    ASlotLobbyIconView() = default;

    void OnStart() override;
    virtual void OnClick() = 0;
    virtual bool IsLocked() const = 0;
    virtual int GetUnlockLevel() const = 0;

    void PlayButtonTap();

private:
    void SetLockActive(bool active);

    Engine::ColorBlock _unlockedColors;
    Engine::ColorBlock _lockedColors;
};

}  // namespace Tovak::Views
