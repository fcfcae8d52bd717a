#pragma once

#include <memory>
#include <optional>
#include <string>

#include "bingo/contracts/IMultiplierCardsService.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Api {
class MultiplierConfigItem;
}  // namespace Tovak::Api

namespace Tovak::BingoClient {

// One entry of the multiplier picker or of its meter: filled while the chosen value reaches it, locked by
// the player's level (its padlock shows the level that lifts it) or by the round's rules. A tap on an entry
// with a button chooses its value.
class MultiplierBuyCardItem final : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;
    static constexpr double UnlockAnimationDelay = 2;
    static constexpr double UnlockLockHideDelay = 3;

    void Init(std::shared_ptr<IMultiplierCardsService> multiplierCardsService) {
        multiplierCardsService_ = std::move(multiplierCardsService);
    }
    using Level = Di::Level<MultiplierBuyCardItem>;
    using Injection = Di::Method<&MultiplierBuyCardItem::Init>;

    Engine::Ref<Engine::SceneObject> _filled;
    Engine::Ref<Engine::SceneObject> _locked;
    Engine::Ref<Engine::Animation> _unlockAnimation;
    Engine::Ref<Engine::Animation> _startAnimation;
    std::string _updateAnimationClip = "MultiplierItemUpdate";
    std::string _dimmAnimationClip = "MultiplierItemDimm";
    Engine::Ref<Engine::WorldText> _lockedLevel;
    Engine::Ref<Engine::SceneObject> _lockedbyRules;
    Engine::Ref<Framework::SpriteRendererButton> _button;
    using References =
        Engine::References<&MultiplierBuyCardItem::_filled, &MultiplierBuyCardItem::_locked,
                           &MultiplierBuyCardItem::_unlockAnimation, &MultiplierBuyCardItem::_startAnimation,
                           &MultiplierBuyCardItem::_lockedLevel, &MultiplierBuyCardItem::_lockedbyRules,
                           &MultiplierBuyCardItem::_button>;

    int Multiplier = 0;

    void FillData(const Api::MultiplierConfigItem& entry, int level);
    void ForceLock();
    // Answers whether the level lock changed; an unlock plays the unlock animation 2 s later and lifts the
    // lock 3 s after that.
    bool UpdateLevel(int level);
    void UpdateState(int currentValue);
    void SetFilled(bool filled);
    void SetLockedByRules(bool locked);
    void PlayStartAnimation();
    void FinishStartAnimation();
    void SelectMultiplier();

    bool IsLocked() const { return _isLocked; }
    bool IsLockedByRules() const { return _isLockedByRules; }

protected:
    void OnDestroy() override;

private:
    static void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown);

    int _unlockLevel = 0;
    bool _isLocked = false;
    bool _isLockedByRules = false;
    std::string _lockedLevelFormat = "{0}";
    std::shared_ptr<IMultiplierCardsService> multiplierCardsService_;
    Engine::NotCopied<std::optional<Core::EventConnection>> click_;
    Engine::NotCopied<Rx::Disposable> unlock_;
};

}  // namespace Tovak::BingoClient
