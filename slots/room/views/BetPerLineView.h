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

// The bet stepper: shows the total bet of a spin and raises or lowers the bet per line, only in Idle with no
// free spins left; each end of the bet steps disables its own direction.
class BetPerLineView final : public ASlotGameInputView {
public:
    // Set in the template.
    Engine::Ref<Engine::AText> _betPerLineText;
    Engine::Ref<Framework::SpriteRendererButton> _increaseBetSpriteButton;
    Engine::Ref<Framework::SpriteRendererButton> _decreaseBetSpriteButton;
    Engine::Ref<Engine::Button> _decreaseBetButton;
    Engine::Ref<Engine::Button> _increaseBetButton;

    using Level = Di::Level<BetPerLineView, ASlotGameInputView>;
    using References =
        Engine::References<&BetPerLineView::_betPerLineText, &BetPerLineView::_increaseBetSpriteButton,
                           &BetPerLineView::_decreaseBetSpriteButton, &BetPerLineView::_decreaseBetButton,
                           &BetPerLineView::_increaseBetButton>;

protected:
    void OnStart() override;
    void OnSlotGameStateChanged(SlotGameState state) override;

private:
    void ChangeBet(bool increase);
    void SetEnabled(bool enabled);
    void UpdateText();
};

}  // namespace Tovak::SlotClient
