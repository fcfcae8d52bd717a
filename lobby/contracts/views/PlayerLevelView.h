#pragma once

#include <cstdint>
#include <memory>

#include "app/contracts/IPlayerViewModel.h"
#include "framework/avatars/ProfileAvatarView.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IPlayerLevelView.h"
#include "lobby/contracts/views/HudFlyingTokenTargetView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Slider.h"

namespace Tovak::Application {

// The player's avatar, level and experience bar, on the top bar, in the side menu and in the profile;
// experience tokens land on it. The bar moves up smoothly and drops at once (after a level-up); a busy
// marker shows while the experience is being fetched.
class PlayerLevelView : public HudFlyingTokenTargetView, public Framework::IPlayerLevelView {
public:
    static constexpr float BarTweenDuration = 0.5f;

    Engine::Ref<Framework::ProfileAvatarView> _avatar;
    Engine::Ref<Engine::Label> _levelText;
    Engine::Ref<Engine::Slider> _progressSlider;
    Engine::Ref<Engine::SceneObject> _loader;
    // May be left unset.
    Engine::Ref<Engine::Label> _levelOnBarText;
    using Level = Di::Level<PlayerLevelView, Framework::FlyingTokenTargetView>;
    using References = Engine::References<&PlayerLevelView::_avatar, &PlayerLevelView::_levelText,
                                          &PlayerLevelView::_progressSlider, &PlayerLevelView::_loader,
                                          &PlayerLevelView::_levelOnBarText>;

    PlayerLevelView() = default;
    PlayerLevelView(const PlayerLevelView& other) = default;

    void Init(std::shared_ptr<IPlayerViewModel> playerViewModel,
              std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel);
    using Injection = Di::Method<&PlayerLevelView::Init>;

    // Stores the experience and shows it, the bar animated.
    void SetAmount(std::int64_t amount) override;
    void SetXp(int value, bool animate);
    // Shows the experience at once and the busy marker with it.
    void SetInitialAmount(int xp);
    void UpdatePlayerImage() override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<IPlayerViewModel> _playerViewModel;
    std::shared_ptr<Framework::IInventoryViewModel> _inventoryViewModel;
    bool _xpShown = false;
    // The bar text's size as the template set it.
    float barFontSize_ = 0;
};

}  // namespace Tovak::Application
