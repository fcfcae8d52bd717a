#pragma once

#include <memory>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "slots/room/views/ASlotGameInputView.h"

namespace Tovak::Engine {
class AText;
class Button;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class SpriteRendererButton;
}  // namespace Tovak::Framework

namespace Tovak::SlotClient {

// The max-bet button: one tap sets the highest bet per line and spins at once; usable only in Idle with no
// free spins left. Its text shows the total bet.
class MaxBetButtonView final : public ASlotGameInputView {
public:
    // Set in the template.
    Engine::Ref<Engine::AText> _betPerLineText;
    Engine::Ref<Framework::SpriteRendererButton> _maxBetSpriteButton;
    Engine::Ref<Engine::Button> _maxBetButton;

    using Level = Di::Level<MaxBetButtonView, ASlotGameInputView>;
    using References =
        Engine::References<&MaxBetButtonView::_betPerLineText, &MaxBetButtonView::_maxBetSpriteButton,
                           &MaxBetButtonView::_maxBetButton>;

protected:
    void OnStart() override;
    void OnSlotGameStateChanged(SlotGameState state) override;

private:
    void OnMaxBet();
    void UpdateText();
};

}  // namespace Tovak::SlotClient
