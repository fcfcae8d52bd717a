#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Engine {
class Animator;
class AText;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class SpriteRendererButton;
}  // namespace Tovak::Framework

namespace Tovak::SlotClient {

// One cell of the bonus card: a button, the texts that show its multiplier, and an animator whose triggers
// flip it (Replaced), colour it by its multiplier's third (Level_1 to Level_3) or cover it again (Reset).
class OrchardBonusScratchCardCellView final : public Engine::Component {
public:
    enum class State { Replace = 0, LevelOne = 1, LevelTwo = 2, LevelThree = 3, Reset = 4 };

    // Set in the template.
    Engine::Ref<Framework::SpriteRendererButton> _daubButton;
    std::vector<Engine::Ref<Engine::AText>> _multiplierTexts;
    Engine::Ref<Engine::Animator> _animator;
    int _cellIndex = 0;
    using Level = Di::Level<OrchardBonusScratchCardCellView>;
    using References = Engine::References<&OrchardBonusScratchCardCellView::_daubButton,
                                          &OrchardBonusScratchCardCellView::_multiplierTexts,
                                          &OrchardBonusScratchCardCellView::_animator>;

    // The animator trigger of each state.
    static const char* TriggerOf(State state);

    Core::Event<int>& OnClick() { return *_onClick; }
    void SetIsInteractable(bool interactable);
    bool IsInteractable() const;
    // Every text: "x" and the multiplier in its shortest form ("x2", "x1.5").
    void SetNumber(float multiplier);
    void SetState(State state);
    // The last state set; Reset before any.
    State CurrentState() const { return _state; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    State _state = State::Reset;
    Engine::NotCopied<Core::Event<int>> _onClick;
    Engine::NotCopied<Rx::Disposable> _click;
};

}  // namespace Tovak::SlotClient
