#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/Declarations.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Observable.h"
#include "slots/minigame/MiniGameReelData.h"

namespace Tovak::Engine {
class Animation;
class Sprite;
class SpriteRenderer;
class WorldText;
}  // namespace Tovak::Engine

namespace Tovak::MiniGame {

// One cell of a mini-game reel, dressed as a multiplier entry ("X2") or a reward entry (an item's icon and
// amount), with the two win animations the mini game plays on the landed cells.
class ReelItemView : public Engine::Component {
public:
    static constexpr std::string_view LeftAnimationStateName = "MinigameSlotItem_win1";
    static constexpr std::string_view RightAnimationStateName = "MinigameSlotItem_win2";

    Engine::Ref<Engine::WorldText> _text;
    Engine::Ref<Engine::Animation> _animation;
    Engine::Ref<Engine::SpriteRenderer> _mainIcon;
    Engine::Ref<Engine::SpriteRenderer> _sideIcon;
    Engine::Ref<Engine::SpriteRenderer> _background;
    std::shared_ptr<Engine::Sprite> _rewardMediumBackground;
    std::shared_ptr<Engine::Sprite> _rewardBigBackground;
    std::shared_ptr<Engine::Sprite> _multiplierMediumBackground;
    std::shared_ptr<Engine::Sprite> _multiplierBigBackground;
    using Level = Di::Level<ReelItemView>;
    using References =
        Engine::References<&ReelItemView::_text, &ReelItemView::_animation, &ReelItemView::_mainIcon,
                           &ReelItemView::_sideIcon, &ReelItemView::_background>;

    void SetMultiplier(const std::string& text, ReelItemVisualType visualType);
    void SetReward(std::shared_ptr<Engine::Sprite> icon, int amount, ReelItemVisualType visualType);
    Rx::Observable<Rx::Unit> PlayLeftAnimation();
    Rx::Observable<Rx::Unit> PlayRightAnimation();
    void ResetAnimation();

    void ResetIconScale();
    // The text is drawn only while the cell lies inside its reel's window; its dressing leaves this alone.
    void SetTextInWindow(bool inside);
    void SetBackground(std::shared_ptr<Engine::Sprite> sprite);
    std::shared_ptr<Engine::Sprite> GetRewardBackground(ReelItemVisualType visualType) const;
    std::shared_ptr<Engine::Sprite> GetMultiplierBackground(ReelItemVisualType visualType) const;
    static std::string FormatRewardText(const std::string& text, ReelItemVisualType visualType);
    static std::string FormatMultiplierText(const std::string& text, ReelItemVisualType visualType);

    // The text shown; empty when hidden.
    std::string ShownText() const;

protected:
    void OnCreate() override;

private:
    Engine::Vector3 _mainIconLocalScale{1, 1, 1};
    Engine::Vector3 _sideIconLocalScale{1, 1, 1};
};

}  // namespace Tovak::MiniGame
